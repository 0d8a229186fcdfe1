// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TLabel: a line of text in the inherited font. Opaque by default: it fills
/// itself with Color, which follows the parent's color until it is set.

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/Fonts.h>
#include <colorwheel/platform/PlatformExport.h>

#include <QLabel>

#include <string>

/// A text label with the toolkit's properties (see the file description).
class CW_PLATFORM_EXPORT TLabel : public QLabel, public TControl {
    Q_OBJECT
public:
    /// An empty label in AOwner.
    explicit TLabel(QWidget* AOwner = nullptr);

    ///@{
    /// The text shown.
    const std::string& Caption() const { return fCaption; }
    void SetCaption(const std::string& V);
    ///@}
    /// Font.Style: the set of bold, italic, underline and strike-out.
    TFontStyles FontStyle() const { return FontStylesOf(font()); }
    /// Sets exactly these styles; the face and size stay inherited.
    void SetFontStyle(TFontStyles V);
    ///@{
    /// Whether the parent shows through instead of Color (off by default).
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool V);
    ///@}

protected:
    /// Fills the label with Color unless Transparent, then draws the text.
    void paintEvent(QPaintEvent* Event) override;

private:
    std::string fCaption;
    bool fTransparent{false};
};
