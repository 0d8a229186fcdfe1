#pragma once
// TControl: the toolkit properties every control of ours carries on top of its
// Qt widget (bounds, Align with margins, Anchors, Color with ParentColor,
// Enabled, Hint, BiDiMode, StyleElements). A mixin beside the QWidget base, so
// that layouts and the window code reach it with dynamic_cast.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>
#include <colorwheel/platform/Types.h>

#include <string>

class QWidget;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;
enum TBiDiMode : std::uint8_t {
    bdLeftToRight,
    bdRightToLeft,
    bdRightToLeftNoAlign,
    bdRightToLeftReadingOnly
};
enum TStyleElement : unsigned { seFont = 1, seClient = 2, seBorder = 4 };
using TStyleElements = unsigned;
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
using TControlStyle = unsigned;

/// Spacing kept around a control that is aligned with margins: left, top, right, bottom.
struct TMargins {
    int Left{3};
    int Top{3};
    int Right{3};
    int Bottom{3};
    friend constexpr bool operator==(const TMargins&, const TMargins&) = default;
};

class CW_PLATFORM_EXPORT TControl : public TObject {
public:
    explicit TControl(QWidget& Self);
    ~TControl() override;

    QWidget& Widget() { return fSelf; }
    const QWidget& Widget() const { return fSelf; }
    /// The parent as a TControl, or nullptr.
    TControl* Parent() const;
    bool HasParent() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetWidth(int V);
    void SetHeight(int V);
    /// Moves and sizes the widget; a size change is reported to the widget
    /// at once (resizeEvent), also while it is hidden.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    TAlign Align() const { return fAlign; }
    void SetAlign(TAlign V);
    bool AlignWithMargins() const { return fAlignWithMargins; }
    void SetAlignWithMargins(bool V);
    const TMargins& Margins() const { return fMargins; }
    void SetMargins(const TMargins& V);
    TAnchors Anchors() const { return fAnchors; }
    void SetAnchors(TAnchors V);

    /// With ParentColor on, the parent's Color.
    TColor Color() const;
    /// Stores the color and turns ParentColor off.
    void SetColor(TColor V);
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool V);

    bool Enabled() const;
    void SetEnabled(bool V);

    /// The hint text; a TCustomControl shows it while ShowHint is on.
    const std::string& Hint() const { return fHint; }
    void SetHint(const std::string& V);
    /// With ParentShowHint on, the parent's ShowHint.
    bool ShowHint() const;
    void SetShowHint(bool V);
    bool ParentShowHint() const { return fParentShowHint; }
    void SetParentShowHint(bool V);

    /// With ParentBiDiMode on, the parent's BiDiMode.
    TBiDiMode BiDiMode() const;
    void SetBiDiMode(TBiDiMode V);
    bool ParentBiDiMode() const { return fParentBiDiMode; }
    void SetParentBiDiMode(bool V);

    TStyleElements StyleElements() const { return fStyleElements; }
    void SetStyleElements(TStyleElements V) { fStyleElements = V; }

    TControlStyle ControlStyle() const { return fControlStyle; }
    void SetControlStyle(TControlStyle V) { fControlStyle = V; }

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
