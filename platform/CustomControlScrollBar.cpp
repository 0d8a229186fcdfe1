// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The vertical scroll bar of TCustomControl in Windows terms: a QScrollBar
// child outside the client area whose actions reach WMVScroll as SB_* codes
// and that moves only when the control sets a position.
#include <colorwheel/platform/CustomControl.h>

#include "CustomControl_p.h"

#include <QCursor>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

bool TCustomControl::Private::ScrollBarFilter::eventFilter(QObject*, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::Wheel:
        fD.q.wheelEvent(static_cast<QWheelEvent*>(Event));
        return true;
    case QEvent::Enter:
        fD.guard([&] { fD.setMouseInside(false); });
        break;
    case QEvent::Leave:
        fD.guard([&] {
            const TPoint p = fD.q.ScreenToClient({QCursor::pos().x(), QCursor::pos().y()});
            fD.setMouseInside(fD.inClient(p));
        });
        break;
    default:
        break;
    }
    return false;
}

void TCustomControl::Private::createScrollBar() {
    vbar = new QScrollBar(Qt::Vertical, &q);
    vbar->hide();
    vbar->setFocusPolicy(Qt::NoFocus);
    vbar->setRange(0, 0);
    vbar->installEventFilter(&filter);
    QObject::connect(vbar, &QAbstractSlider::actionTriggered, &q,
                     [this](int action) { guard([&] { scrollAction(action); }); });
    // A value set past the actions (the bar's "Scroll here") is a thumb
    // position request like any other: the bar waits for the control.
    QObject::connect(vbar, &QAbstractSlider::valueChanged, &q, [this](int value) {
        if (settingScrollInfo || vbar->isSliderDown()) return;
        guard([&] {
            restoreScrollPos();
            sendScroll(SB_THUMBPOSITION, value);
        });
    });
    QObject::connect(vbar, &QAbstractSlider::sliderReleased, &q, [this] {
        guard([&] {
            const int pos = vbar->sliderPosition();
            sendScroll(SB_THUMBPOSITION, pos);
            sendScroll(SB_ENDSCROLL, pos);
            // The thumb stays where the control put it last, as on Windows,
            // where a dropped thumb the program ignores springs back.
            restoreScrollPos();
        });
    });
}

void TCustomControl::Private::layoutScrollBar() {
    const int f = currentFrame();
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    vbar->setGeometry(q.width() - f - w, f, w, std::max(0, q.height() - 2 * f));
}

void TCustomControl::Private::sendScroll(int Code, int Pos) {
    TWMScroll msg;
    msg.ScrollCode = Code;
    msg.Pos = Pos & 0xFFFF;
    q.WMVScroll(msg);
}

void TCustomControl::Private::scrollAction(int Action) {
    int code = 0;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepSub:
        code = SB_LINEUP;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = SB_PAGEUP;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = SB_TOP;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = SB_BOTTOM;
        break;
    case QAbstractSlider::SliderMove:
        if (vbar->isSliderDown()) {
            // The thumb follows the mouse while it is dragged.
            sendScroll(SB_THUMBTRACK, vbar->sliderPosition());
            return;
        }
        code = SB_THUMBPOSITION; // "Scroll here" of the bar's menu
        break;
    default:
        return;
    }
    // A window's bar does not move by itself: the control sets the position
    // in answer, or the bar stays where it was.
    const int pos = vbar->sliderPosition();
    vbar->setSliderPosition(scrollInfo.Pos);
    sendScroll(code, code == SB_THUMBPOSITION ? pos : scrollInfo.Pos);
}

void TCustomControl::SetVertScrollInfo(int Min, int Max, int Page, int Pos, bool) {
    Max = std::max(Min, Max);
    Page = std::clamp(Page, 0, Max - Min + 1);
    const int last = Max - std::max(Page - 1, 0);
    Pos = std::clamp(Pos, Min, last);
    d->scrollInfo = {Min, Max, Page, Pos};
    d->settingScrollInfo = true;
    d->vbar->setRange(Min, last);
    d->vbar->setPageStep(Page);
    // A thumb the user drags stays under the mouse, as a window's tracking
    // thumb does, so that the release reports where it was let go; it takes
    // the control's position at the release.
    if (!d->vbar->isSliderDown()) d->vbar->setValue(Pos);
    d->settingScrollInfo = false;
}

TCustomControl::TScrollInfo TCustomControl::VertScrollInfo() const {
    return d->scrollInfo;
}

void TCustomControl::ShowVertScrollBar(bool Show) {
    if (Show == d->scrollBarShown) return;
    d->scrollBarShown = Show;
    d->layoutScrollBar();
    d->vbar->setVisible(Show);
    update();
    if (fHandleAllocated) Resize();
}

bool TCustomControl::VertScrollBarVisible() const {
    return d->scrollBarShown;
}

QScrollBar* TCustomControl::VertScrollBar() const {
    return d->vbar;
}
