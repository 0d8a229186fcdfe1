#pragma once
// TCustomControl: a windowed control with its own canvas on a QWidget. It
// emulates a window with a non-client frame: Width/Height are the widget's
// size, the frame (none, the 1-pixel WS_BORDER line, or the 2-pixel sunken
// WS_EX_CLIENTEDGE) and a 17-pixel vertical scroll bar lie outside the client
// area, and every coordinate handed to the handlers is in client space.
// Qt events arrive at the virtual handlers named after the toolkit's messages.

#include "platform/Canvas.h"
#include "platform/Control.h"

#include <QWidget>

#include <functional>
#include <memory>

class QScrollBar;
class QImage;

// Window styles read from CreateParams.
inline constexpr unsigned WS_BORDER = 0x00800000u;
inline constexpr unsigned WS_EX_CLIENTEDGE = 0x00000200u;
inline constexpr unsigned CS_VREDRAW = 0x0001u;
inline constexpr unsigned CS_HREDRAW = 0x0002u;

struct TCreateParams {
    unsigned Style{0};
    unsigned ExStyle{0};
    unsigned WindowClassStyle{CS_HREDRAW | CS_VREDRAW};
};

// Scroll codes of the vertical-scroll message.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

struct TWMScroll {
    int ScrollCode{0};
    int Pos{0}; // 16-bit unsigned thumb position
    int Result{0};
};
struct TWMMouseWheel {
    int WheelDelta{0}; // signed 16-bit, +120 per notch away from the user
    TShiftState Keys;
    TPoint Pos; // screen coordinates
    int Result{0}; // 1 when an application event handled it
};
struct TWMKey {
    int CharCode{0}; // virtual-key code
    int KeyData{0};  // modifier bits, see KeyDataToShiftState
    int Result{0};
};
/// Decodes the modifier keys held with a key message.
TShiftState KeyDataToShiftState(int KeyData);

/// The hint record of the hint-show message.
struct THintInfo {
    std::string HintStr;
    TPoint HintPos;
    int HideTimeout{-1}; // milliseconds; -1 for the platform default
    TRect CursorRect;
};

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

/// Tells the application to hide the hint on screen, so that the next one
/// shown carries the control's new text.
void CancelHint();

class TCustomControl : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TCustomControl(QWidget* AOwner = nullptr);
    ~TCustomControl() override;

    int ClientWidth() const;
    int ClientHeight() const;
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    /// Screen position of the client origin.
    TPoint ClientOrigin() const;

    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool V);
    bool Ctl3D() const { return fCtl3D; }
    void SetCtl3D(bool V);
    bool ParentCtl3D() const { return fParentCtl3D; }
    void SetParentCtl3D(bool V) { fParentCtl3D = V; }
    bool ParentBackground() const { return fParentBackground; }
    void SetParentBackground(bool V);
    bool DoubleBuffered() const { return fDoubleBuffered; }
    void SetDoubleBuffered(bool V) { fDoubleBuffered = V; }

    void SetFocus();
    bool Focused() const;

    /// Re-reads CreateParams (frame), then runs CreateWnd again.
    void RecreateWnd();
    /// Whether CreateWnd has run (the control has been placed in a parent).
    bool HandleAllocated() const { return fHandleAllocated; }

    // Vertical scroll bar facade in Windows terms: range Min..Max with a page.
    void SetVertScrollInfo(int Min, int Max, int Page, int Pos, bool Redraw);
    void ShowVertScrollBar(bool Show);
    bool VertScrollBarVisible() const;
    QScrollBar* VertScrollBar() const;

    /// The canvas of the current paint pass (valid inside Paint only).
    TCanvas& Canvas();
    /// Test entry: runs Paint into a client-sized image, no screen needed.
    QImage RenderClient();

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TNotifyEvent OnResize;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    // Window operations.
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void Paint();
    /// Raises OnResize.
    virtual void Resize();

    // Inherited handling of each raises the matching On... event.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void CMMouseEnter();
    virtual void CMMouseLeave();
    virtual void CMEnter();
    virtual void CMExit();
    virtual void CMEnabledChanged();
    /// Key down before the toolkit's own processing; the inherited handling calls KeyDown.
    virtual void CNKeyDown(TWMKey& Message);
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyUp(int& Key, TShiftState Shift);
    virtual void WMVScroll(TWMScroll& Message);
    /// The inherited handling runs DoMouseWheel (the application's wheel
    /// events) and sets Result to 1 when one of them handled it.
    virtual void WMMouseWheel(TWMMouseWheel& Message);
    virtual void CMHintShow(THintInfo& HintInfo);

    // Qt plumbing.
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    bool fTabStop{false};
    bool fCtl3D{true};
    bool fParentCtl3D{true};
    bool fParentBackground{false};
    bool fDoubleBuffered{false};
    bool fHandleAllocated{false};
};
