// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Shared setup of the palette tests: a shown window holding a real palette,
// theming off and a fixed system color table, with the message handlers and
// the layout fields that have no property made reachable.

#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/GlobalSettings.h>

#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class TestPalette : public TIEColorPalette {
public:
    using TIEColorPalette::CMHintShow;
    using TIEColorPalette::CMMouseEnter;
    using TIEColorPalette::CMMouseLeave;
    using TIEColorPalette::CNKeyDown;
    using TIEColorPalette::MouseDown;
    using TIEColorPalette::MouseMove;
    using TIEColorPalette::MouseUp;
    using TIEColorPalette::TIEColorPalette;
    using TIEColorPalette::WMMouseWheel;
    using TIEColorPalette::WMVScroll;
};

struct TIEColorPaletteProbe {
    static int RowCountField(const TIEColorPalette& P) { return P.fRowCount; }
    static double RYScroll(const TIEColorPalette& P) { return P.fRYScroll; }
    static int CurrHorzMargin(const TIEColorPalette& P) { return P.fCurrHorzMargin; }
    static int CurrVertMargin(const TIEColorPalette& P) { return P.fCurrVertMargin; }
};

// Distinct values for the slots the painters and edges use, so that a pixel
// tells which color drew it.
inline constexpr TColor TestBtnFace = 0x00C8C8C0;
inline constexpr TColor TestBtnShadow = 0x00804040;
inline constexpr TColor TestBtnHighlight = 0x00FFFFE0;
inline constexpr TColor Test3DLight = 0x00E0E0D0;
inline constexpr TColor Test3DDkShadow = 0x00201010;
inline constexpr TColor TestWindow = 0x00FAFAFA;
// The background the pixel tests give the palette.
inline constexpr TColor TestBackground = 0x00306090;

inline TSysColorTable testSysColors() {
    TSysColorTable t = ClassicSysColors();
    t[clBtnFace & 0xFF] = TestBtnFace;
    t[clBtnShadow & 0xFF] = TestBtnShadow;
    t[clBtnHighlight & 0xFF] = TestBtnHighlight;
    t[cl3DDkShadow & 0xFF] = Test3DDkShadow;
    t[cl3DLight & 0xFF] = Test3DLight;
    t[clWindow & 0xFF] = TestWindow;
    return t;
}

/// A palette in a shown top-level window, theming off, fixed system colors.
class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        IEGlobalSettings().SetEnableTheming(false);
        SetSysColors(testSysColors());
        fWindow.resize(900, 700);
        fWindow.show();
        fPalette = new TestPalette(&fWindow);
        fPalette->show();
    }
    void TearDown() override {
        delete fPalette;
        IEGlobalSettings().SetEnableTheming(true);
        SetSysColors(ClassicSysColors());
    }

    /// The application's wheel: 369 × 128 with a thin line, cells of 60.
    void MakeWheel() {
        fPalette->SetBounds(112, 24, 369, 128);
        fPalette->SetCellSize(60);
    }
    /// The application's shades: 688 × 68 without a frame, cells of 60.
    void MakeShades() {
        fPalette->SetBorderStyle(bsNone);
        fPalette->SetBounds(0, 0, 688, 68);
        fPalette->SetCellSize(60);
    }
    /// A frameless grid of 60-pixel cells, six to a row, holding Count
    /// distinct colors: widget and client coordinates agree.
    void MakeGrid(int Count) {
        fPalette->SetBorderStyle(bsNone);
        fPalette->SetBounds(50, 50, 366, 126);
        fPalette->SetCellSize(60);
        Fill(Count);
    }
    /// Replaces the colors with Count distinct plain colors and lays them out.
    void Fill(int Count) {
        fPalette->Clear();
        for (int i = 0; i < Count; ++i)
            fPalette->AddColor(CellColor(i));
        fPalette->SetCellSize(fPalette->CellSize());
    }
    static TColor CellColor(int I) { return static_cast<TColor>(0x00102030 + I * 0x00010101); }

    QWidget fWindow;
    TestPalette* fPalette{nullptr};
};

/// Records the events of a palette as short names, in order.
struct EventLog {
    std::vector<std::string> Events;
    void Attach(TIEColorPalette& P) {
        P.OnColorsChange = [this](TObject*) { Events.push_back("ColorsChange"); };
        P.OnSelectedColorChange = [this](TObject*) { Events.push_back("SelectedColorChange"); };
    }
    std::vector<std::string> Take() { return std::exchange(Events, {}); }
};
