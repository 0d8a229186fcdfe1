#pragma once
// Helpers of the tests that place controls on a window shown on screen.
#include <colorwheel/platform/Control.h>

#include <QRect>
#include <QWidget>
#include <QtTest>
#include <gtest/gtest.h>

/// A control's place in its parent, for comparing as a QRect.
inline QRect Bounds(const TControl& C) {
    return {C.Left(), C.Top(), C.Width(), C.Height()};
}

/// Shows the window and waits until it is exposed, so layouts have run.
inline void ShowAndWait(QWidget& W) {
    W.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
}
