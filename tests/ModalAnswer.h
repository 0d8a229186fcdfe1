// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Answers a modal dialog from inside its nested event loop: a zero timer set
// before the dialog opens runs once the loop starts. A missing dialog, or one
// the answer leaves open, is a test failure and is rejected, so that a test
// never hangs in a modal loop.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

template <class Dialog> void answerModal(std::function<void(Dialog&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<Dialog*>(modal)) {
            answer(*d);
            if (!d->isVisible()) return;
            ADD_FAILURE() << "the answer left the dialog open";
        } else {
            ADD_FAILURE() << "no modal dialog of the expected kind";
        }
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
}
