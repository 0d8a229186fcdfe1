// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The stored layout of the window: every control with its place, size,
// alignment, margins, anchors, captions, items, hint formats and events.
// Sizes are pixels at 96 dots per inch.
#include <colorwheel/app/Unit1.h>

#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/FlowPanel.h>
#include <colorwheel/platform/Label.h>
#include <colorwheel/platform/ListBox.h>
#include <colorwheel/platform/Panel.h>

namespace {

// A control of the window, named after its field.
template <typename T> T* makeControl(QWidget* parent, const std::string& name) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromStdString(name));
    return control;
}

constexpr const char* WheelHintFormat =
    "%HTML% (R: %RGB_R%, G: %RGB_G%, B: %RGB_B%)\r\nHSV-Hue: %HSV_H%\r\nHSV-Saturation: %HSV_S%";
constexpr const char* ShadesHintFormat =
    "%HTML% (R: %RGB_R%, G: %RGB_G%, B: %RGB_B%)\r\nHSV-Saturation: %HSV_S%";

} // namespace

const std::array<TForm1::TSwatchFields, HarmonyCount> TForm1::Swatches{{
    {THarmony::ColorComplementary, "ColorComplementary", &TForm1::pnlColorComplementary,
     &TForm1::lblColorComplementaryTop, &TForm1::lblColorComplementaryClient},
    {THarmony::ColorAnalogousColor1, "ColorAnalogousColor1", &TForm1::pnlColorAnalogousColor1,
     &TForm1::lblColorAnalogousColor1Top, &TForm1::lblColorAnalogousColor1Client},
    {THarmony::ColorAnalogousColor2, "ColorAnalogousColor2", &TForm1::pnlColorAnalogousColor2,
     &TForm1::lblColorAnalogousColor2Top, &TForm1::lblColorAnalogousColor2Client},
    {THarmony::ColorSplitComplementary1, "ColorSplitComplementary1",
     &TForm1::pnlColorSplitComplementary1, &TForm1::lblColorSplitComplementary1Top,
     &TForm1::lblColorSplitComplementary1Client},
    {THarmony::ColorSplitComplementary2, "ColorSplitComplementary2",
     &TForm1::pnlColorSplitComplementary2, &TForm1::lblColorSplitComplementary2Top,
     &TForm1::lblColorSplitComplementary2Client},
    {THarmony::ColorTriadic1, "ColorTriadic1", &TForm1::pnlColorTriadic1,
     &TForm1::lblColorTriadic1Top, &TForm1::lblColorTriadic1Client},
    {THarmony::ColorTriadic2, "ColorTriadic2", &TForm1::pnlColorTriadic2,
     &TForm1::lblColorTriadic2Top, &TForm1::lblColorTriadic2Client},
    {THarmony::ColorTetradic1, "ColorTetradic1", &TForm1::pnlColorTetradic1,
     &TForm1::lblColorTetradic1Top, &TForm1::lblColorTetradic1Client},
    {THarmony::ColorTetradic2, "ColorTetradic2", &TForm1::pnlColorTetradic2,
     &TForm1::lblColorTetradic2Top, &TForm1::lblColorTetradic2Client},
}};

void TForm1::CreateControls() {
    setObjectName(QStringLiteral("Form1"));
    SetCaption("Color Wheel Colors using the HSV color model");
    SetClientWidth(699);
    SetClientHeight(577);
    SetColor(clBtnFace);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    SetPadding({0, 0, 5, 5});
    // Below this the list and the swatches would not stay usable: the list
    // keeps 100 pixels beside the wheel and at least one row of swatches
    // shows, the others scroll. It fits a 1280 x 1024 screen at scale 2.
    setMinimumSize(MinimumClientWidth, MinimumClientHeight);
    OnCreate = [this](TObject* sender) { FormCreate(sender); };

    // Children of the form stack from the top in creation order.
    pnlTop = makeControl<TPanel>(this, "pnlTop");
    pnlTop->SetBounds(0, 0, 694, 169);
    pnlTop->SetAlign(alTop);
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetColor(clBtnFace);
    pnlTop->SetParentBackground(false);

    btnColor = makeControl<TIEColorButton>(pnlTop, "btnColor");
    btnColor->SetBounds(24, 24, 73, 73);
    btnColor->OnChange = [this](TObject* sender) { btnColorChange(sender); };

    ColorPalette1 = makeControl<TIEColorPalette>(pnlTop, "ColorPalette1");
    ColorPalette1->SetBounds(112, 24, 369, 128);
    ColorPalette1->SetCellSize(60);
    ColorPalette1->SetBorderStyle(bsSingle);
    ColorPalette1->SetParentColor(true);
    ColorPalette1->SetHintFormat(WheelHintFormat);
    ColorPalette1->OnCellClick = [this](TObject* sender, TMouseButton button, TShiftState shift,
                                        int index, TColor aColor, bool& allow) {
        ColorPalette1CellClick(sender, button, shift, index, aColor, allow);
    };
    ColorPalette1->OnKeyDown = [this](TObject* sender, int& key, TShiftState shift) {
        ColorPalette1KeyDown(sender, key, shift);
    };
    // Beyond the stored layout: the palettes show where the keys act.
    ColorPalette1->SetFocusFrame(true);
    ColorPalette1->OnGetHintText = [this](TObject* sender, TColor color, int index,
                                          std::string& hintStr) {
        ColorPalette1GetHintText(sender, color, index, hintStr);
    };

    lstColorCombinations = makeControl<TListBox>(pnlTop, "lstColorCombinations");
    lstColorCombinations->SetBounds(496, 24, 179, 128);
    lstColorCombinations->SetAnchors(akLeft | akTop | akRight);
    lstColorCombinations->SetEnabled(false);
    // One change for all items: the list rebuilds its rows once.
    lstColorCombinations->Items().BeginUpdate();
    for (std::string_view item : CombinationNames)
        lstColorCombinations->Items().Add(std::string(item));
    lstColorCombinations->Items().EndUpdate();
    lstColorCombinations->OnClick = [this](TObject* sender) { lstColorCombinationsClick(sender); };

    lblShades = makeControl<TLabel>(this, "lblShades");
    lblShades->SetAlign(alTop);
    lblShades->SetAlignWithMargins(true);
    lblShades->SetMargins({9, 3, 3, 3});
    lblShades->SetHeight(16);
    lblShades->SetCaption("Shades of selected color:");

    ColorPaletteShades = makeControl<TIEColorPalette>(this, "ColorPaletteShades");
    ColorPaletteShades->SetAlign(alTop);
    ColorPaletteShades->SetAlignWithMargins(true);
    ColorPaletteShades->SetMargins({3, 0, 3, 3});
    ColorPaletteShades->SetHeight(68);
    ColorPaletteShades->SetBorderStyle(bsNone);
    ColorPaletteShades->SetCellSize(60);
    ColorPaletteShades->SetHintFormat(ShadesHintFormat);
    ColorPaletteShades->SetFocusFrame(true);

    flowpanelColorSchemes = makeControl<TFlowPanel>(this, "flowpanelColorSchemes");
    flowpanelColorSchemes->SetAlign(alClient);
    flowpanelColorSchemes->SetBevelOuter(bvNone);
    // Rows of swatches that a small window cannot hold scroll.
    flowpanelColorSchemes->SetAutoScroll(true);

    // Three rows of three at the design width.
    for (const TSwatchFields& s : Swatches) {
        const std::string name(s.Name);
        TPanel* panel = makeControl<TPanel>(flowpanelColorSchemes, "pnl" + name);
        panel->SetBounds(0, 0, 220, 96);
        panel->SetBevelOuter(bvNone);
        panel->SetAlignWithMargins(true);
        panel->SetMargins({5, 0, 0, 5});

        TLabel* top = makeControl<TLabel>(panel, "lbl" + name + "Top");
        top->SetAlign(alTop);
        top->SetAlignWithMargins(true);
        top->SetMargins({0, 3, 3, 3});
        top->SetHeight(16);
        top->SetCaption(std::string(HarmonyInfo(s.Harmony).Caption));

        TLabel* swatch = makeControl<TLabel>(panel, "lbl" + name + "Client");
        swatch->SetAlign(alClient);
        swatch->SetColor(clWindow);

        this->*s.Panel = panel;
        this->*s.Caption = top;
        this->*s.Color = swatch;
    }
}
