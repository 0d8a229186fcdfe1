// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TControl: the toolkit properties every control of ours carries on top of its
/// Qt widget (bounds, Align with margins, Anchors, Color with ParentColor,
/// Enabled, Hint, BiDiMode, StyleElements). A mixin beside the QWidget base, so
/// that layouts and the window code reach it with dynamic_cast.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>
#include <colorwheel/platform/Types.h>

#include <string>

class QWidget;

/// Where a control is placed in its container: not aligned, stacked at an
/// edge, filling what is left (alClient), or placed by custom code.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
/// The edges of its container whose distance an unaligned control keeps.
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
/// Set of TAnchorKind values.
using TAnchors = unsigned;
/// The reading order of a control's text.
enum TBiDiMode : std::uint8_t {
    bdLeftToRight,
    bdRightToLeft,
    bdRightToLeftNoAlign,
    bdRightToLeftReadingOnly
};
/// What a style may draw of a control: its font color, its client area, its border.
enum TStyleElement : unsigned { seFont = 1, seClient = 2, seBorder = 4 };
/// Set of TStyleElement values.
using TStyleElements = unsigned;
/// Every style element.
inline constexpr TStyleElements AllStyleElements = seFont | seClient | seBorder;

/// Control style flags: csOpaque means Paint covers the whole client area,
/// so it is not erased with Color first.
enum TControlStyleFlag : unsigned {
    csAcceptsControls = 1u << 0,
    csCaptureMouse = 1u << 1,
    csClickEvents = 1u << 2,
    csDoubleClicks = 1u << 3,
    csOpaque = 1u << 4,
};
/// Set of TControlStyleFlag values.
using TControlStyle = unsigned;

/// Spacing kept around a control that is aligned with margins: left, top, right, bottom.
struct TMargins {
    int Left{3};   ///< Pixels kept left of the control.
    int Top{3};    ///< Pixels kept above the control.
    int Right{3};  ///< Pixels kept right of the control.
    int Bottom{3}; ///< Pixels kept below the control.
    /// Equal when all four sides are.
    friend constexpr bool operator==(const TMargins&, const TMargins&) = default;
};

/// The toolkit properties of a control, beside its QWidget base (see the
/// file description). A control class derives from a Qt widget and from
/// TControl, and hands the constructor itself as the widget.
class CW_PLATFORM_EXPORT TControl : public TObject {
public:
    /// The properties of Self, which must outlive them (it is the object itself).
    explicit TControl(QWidget& Self);
    ~TControl() override;

    ///@{
    /// The control's widget.
    QWidget& Widget() { return fSelf; }
    const QWidget& Widget() const { return fSelf; }
    ///@}
    /// The parent as a TControl, or nullptr.
    TControl* Parent() const;
    /// True when the widget has a parent widget.
    bool HasParent() const;

    int Left() const;   ///< The x of the widget in its parent.
    int Top() const;    ///< The y of the widget in its parent.
    int Width() const;  ///< The width of the widget, frame included.
    int Height() const; ///< The height of the widget, frame included.
    /// Resizes the widget to width V, as SetBounds does.
    void SetWidth(int V);
    /// Resizes the widget to height V, as SetBounds does.
    void SetHeight(int V);
    /// Moves and sizes the widget; a size change is reported to the widget
    /// at once (resizeEvent), also while it is hidden.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    ///@{
    /// Where the container's layout places the control (alNone by default).
    TAlign Align() const { return fAlign; }
    void SetAlign(TAlign V);
    ///@}
    ///@{
    /// Whether an aligned control keeps its Margins around it (off by default).
    bool AlignWithMargins() const { return fAlignWithMargins; }
    void SetAlignWithMargins(bool V);
    ///@}
    ///@{
    /// The spacing kept around the control while AlignWithMargins is on.
    const TMargins& Margins() const { return fMargins; }
    void SetMargins(const TMargins& V);
    ///@}
    ///@{
    /// The edges whose distance an unaligned control keeps on a resize of its
    /// container (left and top by default).
    TAnchors Anchors() const { return fAnchors; }
    void SetAnchors(TAnchors V);
    ///@}

    /// With ParentColor on, the parent's Color.
    TColor Color() const;
    /// Stores the color and turns ParentColor off.
    void SetColor(TColor V);
    ///@{
    /// Whether Color follows the parent's Color (off by default).
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool V);
    ///@}

    ///@{
    /// Whether the widget takes input; a disabled control paints disabled.
    bool Enabled() const;
    void SetEnabled(bool V);
    ///@}

    ///@{
    /// The hint text; a TCustomControl shows it while ShowHint is on.
    const std::string& Hint() const { return fHint; }
    void SetHint(const std::string& V);
    ///@}
    ///@{
    /// With ParentShowHint on, the parent's ShowHint.
    bool ShowHint() const;
    void SetShowHint(bool V);
    ///@}
    ///@{
    /// Whether ShowHint follows the parent's ShowHint (on by default).
    bool ParentShowHint() const { return fParentShowHint; }
    void SetParentShowHint(bool V);
    ///@}

    ///@{
    /// With ParentBiDiMode on, the parent's BiDiMode.
    TBiDiMode BiDiMode() const;
    void SetBiDiMode(TBiDiMode V);
    ///@}
    ///@{
    /// Whether BiDiMode follows the parent's BiDiMode (on by default).
    bool ParentBiDiMode() const { return fParentBiDiMode; }
    void SetParentBiDiMode(bool V);
    ///@}

    ///@{
    /// What a style may draw of the control (all elements by default).
    TStyleElements StyleElements() const { return fStyleElements; }
    void SetStyleElements(TStyleElements V) { fStyleElements = V; }
    ///@}

    ///@{
    /// The control's style flags; a control class sets them when it is made.
    TControlStyle ControlStyle() const { return fControlStyle; }
    void SetControlStyle(TControlStyle V) { fControlStyle = V; }
    ///@}

    /// Asks for a repaint.
    void Invalidate();

protected:
    /// Called after Color, ParentColor or the parent's color changed; the
    /// inherited handling repaints and tells the children with ParentColor.
    virtual void ColorChanged();
    /// Tells the parent's layout that Align, margins or anchors changed.
    void AlignChanged();

private:
    QWidget& fSelf;
    TAlign fAlign{alNone};
    bool fAlignWithMargins{false};
    TMargins fMargins;
    TAnchors fAnchors{akLeft | akTop};
    TColor fColor{clBtnFace};
    bool fParentColor{false};
    std::string fHint;
    bool fShowHint{false};
    bool fParentShowHint{true};
    TBiDiMode fBiDiMode{bdLeftToRight};
    bool fParentBiDiMode{true};
    TStyleElements fStyleElements{AllStyleElements};
    TControlStyle fControlStyle{csCaptureMouse | csClickEvents | csDoubleClicks};
};
