// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The small dialogs of the palette window's Colors and Edit menus: the
// numbers of a hue run, of a lightness run and of a gradient, and the color
// the nearest cell is looked for.

#include <colorwheel/color/ColorTypes.h>

#include <QDialog>

#include <optional>

class QFormLayout;
class QLineEdit;
class QSpinBox;
class TIEColorButton;

/// A form of fields above OK and Cancel.
class TPaletteFormDialog : public QDialog {
    Q_OBJECT
public:
    TPaletteFormDialog(QWidget* Parent, const QString& Title);

protected:
    /// A row "Label" with a spin box of Min..Max holding Value.
    QSpinBox* AddNumber(const QString& Label, int Min, int Max, int Value);
    /// A row "Label" with a color button holding Color.
    TIEColorButton* AddColor(const QString& Label, TColor Color);

    QFormLayout* fForm;
};

/// Count hues from MinHue toward MaxHue at one saturation and value.
class THueRunDialog : public TPaletteFormDialog {
    Q_OBJECT
public:
    explicit THueRunDialog(QWidget* Parent);

    QSpinBox* Count;
    QSpinBox* MinHue;
    QSpinBox* MaxHue;
    QSpinBox* Saturation;
    QSpinBox* Value;
};

/// Count lightnesses of one color, from the lightest down, in percent.
class TLightnessRunDialog : public TPaletteFormDialog {
    Q_OBJECT
public:
    explicit TLightnessRunDialog(QWidget* Parent);

    /// The lightnesses as the palette's generator takes them: how far below
    /// full lightness the run starts and ends, on a 0..255 scale.
    int MinL() const;
    int MaxL() const;

    QSpinBox* Count;
    QSpinBox* Lightest;
    QSpinBox* Darkest;
};

/// Count colors from one color to another.
class TGradientDialog : public TPaletteFormDialog {
    Q_OBJECT
public:
    TGradientDialog(QWidget* Parent, TColor From, TColor To);

    TIEColorButton* From;
    TIEColorButton* To;
    QSpinBox* Count;
};

/// A color typed in any form that pastes, or picked.
class TNearestColorDialog : public TPaletteFormDialog {
    Q_OBJECT
public:
    TNearestColorDialog(QWidget* Parent, TColor Color);

    /// The color typed, or picked when the text is no color.
    TColor Color() const;

    QLineEdit* Text;
    TIEColorButton* Pick;
};
