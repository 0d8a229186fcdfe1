// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Qt's events translated into the toolkit's messages and handlers of
// TCustomControl: mouse (in client coordinates, with the capture), enter and
// leave, focus, keys with their virtual-key codes, the wheel, the enabled
// state and the hints.
#include <colorwheel/platform/CustomControl.h>

#include "CustomControl_p.h"
#include <colorwheel/platform/VirtualKeys.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Qt events come in through the overrides below, which work out client coordinates, shift state
// and key codes and then call the toolkit handlers inside d->guard. What one event must tell a
// later one is kept in d: a press sets captured and clickPending, and moves and releases read
// them. Key presses reach CNKeyDown and then KeyPress through Private::keyDown, which is entered
// from event for a plain Tab and from keyPressEvent otherwise. Hints go to the function stored
// here, or to showToolTip while it is empty.
THintWindowShow& hintWindowShow() {
    static THintWindowShow show;
    return show;
}

void showToolTip(const THintInfo& info, QWidget& control) {
    QString text = QString::fromStdString(info.HintStr);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CursorRect is in client coordinates, but QToolTip expects widget coordinates, which include
    // the frame. Taking the client origin to the screen and back into the widget yields the
    // frame's offset: with a 2-pixel frame it is (2, 2), so a rectangle at (0, 0) moves to (2, 2).
    const auto* custom = dynamic_cast<const TCustomControl*>(&control);
    const TPoint origin = custom ? custom->ClientToScreen({0, 0}) : TPoint{};
    const QPoint offset = control.mapFromGlobal(QPoint(origin.X, origin.Y));
    const QRect cursorRect(info.CursorRect.Left + offset.x(), info.CursorRect.Top + offset.y(),
                           info.CursorRect.Width(), info.CursorRect.Height());
    QToolTip::showText(QPoint(info.HintPos.X, info.HintPos.Y), text, &control, cursorRect,
                       info.HideTimeout);
}

// Other buttons give nullopt, on which the callers return early, so such a button neither starts
// nor ends a capture.
std::optional<TMouseButton> mouseButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

} // namespace

void CancelHint() {
    QToolTip::hideText();
}

THintWindowShow SetHintWindowShow(THintWindowShow Show) {
    return std::exchange(hintWindowShow(), std::move(Show));
}

// Installed on the application only while the mouse is inside. A popup or modal window opening
// elsewhere counts as the mouse leaving. Returning false lets the event go on to its receiver, and
// Qt allows the filter to be removed while it runs, as setMouseInside does here.
bool TCustomControl::Private::GrabFilter::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::Show || !Watched->isWidgetType()) return false;
    const auto* shown = static_cast<QWidget*>(Watched);
    if (shown->isWindow() && shown != fD.q.window() &&
        (shown->windowType() == Qt::Popup || shown->isModal()))
        fD.guard([&] { fD.setMouseInside(false); });
    return false;
}

// The early return makes enter and leave alternate and keeps the filter installed once. The flag
// changes before the handler runs, so a nested call sees the new state.
void TCustomControl::Private::setMouseInside(bool Inside) {
    if (Inside == mouseInside) return;
    mouseInside = Inside;
    if (Inside)
        QCoreApplication::instance()->installEventFilter(&grabFilter);
    else
        QCoreApplication::instance()->removeEventFilter(&grabFilter);
    if (Inside)
        q.CMMouseEnter();
    else
        q.CMMouseLeave();
}

bool TCustomControl::Private::keyDown(QKeyEvent* E) {
    const int vk = VirtualKeyFromQt(E->key(), E->modifiers());
    if (vk == 0) return false;
    TWMKey msg;
    msg.CharCode = vk;
    msg.KeyData = KeyDataFromQt(E->modifiers());
    // CNKeyDown only ever sets this flag, so without the reset one key left to the dialog would
    // make later keys look refused too.
    keyLeftToDialog = false;
    q.CNKeyDown(msg);
    if (keyLeftToDialog) return false;
    const QString text = E->text();
    // Only a single ASCII character becomes a KeyPress: "a" (97) does, "é" (233) does not. The key
    // counts as taken either way.
    if (text.size() == 1 && text[0].unicode() > 0 && text[0].unicode() < 128) {
        char c = static_cast<char>(text[0].unicode());
        q.KeyPress(c);
    }
    return true;
}

bool TCustomControl::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::ParentChange:
        if (parentWidget())
            d->guard([&] { HandleNeeded(); });
        else
            fHandleAllocated = false; // a window without a parent is gone
        break;
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::WinIdChange:
        d->guard([&] { HandleNeeded(); });
        break;
    case QEvent::KeyPress: {
        // Tab moves the focus before keyPressEvent; a control that wants it
        // sees it here first.
        auto* k = static_cast<QKeyEvent*>(e);
        // Recorded here because a Tab may move the focus without reaching keyPressEvent;
        // keyReleaseEvent looks the key up.
        d->keysDown.insert(k->key());
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            bool taken = false;
            d->guard([&] { taken = d->keyDown(k); });
            if (taken) {
                k->accept();
                return true;
            }
            // When the focus finds nowhere to go, QWidget::event passes the Tab to keyPressEvent.
            // The flag keeps keyDown from seeing the same press twice.
            d->tabInEvent = true;
            const bool result = QWidget::event(e);
            d->tabInEvent = false;
            return result;
        }
        break;
    }
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(e);
        d->guard([&] {
            if (!ShowHint() || Hint().empty()) {
                QToolTip::hideText();
                return;
            }
            THintInfo info;
            info.HintStr = Hint();
            info.HintPos = {help->globalPos().x(), help->globalPos().y()};
            info.CursorRect = ClientRect();
            CMHintShow(info);
            // CMHintShow may have emptied the text to suppress the hint.
            if (info.HintStr.empty()) {
                QToolTip::hideText();
                return;
            }
            if (hintWindowShow())
                hintWindowShow()(info, *this);
            else
                showToolTip(info, *this);
        });
        return true;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

void TCustomControl::resizeEvent(QResizeEvent*) {
    d->layoutScrollBar();
    if (fHandleAllocated) d->guard([&] { Resize(); });
}

void TCustomControl::mousePressEvent(QMouseEvent* e) {
    const auto button = mouseButton(e->button());
    if (!button) return;
    const TPoint p = d->toClient(e->position());
    // A press on the frame is a non-client press: the control is not told.
    if (!d->captured && !d->inClient(p)) return;
    // From here on, moves and further presses are reported even outside the client area.
    d->captured = true;
    if (*button == mbLeft && (ControlStyle() & csClickEvents)) d->clickPending = true;
    d->guard([&] { MouseDown(*button, ShiftStateFromQt(e->modifiers(), e->buttons()), p.X, p.Y); });
}

void TCustomControl::mouseMoveEvent(QMouseEvent* e) {
    const TPoint p = d->toClient(e->position());
    d->guard([&] {
        if (!d->captured) {
            // Without the capture only the client area reports moves; the frame is outside.
            d->setMouseInside(d->inClient(p));
            if (!d->mouseInside) return;
        }
        MouseMove(ShiftStateFromQt(e->modifiers(), e->buttons()), p.X, p.Y);
    });
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* e) {
    const auto button = mouseButton(e->button());
    if (!button || !d->captured) return;
    // buttons() no longer contains the released button, so with left and right held, releasing one
    // keeps the capture and releasing the other ends it.
    if (e->buttons() == Qt::NoButton) d->captured = false;
    const TPoint p = d->toClient(e->position());
    d->guard([&] {
        // Click comes before MouseUp. The pending flag is cleared even when the release is
        // outside, where no Click follows.
        if (*button == mbLeft && d->clickPending) {
            d->clickPending = false;
            if (d->inClient(p)) Click();
        }
        MouseUp(*button, ShiftStateFromQt(e->modifiers(), e->buttons()), p.X, p.Y);
    });
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends this event in place of the second press, so a control without csDoubleClicks must
    // get it as an ordinary press.
    if (!(ControlStyle() & csDoubleClicks)) {
        mousePressEvent(e);
        return;
    }
    const auto button = mouseButton(e->button());
    if (!button) return;
    const TPoint p = d->toClient(e->position());
    if (!d->captured && !d->inClient(p)) return;
    d->captured = true;
    d->guard([&] {
        // clickPending stays unset, so the release that follows raises MouseUp without another
        // Click.
        if (*button == mbLeft && (ControlStyle() & csClickEvents)) DblClick();
        MouseDown(*button, ShiftStateFromQt(e->modifiers(), e->buttons()).Bits() | ssDouble, p.X,
                  p.Y);
    });
}

// Entering over the frame is not yet inside; the move that reaches the client area raises
// CMMouseEnter.
void TCustomControl::enterEvent(QEnterEvent* e) {
    const TPoint p = d->toClient(e->position());
    d->guard([&] { d->setMouseInside(d->inClient(p)); });
}

void TCustomControl::leaveEvent(QEvent*) {
    d->guard([&] { d->setMouseInside(false); });
}

void TCustomControl::focusInEvent(QFocusEvent*) {
    // After a focus loss that kept the control active, entered is still true and no second CMEnter
    // is raised.
    if (d->entered) return;
    d->entered = true;
    d->guard([&] { CMEnter(); });
}

void TCustomControl::focusOutEvent(QFocusEvent* e) {
    d->keysDown.clear();
    // Another application or a popup taking the keyboard leaves the control
    // the active control of its window.
    const bool keepsActive =
        (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) &&
        window()->focusWidget() == this;
    if (keepsActive || !d->entered) return;
    d->entered = false;
    d->guard([&] { CMExit(); });
}

void TCustomControl::keyPressEvent(QKeyEvent* e) {
    bool taken = false;
    if (!d->tabInEvent) d->guard([&] { taken = d->keyDown(e); });
    // An unaccepted key travels on to the parent widget, which is how a dialog receives Enter or
    // Escape.
    e->setAccepted(taken);
}

void TCustomControl::keyReleaseEvent(QKeyEvent* e) {
    // A key pressed in another window and released here (Enter confirming a
    // dialog that closed on the press) is no key stroke of this control.
    if (!e->isAutoRepeat() && !d->keysDown.remove(e->key())) {
        e->ignore();
        return;
    }
    const int vk = VirtualKeyFromQt(e->key(), e->modifiers());
    if (vk == 0) {
        e->ignore();
        return;
    }
    // Windows repeats only the key-down message of a held key.
    if (e->isAutoRepeat()) return;
    int key = vk;
    d->guard([&] { KeyUp(key, ShiftStateFromQt(e->modifiers())); });
}

void TCustomControl::wheelEvent(QWheelEvent* e) {
    const int dy = e->angleDelta().y();
    if (dy == 0) {
        e->ignore(); // a horizontal wheel has no message here
        return;
    }
    TWMMouseWheel msg;
    // The message carries a signed 16-bit delta.
    msg.WheelDelta = std::clamp(dy, -32768, 32767);
    msg.Keys = ShiftStateFromQt(e->modifiers(), e->buttons());
    const QPoint g = e->globalPosition().toPoint();
    msg.Pos = {g.x(), g.y()};
    d->guard([&] { WMMouseWheel(msg); });
    // Accepted whatever Result says, so the parent does not scroll as well.
    e->accept();
}

void TCustomControl::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) d->guard([&] { CMEnabledChanged(); });
    QWidget::changeEvent(e);
}
