// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// TForm1: the color-scheme explorer window. A color button picks the base
// color; the wheel palette shows its twelve hues filtered by the combination
// chosen in the list; the nine swatches show its harmony colors; a click on a
// wheel cell shows that cell's saturation shades and makes the caption of the
// harmony it stands for bold.
//
// Unit1Layout.cpp builds the controls and binds their events; Unit1.cpp holds
// the handlers and the operations behind them.

#include <colorwheel/app/ColorModel.h>
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/platform/Form.h>

#include <array>
#include <string>

class QWidget;
class TFlowPanel;
class TIEColorButton;
class TIEColorPalette;
class TLabel;
class TListBox;
class TPanel;

class TForm1 : public TForm {
    Q_OBJECT
public:
    /// Builds the window with all its controls, then runs FormCreate.
    explicit TForm1(QWidget* AOwner = nullptr);

    /// The smallest client area at which every control stays usable.
    static constexpr int MinimumClientWidth = 620;
    static constexpr int MinimumClientHeight = 380;

    // The controls; the window owns them all.
    TIEColorButton* btnColor{nullptr};
    TIEColorPalette* ColorPalette1{nullptr};
    TPanel* pnlColorComplementary{nullptr};
    TLabel* lblColorComplementaryTop{nullptr};
    TLabel* lblColorComplementaryClient{nullptr};
    TFlowPanel* flowpanelColorSchemes{nullptr};
    TPanel* pnlColorAnalogousColor1{nullptr};
    TLabel* lblColorAnalogousColor1Top{nullptr};
    TLabel* lblColorAnalogousColor1Client{nullptr};
    TPanel* pnlColorAnalogousColor2{nullptr};
    TLabel* lblColorAnalogousColor2Top{nullptr};
    TLabel* lblColorAnalogousColor2Client{nullptr};
    TPanel* pnlTop{nullptr};
    TPanel* pnlColorSplitComplementary1{nullptr};
    TLabel* lblColorSplitComplementary1Top{nullptr};
    TLabel* lblColorSplitComplementary1Client{nullptr};
    TPanel* pnlColorSplitComplementary2{nullptr};
    TLabel* lblColorSplitComplementary2Top{nullptr};
    TLabel* lblColorSplitComplementary2Client{nullptr};
    TPanel* pnlColorTriadic1{nullptr};
    TLabel* lblColorTriadic1Top{nullptr};
    TLabel* lblColorTriadic1Client{nullptr};
    TPanel* pnlColorTriadic2{nullptr};
    TLabel* lblColorTriadic2Top{nullptr};
    TLabel* lblColorTriadic2Client{nullptr};
    TLabel* lblColorTetradic1Top{nullptr};
    TLabel* lblColorTetradic1Client{nullptr};
    TPanel* pnlColorTetradic1{nullptr};
    TPanel* pnlColorTetradic2{nullptr};
    TLabel* lblColorTetradic2Top{nullptr};
    TLabel* lblColorTetradic2Client{nullptr};
    TListBox* lstColorCombinations{nullptr};
    TIEColorPalette* ColorPaletteShades{nullptr};
    TLabel* lblShades{nullptr};

    // Event handlers.
    void FormCreate(TObject* Sender);
    void btnColorChange(TObject* Sender);
    void lstColorCombinationsClick(TObject* Sender);
    void ColorPalette1CellClick(TObject* Sender, TMouseButton Button, TShiftState Shift, int Index,
                                TColor aColor, bool& Allow);
    void ColorPalette1GetHintText(TObject* Sender, TColor AColor, int Index, std::string& HintStr);
    /// Enter or Space on the wheel is a click on its selected cell, so that
    /// the keyboard reaches the shades as the mouse does.
    void ColorPalette1KeyDown(TObject* Sender, int& Key, TShiftState Shift);

    /// The swatch caption label of a harmony.
    TLabel* CaptionLabel(THarmony Harmony) const;
    /// The swatch color label of a harmony.
    TLabel* SwatchLabel(THarmony Harmony) const;
    /// The wheel cells of the chosen combination.
    const TCellSet& ColorCombinations() const { return FColorCombinations; }
    /// The wheel cell whose shades the shades palette shows (or, after a
    /// click on a blank cell, would show).
    int ShadesCell() const { return FShadesCell; }
    /// The color model of the wheel, the swatches and the shades: HSV (the
    /// default) or OKLCH.
    TColorModel ColorModel() const { return FColorModel; }
    /// Names the model in the title and rebuilds the scheme in it, as a
    /// change of the combination does; the same model changes nothing.
    void SetColorModel(TColorModel Model);

private:
    /// The fields of one harmony swatch: its panel, caption label and color label.
    struct TSwatchFields {
        THarmony Harmony;
        const char* Name; // "pnl" + Name, "lbl" + Name + "Top", "lbl" + Name + "Client"

        TPanel* TForm1::*Panel;
        TLabel* TForm1::*Caption;
        TLabel* TForm1::*Color;
    };
    /// The swatches in harmony order, which is also their order in the flow panel.
    static const std::array<TSwatchFields, HarmonyCount> Swatches;

    /// Creates every control with its properties and binds the events.
    void CreateControls();

    void UpdateColorCombinations();
    void UpdateColorWheel();
    void ShowShades(int Index, TColor aColor);
    void HighlightSchemeLabel(TLabel* Label);
    void ResetLabelFonts(QWidget* Container);

    TCellSet FColorCombinations;
    int FShadesCell{0};
    TColorModel FColorModel{TColorModel::HSV};
};
