#pragma once
// TCustomControl: a windowed control with its own canvas on a QWidget. It
// emulates a window with a non-client frame: Width/Height are the widget's
// size, the frame (none, the 1-pixel WS_BORDER line, or the 2-pixel sunken
// WS_EX_CLIENTEDGE) and a 17-pixel vertical scroll bar lie outside the client
// area, and every coordinate handed to the handlers is in client space.
// Qt events arrive at the virtual handlers named after the toolkit's messages.

#include <colorwheel/platform/Canvas.h>
#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>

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
    TPoint Pos;    // screen coordinates
    int Result{0}; // 1 when an application event handled it
};
struct TWMKey {
    int CharCode{0}; // virtual-key code
    int KeyData{0};  // modifier bits, see KeyDataToShiftState
    int Result{0};
};
// Modifier bits of TWMKey::KeyData: Alt where Windows keeps its context
// code (bit 29), Shift and Ctrl in bits that Windows leaves reserved.
inline constexpr int KD_SHIFT = 1 << 25;
inline constexpr int KD_CTRL = 1 << 26;
inline constexpr int KD_ALT = 1 << 29;
/// Decodes the modifier keys held with a key message.
CW_PLATFORM_EXPORT TShiftState KeyDataToShiftState(int KeyData);

// Dialog codes: the dialog keys a control handles itself.
inline constexpr int DLGC_WANTARROWS = 0x1;
inline constexpr int DLGC_WANTTAB = 0x2;
inline constexpr int DLGC_WANTALLKEYS = 0x4; // Enter and Escape
struct TWMGetDlgCode {
    int Result{0};
};

/// The hint record of the hint-show message.
struct THintInfo {
    std::string HintStr;
    TPoint HintPos;
    int HideTimeout{-1}; // milliseconds; -1 for the platform default
    TRect CursorRect;
};

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

/// Tells the application to hide the hint on screen, so that the next one
/// shown carries the control's new text.
CW_PLATFORM_EXPORT void CancelHint();

/// Shows a hint window: Info.HintStr at Info.HintPos (screen) for
/// Info.HideTimeout milliseconds, hidden early when the cursor leaves
/// Info.CursorRect (client coordinates of Control).
using THintWindowShow = std::function<void(const THintInfo& Info, QWidget& Control)>;
/// Replaces the hint window (QToolTip by default) and returns the previous
/// one; tests use it to see what would be shown. An empty function restores
/// the default.
CW_PLATFORM_EXPORT THintWindowShow SetHintWindowShow(THintWindowShow Show);

class CW_PLATFORM_EXPORT TCustomControl : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TCustomControl(QWidget* AOwner = nullptr);
    ~TCustomControl() override;

    int ClientWidth() const;
    int ClientHeight() const;
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    /// Screen position of the client origin.
    TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint P) const;
    TPoint ScreenToClient(TPoint P) const;

    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool V);
    bool Ctl3D() const { return fCtl3D; }
    void SetCtl3D(bool V);
    bool ParentCtl3D() const { return fParentCtl3D; }
    /// Turned on, takes the parent's Ctl3D when the parent is a TCustomControl.
    void SetParentCtl3D(bool V);
    bool ParentBackground() const { return fParentBackground; }
    void SetParentBackground(bool V);

    void SetFocus();
    bool Focused() const;

    /// Re-reads CreateParams (frame), then runs CreateWnd again.
    void RecreateWnd();
    /// Whether CreateWnd has run (the control has been placed in a parent).
    bool HandleAllocated() const { return fHandleAllocated; }
    /// Runs CreateWnd now if the control has a parent and it has not run yet.
    /// A control created with a parent runs it by itself once the event loop
    /// turns (or when it is first polished, shown or measured), so that the
    /// classes derived from it are fully constructed by then.
    void HandleNeeded();

    // Vertical scroll bar facade in Windows terms: range Min..Max with a
    // page; the position runs from Min to Max - Page + 1. The bar moves only
    // when told to: its line, page and top/bottom actions reach WMVScroll
    // and leave the position alone, and a dragged thumb follows the mouse
    // and, once dropped, returns to the position set last unless the control
    // sets a new one. It lies outside the client area, 17 pixels wide
    // (SM_CXVSCROLL), inside the frame.
    /// Sets range, page and position in one call (clamped as Windows does);
    /// the bar repaints on its own, so Redraw changes nothing.
    void SetVertScrollInfo(int Min, int Max, int Page, int Pos, bool Redraw);
    /// The range, page and position last set (not the thumb being dragged).
    struct TScrollInfo {
        int Min{0};
        int Max{0};
        int Page{0};
        int Pos{0};
    };
    TScrollInfo VertScrollInfo() const;
    void ShowVertScrollBar(bool Show);
    bool VertScrollBarVisible() const;
    QScrollBar* VertScrollBar() const;

    /// The canvas of the current paint pass (valid inside Paint only). Its
    /// image is client-sized and its clip rectangle is the part to repaint.
    TCanvas& Canvas();
    /// Test entry: runs Paint for the whole client area into a client-sized
    /// image and returns it; no screen needed.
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
    /// Draws the client area into Canvas; the inherited Paint draws nothing.
    /// Unless ControlStyle has csOpaque, the clip rectangle has been filled
    /// with Color before.
    virtual void Paint();
    /// Raises OnResize. Runs, once the window exists, after every change of
    /// the widget's size and after the scroll bar was shown or hidden (both
    /// change the client size, as a window's size message reports).
    virtual void Resize();
    /// A left click released inside the client area; raises OnClick.
    virtual void Click();
    /// Raises OnDblClick.
    virtual void DblClick();

    // Inherited handling of each raises the matching On... event.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void CMMouseEnter();
    virtual void CMMouseLeave();
    virtual void CMEnter();
    virtual void CMExit();
    virtual void CMEnabledChanged();
    /// Key down before the toolkit's own processing. The inherited handling
    /// leaves a dialog key that WMGetDlgCode does not claim to the dialog and
    /// the focus chain; any other key goes to KeyDown. A key that an override
    /// handles without calling the inherited handling is taken by the control.
    virtual void CNKeyDown(TWMKey& Message);
    /// Raises OnKeyDown.
    virtual void KeyDown(int& Key, TShiftState Shift);
    /// Raises OnKeyUp.
    virtual void KeyUp(int& Key, TShiftState Shift);
    /// A character typed (ASCII); raises OnKeyPress.
    virtual void KeyPress(char& Key);
    /// Which dialog keys (Tab, arrows, Enter, Escape) the control handles in
    /// KeyDown; the inherited CNKeyDown leaves the others to the dialog and
    /// the focus chain. The inherited answer is 0.
    virtual void WMGetDlgCode(TWMGetDlgCode& Message);
    /// The keyboard focus moved somewhere in the control's window.
    virtual void CMFocusChanged();
    virtual void WMVScroll(TWMScroll& Message);
    /// The inherited handling runs DoMouseWheel (the application's wheel
    /// events) and sets Result to 1 when one of them handled it.
    virtual void WMMouseWheel(TWMMouseWheel& Message);
    /// Raises OnMouseWheel; when it leaves Handled false, every full notch
    /// of 120 accumulated raises OnMouseWheelDown or OnMouseWheelUp.
    /// Returns whether a handler took the wheel.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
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
    friend struct Private;
    std::unique_ptr<Private> d;
    bool fTabStop{false};
    bool fCtl3D{true};
    bool fParentCtl3D{true};
    bool fParentBackground{false};
    bool fHandleAllocated{false};
};
