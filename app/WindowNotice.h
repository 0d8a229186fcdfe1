// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// A short notice at the bottom of a window, over its content: the outcome of
// an action that has no place of its own in the window (a file written, a
// paste that held no color). It stays for a few seconds, or until clicked,
// and screen readers hear it as an alert.

#include <QLabel>
#include <QTimer>

class TWindowNotice : public QLabel {
    Q_OBJECT
public:
    /// How long a notice stays.
    static constexpr int ShowMilliseconds = 6000;

    explicit TWindowNotice(QWidget* Window);

    /// Shows Text, replacing the notice shown now.
    void Show(const QString& Text);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void Place();

    QTimer fTimer;
};
