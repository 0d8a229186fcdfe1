// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TCustomControl itself: creation, its properties, the window it becomes
// once it has a parent or is shown as a window of its own, the paint pass
// into its canvas, and the inherited handlers that raise the On... events.
#include <colorwheel/platform/CustomControl.h>

#include "CustomControl_p.h"
#include <colorwheel/platform/VirtualKeys.h>

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr int WheelNotch = 120;

} // namespace

TShiftState KeyDataToShiftState(int KeyData) {
    unsigned bits = 0;
    if (KeyData & KD_SHIFT) bits |= ssShift;
    if (KeyData & KD_CTRL) bits |= ssCtrl;
    if (KeyData & KD_ALT) bits |= ssAlt;
    return bits;
}

TCustomControl::Private::Private(TCustomControl& Q) : q(Q) {
    createScrollBar();
}

TCustomControl::TCustomControl(QWidget* AOwner)
    : QWidget(AOwner), TControl(static_cast<QWidget&>(*this)), d(std::make_unique<Private>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        d->focusConnection =
            connect(app, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
                if ((old && old->window() == window()) || (now && now->window() == window()))
                    d->guard([&] { CMFocusChanged(); });
            });
    // A parent given here means the window is due; it is created once the
    // classes derived from this one have finished their construction.
    if (AOwner)
        QMetaObject::invokeMethod(
            this, [this] { d->guard([&] { HandleNeeded(); }); }, Qt::QueuedConnection);
}

TCustomControl::~TCustomControl() {
    // QWidget's destructor still moves the focus and deletes the scroll bar;
    // nothing of this class may answer by then.
    disconnect(d->focusConnection);
    delete d->vbar;
}

void TCustomControl::SetTabStop(bool V) {
    fTabStop = V;
    setFocusPolicy(V ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomControl::SetCtl3D(bool V) {
    fCtl3D = V;
    fParentCtl3D = false;
}

void TCustomControl::SetParentCtl3D(bool V) {
    fParentCtl3D = V;
    if (const auto* p = dynamic_cast<const TCustomControl*>(parentWidget()); V && p)
        fCtl3D = p->Ctl3D();
}

void TCustomControl::SetParentBackground(bool V) {
    if (V == fParentBackground) return;
    fParentBackground = V;
    Invalidate();
}

void TCustomControl::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool TCustomControl::Focused() const {
    return hasFocus();
}

void TCustomControl::HandleNeeded() {
    // Without a parent the control is a window of its own only once Qt has
    // made its native window: when it is shown, or when its winId is asked for.
    if (fHandleAllocated || !(parentWidget() || internalWinId())) return;
    fHandleAllocated = true;
    CreateWnd();
}

TCanvas& TCustomControl::Canvas() {
    Q_ASSERT_X(d->canvas, "TCustomControl::Canvas", "the canvas is drawn on inside Paint only");
    if (d->canvas) return *d->canvas;
    d->idleCanvas = std::make_unique<TCanvas>(d->image);
    return *d->idleCanvas;
}

QImage TCustomControl::RenderClient() {
    HandleNeeded();
    d->paintPass({0, 0, ClientWidth(), ClientHeight()});
    return d->image.copy();
}

void TCustomControl::Private::paintPass(const TRect& Clip) {
    const QSize size(q.ClientWidth(), q.ClientHeight());
    if (image.size() != size) {
        // Keep what was painted: a size change repaints only what it uncovers.
        QImage next(size, QImage::Format_RGB32);
        next.fill(QColor::fromRgb(TCanvas::PixelOf(q.Color())));
        if (!image.isNull()) {
            TCanvas copy(next);
            copy.Draw(0, 0, image);
        }
        image = std::move(next);
    }
    TCanvas c(image);
    c.SetClipRect(Clip);
    if (!(q.ControlStyle() & csOpaque)) {
        c.Brush.Color = q.Color();
        c.FillRect(c.ClipRect());
    }
    canvas = &c;
    struct Reset {
        TCanvas*& c;
        ~Reset() { c = nullptr; }
    } reset{canvas};
    q.Paint();
}

void TCustomControl::Paint() {}

void TCustomControl::Resize() {
    if (OnResize) OnResize(this);
}

void TCustomControl::Click() {
    if (OnClick) OnClick(this);
}

void TCustomControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TCustomControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TCustomControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TCustomControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TCustomControl::CMMouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TCustomControl::CMMouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

void TCustomControl::CMEnter() {
    if (OnEnter) OnEnter(this);
}

void TCustomControl::CMExit() {
    if (OnExit) OnExit(this);
}

void TCustomControl::CMEnabledChanged() {
    Invalidate();
}

void TCustomControl::CMFocusChanged() {}

void TCustomControl::CNKeyDown(TWMKey& Message) {
    int mask = 0;
    switch (Message.CharCode) {
    case VK_TAB:
        mask = DLGC_WANTTAB;
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        mask = DLGC_WANTARROWS;
        break;
    case VK_RETURN:
    case VK_ESCAPE:
        mask = DLGC_WANTALLKEYS;
        break;
    default:
        break;
    }
    if (mask != 0) {
        TWMGetDlgCode code;
        WMGetDlgCode(code);
        if ((code.Result & mask) == 0) {
            d->keyLeftToDialog = true;
            Message.Result = 1;
            return;
        }
    }
    int key = Message.CharCode;
    KeyDown(key, KeyDataToShiftState(Message.KeyData));
    Message.CharCode = key;
}

void TCustomControl::KeyDown(int& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TCustomControl::KeyUp(int& Key, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TCustomControl::KeyPress(char& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}

void TCustomControl::WMGetDlgCode(TWMGetDlgCode& Message) {
    Message.Result = 0;
}

void TCustomControl::WMVScroll(TWMScroll&) {}

void TCustomControl::WMMouseWheel(TWMMouseWheel& Message) {
    if (DoMouseWheel(Message.Keys, Message.WheelDelta, Message.Pos)) Message.Result = 1;
}

bool TCustomControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    if (handled) return true;
    // Smooth wheels send parts of a notch; a full notch makes one step.
    d->wheelAccumulator += WheelDelta;
    while (std::abs(d->wheelAccumulator) >= WheelNotch) {
        if (d->wheelAccumulator < 0) {
            d->wheelAccumulator += WheelNotch;
            handled = DoMouseWheelDown(Shift, MousePos);
        } else {
            d->wheelAccumulator -= WheelNotch;
            handled = DoMouseWheelUp(Shift, MousePos);
        }
    }
    return handled;
}

bool TCustomControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelDown) OnMouseWheelDown(this, Shift, MousePos, handled);
    return handled;
}

bool TCustomControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelUp) OnMouseWheelUp(this, Shift, MousePos, handled);
    return handled;
}

void TCustomControl::CMHintShow(THintInfo&) {}
