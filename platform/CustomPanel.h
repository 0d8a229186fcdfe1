// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TCustomPanel: a container with an optional one-pixel bevel and its own
/// background. With ParentBackground on (the default) the container's
/// background shows through; with it off the panel fills itself with Color.
/// Aligned children keep clear of the bevel and of the Padding.

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>

#include <QWidget>

/// The one-pixel bevel of a panel: none, sunken or raised.
enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };

/// Inner spacing of a container, kept clear by its aligned children.
struct TPadding {
    int Left{0};   ///< Pixels kept free at the left.
    int Top{0};    ///< Pixels kept free at the top.
    int Right{0};  ///< Pixels kept free at the right.
    int Bottom{0}; ///< Pixels kept free at the bottom.
    /// Equal when all four sides are.
    friend constexpr bool operator==(const TPadding&, const TPadding&) = default;
};

/// The base of the panels: a container with a bevel, a background and
/// padding (see the file description).
class CW_PLATFORM_EXPORT TCustomPanel : public QWidget, public TControl {
    Q_OBJECT
public:
    ///@{
    /// The bevel around the panel (raised by default).
    TBevelCut BevelOuter() const { return fBevelOuter; }
    void SetBevelOuter(TBevelCut V);
    ///@}
    ///@{
    /// Whether the container's background shows through instead of Color
    /// (on by default).
    bool ParentBackground() const { return fParentBackground; }
    void SetParentBackground(bool V);
    ///@}
    ///@{
    /// The space kept free inside the bevel (none by default).
    const TPadding& Padding() const { return fPadding; }
    void SetPadding(const TPadding& V);
    ///@}

protected:
    /// A panel in AOwner; the subclass installs its layout.
    explicit TCustomPanel(QWidget* AOwner);
    /// Fills the panel with Color (unless ParentBackground) and draws the bevel.
    void paintEvent(QPaintEvent* Event) override;
    /// Hands the bevel and the padding to the layout that the subclass installed.
    void UpdateContentsMargins();

private:
    TBevelCut fBevelOuter{bvRaised};
    bool fParentBackground{true};
    TPadding fPadding;
};
