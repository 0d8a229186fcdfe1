#include "platform/CustomControl.h"

#include "platform/Application.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

THintWindowShow& hintWindowShow() {
    static THintWindowShow show;
    return show;
}

void showToolTip(const THintInfo& Info, QWidget& Control) {
    QString text = QString::fromStdString(Info.HintStr);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const auto* control = dynamic_cast<const TCustomControl*>(&Control);
    const TPoint origin = control ? control->ClientToScreen({0, 0}) : TPoint{};
    const QPoint offset = Control.mapFromGlobal(QPoint(origin.X, origin.Y));
    const QRect cursorRect(Info.CursorRect.Left + offset.x(), Info.CursorRect.Top + offset.y(),
                           Info.CursorRect.Width(), Info.CursorRect.Height());
    QToolTip::showText(QPoint(Info.HintPos.X, Info.HintPos.Y), text, &Control, cursorRect,
                       Info.HideTimeout);
}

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

constexpr int WheelNotch = 120;

} // namespace

void CancelHint() {
    QToolTip::hideText();
}

THintWindowShow SetHintWindowShow(THintWindowShow Show) {
    return std::exchange(hintWindowShow(), std::move(Show));
}

TShiftState KeyDataToShiftState(int KeyData) {
    unsigned bits = 0;
    if (KeyData & KD_SHIFT) bits |= ssShift;
    if (KeyData & KD_CTRL) bits |= ssCtrl;
    if (KeyData & KD_ALT) bits |= ssAlt;
    return bits;
}

struct TCustomControl::Private {
    // Watches the scroll bar child: its wheel turns go to the control, as a
    // window's own bar sends them to the window, and the mouse over the bar
    // is outside the client area.
    class ScrollBarFilter : public QObject {
    public:
        explicit ScrollBarFilter(Private& D) : fD(D) {}
        bool eventFilter(QObject* Watched, QEvent* Event) override;

    private:
        Private& fD;
    };

    // Watches the application while the mouse is inside: a popup or a modal
    // window that opens takes the mouse without a leave event reaching the
    // control, so the control is told that the mouse has left. A real move
    // over it afterwards brings it back.
    class GrabFilter : public QObject {
    public:
        explicit GrabFilter(Private& D) : fD(D) {}
        bool eventFilter(QObject* Watched, QEvent* Event) override;

    private:
        Private& fD;
    };

    explicit Private(TCustomControl& Q);

    TCustomControl& q;
    ScrollBarFilter filter{*this};
    GrabFilter grabFilter{*this};
    QScrollBar* vbar{nullptr};
    TScrollInfo scrollInfo;
    bool scrollBarShown{false};
    bool settingScrollInfo{false};
    // The window styles read from CreateParams when the window was created.
    unsigned style{0};
    unsigned exStyle{0};
    QImage image; // client-sized backing image of the paint passes
    TCanvas* canvas{nullptr};
    std::unique_ptr<TCanvas> idleCanvas;
    bool mouseInside{false};
    bool captured{false};
    bool clickPending{false};
    bool entered{false};
    bool keyLeftToDialog{false};
    bool tabInEvent{false};
    // Keys pressed while the control had the focus, so that a release can be
    // told from one whose press went elsewhere.
    QSet<int> keysDown;
    int wheelAccumulator{0};
    QMetaObject::Connection focusConnection;

    /// The window styles in effect: read at creation, or what CreateParams
    /// says before the window exists.
    std::pair<unsigned, unsigned> currentStyles() const {
        if (q.fHandleAllocated) return {style, exStyle};
        TCreateParams p;
        const_cast<TCustomControl&>(q).CreateParams(p);
        return {p.Style, p.ExStyle};
    }
    /// Width of the frame around the client area and the scroll bar.
    int currentFrame() const {
        const auto [s, ex] = currentStyles();
        return ((s & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0) +
               ((ex & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0);
    }
    void readCreateParams();
    void layoutScrollBar();
    TPoint toClient(const QPointF& P) const {
        const int f = currentFrame();
        return {static_cast<int>(std::floor(P.x())) - f, static_cast<int>(std::floor(P.y())) - f};
    }
    bool inClient(TPoint P) const {
        return P.X >= 0 && P.Y >= 0 && P.X < q.ClientWidth() && P.Y < q.ClientHeight();
    }
    void setMouseInside(bool Inside);
    void paintFrame(QPainter& P) const;
    void paintPass(const TRect& Clip);
    void scrollAction(int Action);
    /// Puts the bar back at the position the control set last.
    void restoreScrollPos() {
        settingScrollInfo = true;
        vbar->setValue(scrollInfo.Pos);
        settingScrollInfo = false;
    }
    void sendScroll(int Code, int Pos);
    /// Runs CNKeyDown; false when the key was left to the dialog and focus chain.
    bool keyDown(QKeyEvent* E);

    /// Runs F; an error raised inside goes to the application object, since
    /// it must not unwind through Qt's event delivery.
    template <class F> bool guard(F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Application().HandleException(&q, e);
        }
        return false;
    }
};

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

bool TCustomControl::Private::GrabFilter::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::Show || !Watched->isWidgetType()) return false;
    const auto* shown = static_cast<QWidget*>(Watched);
    if (shown->isWindow() && shown != fD.q.window() &&
        (shown->windowType() == Qt::Popup || shown->isModal()))
        fD.guard([&] { fD.setMouseInside(false); });
    return false;
}

TCustomControl::Private::Private(TCustomControl& Q) : q(Q) {
    vbar = new QScrollBar(Qt::Vertical, &q);
    vbar->hide();
    vbar->setFocusPolicy(Qt::NoFocus);
    vbar->setRange(0, 0);
    vbar->installEventFilter(&filter);
    QObject::connect(vbar, &QAbstractSlider::actionTriggered, &q,
                     [this](int Action) { guard([&] { scrollAction(Action); }); });
    // A value set past the actions (the bar's "Scroll here") is a thumb
    // position request like any other: the bar waits for the control.
    QObject::connect(vbar, &QAbstractSlider::valueChanged, &q, [this](int Value) {
        if (settingScrollInfo || vbar->isSliderDown()) return;
        guard([&] {
            restoreScrollPos();
            sendScroll(SB_THUMBPOSITION, Value);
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

void TCustomControl::Private::readCreateParams() {
    TCreateParams p;
    q.CreateParams(p);
    style = p.Style;
    exStyle = p.ExStyle;
    // Without the redraw class styles a size change repaints only what it uncovers.
    q.setAttribute(Qt::WA_StaticContents, (p.WindowClassStyle & (CS_HREDRAW | CS_VREDRAW)) == 0);
}

void TCustomControl::Private::layoutScrollBar() {
    const int f = currentFrame();
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    vbar->setGeometry(q.width() - f - w, f, w, std::max(0, q.height() - 2 * f));
}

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

void TCustomControl::Private::paintFrame(QPainter& P) const {
    QRect r = q.rect();
    auto ring = [&](TColor TopLeft, TColor BottomRight) {
        const QColor lt = QColor::fromRgb(TCanvas::PixelOf(TopLeft));
        const QColor rb = QColor::fromRgb(TCanvas::PixelOf(BottomRight));
        P.fillRect(QRect(r.left(), r.top(), r.width(), 1), lt);
        P.fillRect(QRect(r.left(), r.top(), 1, r.height()), lt);
        P.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rb);
        P.fillRect(QRect(r.right(), r.top(), 1, r.height()), rb);
        r.adjust(1, 1, -1, -1);
    };
    const auto [s, ex] = currentStyles();
    if (s & WS_BORDER) ring(clWindowFrame, clWindowFrame);
    if (ex & WS_EX_CLIENTEDGE) {
        TEdgeRing rings[2];
        const int n = EdgeRings(EDGE_SUNKEN, rings);
        for (int i = 0; i < n; ++i)
            ring(rings[i].TopLeft, rings[i].BottomRight);
    }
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

bool TCustomControl::Private::keyDown(QKeyEvent* E) {
    const int vk = VirtualKeyFromQt(E->key(), E->modifiers());
    if (vk == 0) return false;
    TWMKey msg;
    msg.CharCode = vk;
    msg.KeyData = KeyDataFromQt(E->modifiers());
    keyLeftToDialog = false;
    q.CNKeyDown(msg);
    if (keyLeftToDialog) return false;
    const QString text = E->text();
    if (text.size() == 1 && text[0].unicode() > 0 && text[0].unicode() < 128) {
        char c = static_cast<char>(text[0].unicode());
        q.KeyPress(c);
    }
    return true;
}

TCustomControl::TCustomControl(QWidget* AOwner)
    : QWidget(AOwner), TControl(static_cast<QWidget&>(*this)), d(std::make_unique<Private>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        d->focusConnection =
            connect(app, &QApplication::focusChanged, this, [this](QWidget* Old, QWidget* Now) {
                if ((Old && Old->window() == window()) || (Now && Now->window() == window()))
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

int TCustomControl::ClientWidth() const {
    const int sb = d->scrollBarShown ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    return std::max(0, width() - 2 * d->currentFrame() - sb);
}

int TCustomControl::ClientHeight() const {
    return std::max(0, height() - 2 * d->currentFrame());
}

TPoint TCustomControl::ClientOrigin() const {
    return ClientToScreen({0, 0});
}

TPoint TCustomControl::ClientToScreen(TPoint P) const {
    const int f = d->currentFrame();
    const QPoint g = mapToGlobal(QPoint(P.X + f, P.Y + f));
    return {g.x(), g.y()};
}

TPoint TCustomControl::ScreenToClient(TPoint P) const {
    const int f = d->currentFrame();
    const QPoint l = mapFromGlobal(QPoint(P.X, P.Y));
    return {l.x() - f, l.y() - f};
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
    if (fHandleAllocated || !parentWidget()) return;
    fHandleAllocated = true;
    CreateWnd();
}

void TCustomControl::RecreateWnd() {
    if (!fHandleAllocated) return; // the frame is read when the window is created
    CreateWnd();
}

void TCustomControl::CreateParams(TCreateParams& Params) {
    Params = TCreateParams{};
}

void TCustomControl::CreateWnd() {
    d->readCreateParams();
    d->layoutScrollBar();
    update();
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
    d->vbar->setValue(Pos);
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
        d->guard([&] { HandleNeeded(); });
        break;
    case QEvent::KeyPress: {
        // Tab moves the focus before keyPressEvent; a control that wants it
        // sees it here first.
        auto* k = static_cast<QKeyEvent*>(e);
        d->keysDown.insert(k->key());
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            bool taken = false;
            d->guard([&] { taken = d->keyDown(k); });
            if (taken) {
                k->accept();
                return true;
            }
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

void TCustomControl::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    d->paintFrame(p);
    const int f = d->currentFrame();
    const QRect client(f, f, ClientWidth(), ClientHeight());
    const QRect dirty = e->rect() & client;
    if (dirty.isEmpty()) return;
    const TRect clip{dirty.left() - f, dirty.top() - f, dirty.right() + 1 - f,
                     dirty.bottom() + 1 - f};
    // A pass that fails copies nothing to the screen.
    if (d->guard([&] { d->paintPass(clip); })) p.drawImage(QPoint(f, f), d->image);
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
    if (e->buttons() == Qt::NoButton) d->captured = false;
    const TPoint p = d->toClient(e->position());
    d->guard([&] {
        if (*button == mbLeft && d->clickPending) {
            d->clickPending = false;
            if (d->inClient(p)) Click();
        }
        MouseUp(*button, ShiftStateFromQt(e->modifiers(), e->buttons()), p.X, p.Y);
    });
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* e) {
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
        if (*button == mbLeft && (ControlStyle() & csClickEvents)) DblClick();
        MouseDown(*button, ShiftStateFromQt(e->modifiers(), e->buttons()).Bits() | ssDouble, p.X,
                  p.Y);
    });
}

void TCustomControl::enterEvent(QEnterEvent* e) {
    const TPoint p = d->toClient(e->position());
    d->guard([&] { d->setMouseInside(d->inClient(p)); });
}

void TCustomControl::leaveEvent(QEvent*) {
    d->guard([&] { d->setMouseInside(false); });
}

void TCustomControl::focusInEvent(QFocusEvent*) {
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
    msg.WheelDelta = std::clamp(dy, -32768, 32767);
    msg.Keys = ShiftStateFromQt(e->modifiers(), e->buttons());
    const QPoint g = e->globalPosition().toPoint();
    msg.Pos = {g.x(), g.y()};
    d->guard([&] { WMMouseWheel(msg); });
    e->accept();
}

void TCustomControl::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) d->guard([&] { CMEnabledChanged(); });
    QWidget::changeEvent(e);
}
