// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/WindowNotice.h>

#include <QAccessible>
#include <QEvent>

namespace {

constexpr int Margin = 8;

} // namespace

TWindowNotice::TWindowNotice(QWidget* Window) : QLabel(Window) {
    setObjectName(QStringLiteral("Notice"));
    setWordWrap(true);
    setMargin(6);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The tooltip colors: a notice is read, not worked with.
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    hide();
    fTimer.setSingleShot(true);
    connect(&fTimer, &QTimer::timeout, this, &QWidget::hide);
    // The notice is placed by hand and not by a layout, so it watches the window's events to
    // follow a resize. Window must not be null.
    Window->installEventFilter(this);
}

void TWindowNotice::Show(const QString& Text) {
    setText(Text);
    setAccessibleName(Text);
    // The height depends on the text, so placing comes after setText.
    Place();
    raise();
    show();
    // Starting a running timer restarts it, so a notice that replaces another gets its full time.
    fTimer.start(ShowMilliseconds);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TWindowNotice::Place() {
    const QWidget* window = parentWidget();
    // A window 400 pixels wide gives a notice 384 wide at x = 8; below 16 pixels the width stays
    // 0, not negative.
    const int width = std::max(0, window->width() - 2 * Margin);
    setFixedWidth(width);
    setFixedHeight(heightForWidth(width));
    move(Margin, window->height() - height() - Margin);
}

bool TWindowNotice::eventFilter(QObject* Watched, QEvent* Event) {
    // A hidden notice needs no placing here because Show places it anew.
    if (Watched == parentWidget() && Event->type() == QEvent::Resize && isVisible()) Place();
    return QLabel::eventFilter(Watched, Event);
}

void TWindowNotice::mousePressEvent(QMouseEvent*) {
    hide();
}
