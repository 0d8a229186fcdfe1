// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Helpers of the tests that place controls on a window shown on screen.
#include <colorwheel/platform/Control.h>

#include <QRect>
#include <QWidget>
#include <QtTest>
#include <gtest/gtest.h>

/// A control's place in its parent, for comparing as a QRect.
inline QRect bounds(const TControl& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

/// Shows the window and waits until it is exposed, so layouts have run.
inline void showAndWait(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}
