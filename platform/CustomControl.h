// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TCustomControl: a windowed control with its own canvas on a QWidget. It
/// emulates a window with a non-client frame: Width/Height are the widget's
/// size, the frame (none, the 1-pixel WS_BORDER line, or the 2-pixel sunken
/// WS_EX_CLIENTEDGE) and a 17-pixel vertical scroll bar lie outside the client
/// area, and every coordinate handed to the handlers is in client space.
/// Qt events arrive at the virtual handlers named after the toolkit's messages.

#include <colorwheel/platform/Canvas.h>
#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>

#include <QWidget>

#include <functional>
#include <memory>

class QScrollBar;
class QImage;

/// \name Window styles
/// The styles that CreateParams may set.
///@{
inline constexpr unsigned WS_BORDER = 0x00800000u;        ///< A one-pixel frame line.
inline constexpr unsigned WS_EX_CLIENTEDGE = 0x00000200u; ///< The 2-pixel sunken frame.
inline constexpr unsigned CS_VREDRAW = 0x0001u;           ///< Repaint all after a change of height.
inline constexpr unsigned CS_HREDRAW = 0x0002u;           ///< Repaint all after a change of width.
///@}

/// What a control's window is made with: its frame and its repainting.
struct TCreateParams {
    unsigned Style{0};   ///< WS_BORDER or 0.
    unsigned ExStyle{0}; ///< WS_EX_CLIENTEDGE or 0.
    /// CS_HREDRAW and CS_VREDRAW, or fewer to repaint only what a resize uncovers.
    unsigned WindowClassStyle{CS_HREDRAW | CS_VREDRAW};
};

/// \name Scroll codes
/// What a vertical-scroll message (TWMScroll::ScrollCode) asks for.
///@{

/// A scroll code.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;
///@}

/// The vertical-scroll message.
struct TWMScroll {
    int ScrollCode{0}; ///< What happened, an SB_ code.
    int Pos{0};        ///< 16-bit unsigned thumb position
    int Result{0};     ///< The control's answer; unused.
};
/// The mouse-wheel message.
struct TWMMouseWheel {
    int WheelDelta{0}; ///< signed 16-bit, +120 per notch away from the user
    TShiftState Keys;  ///< The modifier keys and buttons held.
    TPoint Pos;        ///< screen coordinates
    int Result{0};     ///< 1 when an application event handled it
};
/// A key message.
struct TWMKey {
    int CharCode{0}; ///< virtual-key code
    int KeyData{0};  ///< modifier bits, see KeyDataToShiftState
    int Result{0};   ///< The control's answer; unused.
};
/// \name Key data bits
/// The modifier bits of TWMKey::KeyData: Alt where Windows keeps its context
/// code (bit 29), Shift and Ctrl in bits that Windows leaves reserved.
///@{
inline constexpr int KD_SHIFT = 1 << 25; ///< Shift held.
inline constexpr int KD_CTRL = 1 << 26;  ///< Ctrl held.
inline constexpr int KD_ALT = 1 << 29;   ///< Alt held.
///@}
/// Decodes the modifier keys held with a key message.
CW_PLATFORM_EXPORT TShiftState KeyDataToShiftState(int KeyData);

/// \name Dialog codes
/// The dialog keys a control handles itself (TWMGetDlgCode::Result).
///@{
inline constexpr int DLGC_WANTARROWS = 0x1;  ///< The arrow keys.
inline constexpr int DLGC_WANTTAB = 0x2;     ///< Tab.
inline constexpr int DLGC_WANTALLKEYS = 0x4; ///< Enter and Escape.
///@}
/// The question which dialog keys a control handles.
struct TWMGetDlgCode {
    int Result{0}; ///< The DLGC_ codes of the keys the control handles.
};

/// The hint record of the hint-show message.
struct THintInfo {
    std::string HintStr; ///< The text to show; empty shows none.
    TPoint HintPos;      ///< Where the hint shows, in screen coordinates.
    int HideTimeout{-1}; ///< milliseconds; -1 for the platform default
    TRect CursorRect;    ///< The hint hides when the cursor leaves it (client coordinates).
};

/// A mouse press or release at (X, Y) in client coordinates.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
/// A mouse move to (X, Y) in client coordinates.
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
/// A key down or up with its virtual-key code; setting Key to 0 consumes it.
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
/// A character typed; setting Key to 0 consumes it.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
/// A wheel turn of WheelDelta (120 a notch) at MousePos (screen); setting
/// Handled stops the inherited handling.
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
/// One wheel notch, down or up, at MousePos (screen); setting Handled stops
/// the inherited handling.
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

/// A window with a non-client frame, a vertical scroll bar and the toolkit's
/// message handlers (see the file description): the base of the controls.
class CW_PLATFORM_EXPORT TCustomControl : public QWidget, public TControl {
    Q_OBJECT
public:
    /// A control without frame or scroll bar; AOwner becomes its parent.
    explicit TCustomControl(QWidget* AOwner = nullptr);
    ~TCustomControl() override;

    /// The width of the client area: the widget less frame and scroll bar.
    int ClientWidth() const;
    /// The height of the client area: the widget less its frame.
    int ClientHeight() const;
    /// The client area in client coordinates: (0, 0) to its width and height.
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    /// Screen position of the client origin.
    TPoint ClientOrigin() const;
    /// A client point in screen coordinates.
    TPoint ClientToScreen(TPoint P) const;
    /// A screen point in client coordinates.
    TPoint ScreenToClient(TPoint P) const;

    ///@{
    /// Whether Tab reaches the control (off by default).
    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool V);
    ///@}
    /// Whether frames are drawn sunken in 3D (on by default).
    bool Ctl3D() const { return fCtl3D; }
    /// Stores the value and turns ParentCtl3D off.
    void SetCtl3D(bool V);
    /// Whether Ctl3D follows the parent's (on by default).
    bool ParentCtl3D() const { return fParentCtl3D; }
    /// Turned on, takes the parent's Ctl3D when the parent is a TCustomControl.
    void SetParentCtl3D(bool V);
    ///@{
    /// Whether the parent's background shows through where Paint draws no
    /// color (off by default); a control's Paint honours it.
    bool ParentBackground() const { return fParentBackground; }
    void SetParentBackground(bool V);
    ///@}

    /// Gives the control the keyboard focus.
    void SetFocus();
    /// True while the control has the keyboard focus.
    bool Focused() const;

    /// Re-reads CreateParams (frame), then runs CreateWnd again.
    void RecreateWnd();
    /// Whether CreateWnd has run: the control has been placed in a parent,
    /// or, without one, has been shown as a window of its own.
    bool HandleAllocated() const { return fHandleAllocated; }
    /// Runs CreateWnd now if it has not run yet and the control has a parent
    /// or, without one, a native window (Qt makes it when a parentless
    /// widget is first shown or its winId() is asked for). A control created
    /// with a parent runs it by itself once the event loop turns (or when it
    /// is first polished, shown or measured), so that the classes derived
    /// from it are fully constructed by then; one without a parent when it is
    /// first shown. Taken out of its parent, a control has no window until it
    /// gets a parent again or is shown.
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
        int Min{0};  ///< The first position of the range.
        int Max{0};  ///< The last position of the range.
        int Page{0}; ///< The positions one page shows.
        int Pos{0};  ///< The position, Min to Max - Page + 1.
    };
    /// The range, page and position last set.
    TScrollInfo VertScrollInfo() const;
    /// Shows or hides the scroll bar; the client area changes with it.
    void ShowVertScrollBar(bool Show);
    /// True while the scroll bar is shown.
    bool VertScrollBarVisible() const;
    /// The scroll bar widget, shown or not.
    QScrollBar* VertScrollBar() const;

    /// The canvas of the current paint pass (valid inside Paint only). Its
    /// image is client-sized and its clip rectangle is the part to repaint.
    TCanvas& Canvas();
    /// Test entry: runs Paint for the whole client area into a client-sized
    /// image and returns it; no screen needed.
    QImage RenderClient();

    TMouseEvent OnMouseDown;                 ///< A mouse button went down in the client area.
    TMouseMoveEvent OnMouseMove;             ///< The mouse moved over the control.
    TMouseEvent OnMouseUp;                   ///< A mouse button came up.
    TNotifyEvent OnMouseEnter;               ///< The mouse came onto the control.
    TNotifyEvent OnMouseLeave;               ///< The mouse left the control.
    TNotifyEvent OnEnter;                    ///< The control got the keyboard focus.
    TNotifyEvent OnExit;                     ///< The control lost the keyboard focus.
    TKeyEvent OnKeyDown;                     ///< A key went down.
    TKeyEvent OnKeyUp;                       ///< A key came up.
    TKeyPressEvent OnKeyPress;               ///< A character was typed.
    TMouseWheelEvent OnMouseWheel;           ///< The wheel turned over the control.
    TMouseWheelUpDownEvent OnMouseWheelDown; ///< A full notch of the wheel towards the user.
    TMouseWheelUpDownEvent OnMouseWheelUp;   ///< A full notch of the wheel away from the user.
    TNotifyEvent OnResize;                   ///< The client area changed its size.
    TNotifyEvent OnClick;                    ///< A left click in the client area.
    TNotifyEvent OnDblClick;                 ///< A double click in the client area.

protected:
    /// Fills Params with the window's frame and repainting; the inherited
    /// answer is no frame with full repaints.
    virtual void CreateParams(TCreateParams& Params);
    /// Makes the window: reads CreateParams and places the scroll bar. Runs
    /// once the control has a parent or is first shown without one (see
    /// HandleNeeded), and again on RecreateWnd.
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

    /// A mouse button went down at (X, Y), client coordinates; raises OnMouseDown.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    /// The mouse moved to (X, Y); raises OnMouseMove.
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    /// A mouse button came up at (X, Y); raises OnMouseUp.
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    /// The mouse came onto the control; raises OnMouseEnter.
    virtual void CMMouseEnter();
    /// The mouse left the control; raises OnMouseLeave.
    virtual void CMMouseLeave();
    /// The control got the keyboard focus; raises OnEnter.
    virtual void CMEnter();
    /// The control lost the keyboard focus; raises OnExit.
    virtual void CMExit();
    /// Enabled changed; the inherited handling repaints.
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
    /// A scroll-bar action (SB_ code); the inherited handling does nothing.
    virtual void WMVScroll(TWMScroll& Message);
    /// The inherited handling runs DoMouseWheel (the application's wheel
    /// events) and sets Result to 1 when one of them handled it.
    virtual void WMMouseWheel(TWMMouseWheel& Message);
    /// Raises OnMouseWheel; when it leaves Handled false, every full notch
    /// of 120 accumulated raises OnMouseWheelDown or OnMouseWheelUp.
    /// Returns whether a handler took the wheel.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    /// Raises OnMouseWheelDown; returns whether it handled the notch.
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    /// Raises OnMouseWheelUp; returns whether it handled the notch.
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
    /// A hint is about to show with HintInfo, filled with Hint at the cursor;
    /// a control may change the text, the place and the time-out. The
    /// inherited handling changes nothing.
    virtual void CMHintShow(THintInfo& HintInfo);

    /// \name Qt events
    /// Qt's events, translated into the handlers above.
    ///@{

    /// A Qt event, translated into the handler named after its message.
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
    ///@}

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
