// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/Unit1.h>

#include <colorwheel/app/SchemeActions.h>

#include <colorwheel/color/CssColorSpaces.h>
#include <colorwheel/color/OKLab.h>

#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/FlowPanel.h>
#include <colorwheel/platform/Label.h>
#include <colorwheel/platform/ListBox.h>
#include <colorwheel/platform/Panel.h>
#include <colorwheel/platform/VirtualKeys.h>

TForm1::TForm1(QWidget* AOwner) : TForm(AOwner) {
    CreateControls();
    DoCreate();
    new TSchemeActions(this);
}

TLabel* TForm1::CaptionLabel(THarmony Harmony) const {
    return this->*Swatches[static_cast<std::size_t>(Harmony)].Caption;
}

TLabel* TForm1::SwatchLabel(THarmony Harmony) const {
    return this->*Swatches[static_cast<std::size_t>(Harmony)].Color;
}

void TForm1::FormCreate(TObject*) {
    lstColorCombinations->SetItemIndex(0);
    // The button starts out white, so this raises btnColorChange, which
    // builds the first wheel.
    btnColor->SetSelectedColor(clRed);
}

void TForm1::btnColorChange(TObject*) {
    UpdateColorWheel();
    lstColorCombinations->SetEnabled(true);
    ResetLabelFonts(flowpanelColorSchemes);
}

void TForm1::lstColorCombinationsClick(TObject*) {
    UpdateColorCombinations();
    UpdateColorWheel();
    ResetLabelFonts(flowpanelColorSchemes);
}

void TForm1::ColorPalette1CellClick(TObject*, TMouseButton, TShiftState, int Index, TColor aColor,
                                    bool&) {
    // Cells 0, 2 and 10 stand for no harmony: the emphasis stays as it is.
    if (const std::optional<THarmony> harmony = CellHarmony(Index))
        HighlightSchemeLabel(CaptionLabel(*harmony));
    ShowShades(Index, aColor);
}

void TForm1::ColorPalette1KeyDown(TObject* Sender, int& Key, TShiftState Shift) {
    if (Key != VK_RETURN && Key != VK_SPACE) return;
    bool allow = true;
    ColorPalette1CellClick(Sender, mbLeft, Shift, ColorPalette1->SelectedIndex(),
                           ColorPalette1->SelectedColor(), allow);
}

void TForm1::ColorPalette1GetHintText(TObject*, TColor AColor, int Index, std::string& HintStr) {
    HintStr = CellRoleName(Index) + "\r\n" + HintStr;
    // The perceptual wheel also names a cell's OKLCH lightness, chroma and hue.
    if (FColorModel == TColorModel::OKLCH && Index >= 0 && Index < ColorPalette1->ColorCount()) {
        const TOKLCH c = ColorToOKLCH(AColor);
        HintStr +=
            "\r\nOKLCH: " + CssNumber(c.L, 3) + " " + CssNumber(c.C, 3) + " " + CssNumber(c.h, 1);
    }
}

void TForm1::SetColorModel(TColorModel Model) {
    if (Model == FColorModel) return;
    FColorModel = Model;
    SetCaption(WindowTitle(Model));
    UpdateColorWheel();
    ResetLabelFonts(flowpanelColorSchemes);
}

void TForm1::UpdateColorCombinations() {
    FColorCombinations = CombinationCells(lstColorCombinations->ItemIndex(), FColorCombinations);
}

void TForm1::UpdateColorWheel() {
    ColorPalette1->Clear();
    UpdateColorCombinations();
    const TColor base = btnColor->SelectedColor();
    for (TColor cell : WheelColors(FColorModel, base, FColorCombinations, ColorPalette1->Color()))
        ColorPalette1->AddColor(cell);
    ColorPalette1->SetSelectedIndex(0);
    ShowShades(0, ColorPalette1->SelectedColor());

    const THarmonyColors harmonies = HarmonyColors(FColorModel, base);
    for (const TSwatchFields& s : Swatches)
        (this->*s.Color)->SetColor(harmonies[static_cast<std::size_t>(s.Harmony)]);
}

void TForm1::ShowShades(int Index, TColor aColor) {
    FShadesCell = Index;
    ColorPaletteShades->Clear();
    const std::optional<TShades> shades =
        ShadeColors(FColorModel, Index, aColor, FColorCombinations);
    if (!shades) return; // a blank cell: no shades and no selection
    for (TColor shade : shades->Colors)
        ColorPaletteShades->AddColor(shade);
    ColorPaletteShades->SetSelectedIndex(shades->SelectedIndex);
}

void TForm1::HighlightSchemeLabel(TLabel* Label) {
    ResetLabelFonts(flowpanelColorSchemes);
    Label->SetFontStyle(fsBold);
}

void TForm1::ResetLabelFonts(QWidget* Container) {
    // The children list is taken once; panels are searched in turn, labels
    // with a caption go back to the normal style, the swatch labels (no
    // caption) and every other control are left alone.
    const QObjectList children = Container->children();
    for (QObject* child : children) {
        if (auto* panel = dynamic_cast<TPanel*>(child))
            ResetLabelFonts(panel);
        else if (auto* label = dynamic_cast<TLabel*>(child); label && !label->Caption().empty())
            label->SetFontStyle(0);
    }
}
