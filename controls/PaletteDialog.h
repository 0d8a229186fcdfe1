// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TIEPaletteDialog: a modal dialog that offers the entries of a palette as a
/// grid of color cells and returns the one the user picks, by a click or by
/// moving with the arrow keys and pressing Enter (or Space). Escape cancels.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/ControlsExport.h>

#include <QDialog>

#include <vector>

class TIEColorPalette;

/// A modal dialog that offers the entries of a palette in a TIEColorPalette
/// and closes when the user picks one.
class CW_CONTROLS_EXPORT TIEPaletteDialog : public QDialog {
    Q_OBJECT
public:
    /// An empty dialog over AOwner.
    explicit TIEPaletteDialog(QWidget* AOwner = nullptr);
    ~TIEPaletteDialog() override;

    /// The screen point for the top-left corner. (0, 0) opens centered; so
    /// does a point at which the dialog would not fit on the screen.
    void SetCustomPos(int PosX, int PosY);
    /// Offers the first NumCol entries of Palette (none when NumCol <= 0).
    void SetPalette(PRGBROW Palette, int NumCol);
    /// Runs the dialog modally; true when the user picked a color.
    bool Execute();
    /// The picked entry after a successful Execute.
    TColor SelCol() const { return fSelCol; }

    /// The grid of cells, for tests and for callers that style it.
    TIEColorPalette& PaletteControl() { return *fPalette; }

protected:
    /// Sizes the dialog to its colors and places it at the custom position.
    void showEvent(QShowEvent* e) override;

private:
    void Pick(int Index);
    void FitToColors();
    void Place();

    std::vector<TRGB> fEntries;
    TIEColorPalette* fPalette{nullptr};
    TColor fSelCol{clNone};
    int fPosX{0};
    int fPosY{0};
};
