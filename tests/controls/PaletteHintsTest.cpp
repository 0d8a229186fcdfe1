// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette's hint text: rebuilt when the mouse moves onto another cell,
// rewritten by OnGetHintText, and shown with the global hide time-out.
#define QTEST_QPA_MOUSE_HANDLING
#include "PaletteDriver.h"
#include "PaletteTestSupport.h"

#include <QtTest>

namespace {
// Value equality lets a whole list of recorded calls be compared in one EXPECT_EQ.
struct HintCall {
    TColor Color;
    int Index;
    std::string Text;
    friend bool operator==(const HintCall&, const HintCall&) = default;
};

/// The frameless 6-column grid of the input tests, with the mouse moved by
/// the palette's own move handler.
class PaletteHints : public PaletteTest {
protected:
    // The recorder stores the text as it arrives and leaves it unchanged, so in tests that keep
    // this handler Hint() still shows the palette's own expansion of the format.
    void SetUp() override {
        PaletteTest::SetUp();
        MakeGrid(10);
        fPalette->OnGetHintText = [this](TObject* sender, TColor color, int index,
                                         std::string& text) {
            EXPECT_EQ(sender, fPalette);
            fCalls.push_back({color, index, text});
        };
    }
    // Calls the move handler directly, so the point has to be in client coordinates and no exposed
    // window is needed.
    void MoveTo(int Index) {
        const TPoint centre = cellCentreInClient(*fPalette, Index);
        fPalette->MouseMove(0, centre.X, centre.Y);
    }
    std::vector<HintCall> fCalls;
};

// A TColor keeps red in the low byte, so clRed, 0x0000FF, becomes "#FF0000 (RGB: 255, 0, 0)". The
// longest result has 28 characters and fits the buffer.
std::string defaultText(TColor c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X (RGB: %d, %d, %d)", c & 0xFF,
                  (c >> 8) & 0xFF, (c >> 16) & 0xFF, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buffer;
}
} // namespace

TEST_F(PaletteHints, MovingOntoAnotherCellRebuildsTheHint) {
    MoveTo(3);
    EXPECT_EQ(fPalette->Hint(), defaultText(CellColor(3)));
    MoveTo(4);
    EXPECT_EQ(fPalette->Hint(), defaultText(CellColor(4)));
    // x = 248 lies in column 4, which spans 243 to 302, so the index stays 4 and the handler must
    // not run a third time.
    fPalette->MouseMove(0, 3 + 60 * 4 + 5, 10);
    EXPECT_EQ(fCalls, (std::vector<HintCall>{{CellColor(3), 3, defaultText(CellColor(3))},
                                             {CellColor(4), 4, defaultText(CellColor(4))}}))
        << "a move within the cell builds nothing";

    // Ten colors fill row 0 and four places of row 1, so place 11 is empty. Going from cell 4 to
    // no cell counts as a change: the handler runs with index -1 and an empty text.
    MoveTo(11);
    EXPECT_EQ(fCalls.back(), (HintCall{clNone, -1, ""})) << "the empty space after the last cell";
    EXPECT_EQ(fPalette->Hint(), "");
    // y = 123 is the first pixel below row 1 (3 + 2 * 60). The index was already -1, so the count
    // of calls stays at three.
    fPalette->MouseMove(0, 3 + 60 * 5 + 30, 123);
    EXPECT_EQ(fCalls.size(), 3u) << "still outside the cells";
}

TEST_F(PaletteHints, HandlerRewritesTheTextAndTheLastCellIsNotRebuilt) {
    // Replaces the recorder from SetUp. The pushed entries are empty because this test needs
    // nothing but their number.
    fPalette->OnGetHintText = [this](TObject*, TColor, int index, std::string& text) {
        text = "Role " + std::to_string(index) + "\r\n" + text;
        fCalls.push_back({});
    };
    MoveTo(1);
    EXPECT_EQ(fPalette->Hint(), "Role 1\r\n" + defaultText(CellColor(1)));
    // If leaving or entering reset the remembered index, the second move onto cell 1 would call
    // the handler again and the count would be 2.
    fPalette->CMMouseLeave();
    fPalette->CMMouseEnter();
    MoveTo(1);
    EXPECT_EQ(fCalls.size(), 1u) << "leaving does not forget the last described cell";
}

TEST_F(PaletteHints, SameTextKeepsTheHint) {
    fPalette->Clear();
    fPalette->AddColor(clRed);
    fPalette->AddColor(clRed);
    fPalette->SetCellSize(60);
    MoveTo(0);
    fPalette->SetHint("kept");
    // Cell 1 is a new index, so the text is built again, but it comes out equal to the hint that
    // is already set.
    fPalette->OnGetHintText = [](TObject*, TColor, int, std::string& text) { text = "kept"; };
    MoveTo(1);
    EXPECT_EQ(fPalette->Hint(), "kept");
}

TEST_F(PaletteHints, EmptyFormatOrShowHintOffTurnsHintsOff) {
    fPalette->SetHint("owner's");
    // An empty format alone is enough to keep the handler from being called and the owner's hint
    // from being replaced.
    fPalette->SetHintFormat("");
    MoveTo(2);
    // Now the format is usable and ShowHint is the switch that blocks, so each of the two
    // conditions is tested by itself.
    fPalette->SetHintFormat("%INDEX%");
    fPalette->SetShowHint(false);
    MoveTo(3);
    EXPECT_TRUE(fCalls.empty());
    EXPECT_EQ(fPalette->Hint(), "owner's");
    fPalette->SetShowHint(true);
    // With both conditions met the hint is built again, and "%INDEX%" on cell 4 gives "4".
    MoveTo(4);
    EXPECT_EQ(fPalette->Hint(), "4");
}

TEST_F(PaletteHints, RealMouseMovesUpdateTheHint) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fWindow));
    // This move travels through Qt's event delivery, so it takes widget coordinates and needs the
    // exposed window awaited above.
    QTest::mouseMove(fPalette, cellCentre(*fPalette, 2));
    EXPECT_EQ(fPalette->IndexUnderCursor(), 2);
    EXPECT_EQ(fPalette->ColorUnderCursor(), CellColor(2));
    EXPECT_EQ(fPalette->Hint(), defaultText(CellColor(2)));
}

namespace {
struct ExpansionCase {
    const char* Name;
    const char* Format;
    TColor Color;
    const char* Text;
};
// 0x000081FF has red 255, green 129 and blue 0, so its hue is 60 * 129 / 255 = 30.35, shown as 30.
// For clTransparent the HTML field reads "Alpha" and the red field "-". The last row shows that a
// placeholder is replaced wherever it occurs and that its case matters.
const ExpansionCase ExpansionCases[] = {
    {"DefaultFormat", "%HTML% (RGB: %RGB_R%, %RGB_G%, %RGB_B%)", clRed, "#FF0000 (RGB: 255, 0, 0)"},
    {"WindowFormat",
     "%HTML% (R: %RGB_R%, G: %RGB_G%, B: %RGB_B%)\r\nHSV-Hue: %HSV_H%\r\nHSV-Saturation: %HSV_S%",
     0x000081FF, "#FF8100 (R: 255, G: 129, B: 0)\r\nHSV-Hue: 30\r\nHSV-Saturation: 99"},
    {"Transparent", "%HTML% %RGB_R% %DELPHI%", clTransparent, "Alpha - clTransparent"},
    {"IndexTwiceAndLowerCase", "%INDEX%/%INDEX% %html%", clRed, "0/0 %html%"},
};
class PaletteHintExpansion : public PaletteHints,
                             public ::testing::WithParamInterface<ExpansionCase> {};
} // namespace

TEST_P(PaletteHintExpansion, CellHintUsesTheFormat) {
    const ExpansionCase& c = GetParam();
    fPalette->Clear();
    fPalette->AddColor(c.Color);
    fPalette->SetCellSize(60);
    fPalette->SetHintFormat(c.Format);
    MoveTo(0);
    EXPECT_EQ(fPalette->Hint(), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Formats, PaletteHintExpansion, ::testing::ValuesIn(ExpansionCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PaletteHints, HintShowTakesTheGlobalHideTimeout) {
    // Starts from a fresh THintInfo on each call, so a -1 in the result means that CMHintShow did
    // not write the field.
    const auto timeoutShown = [this] {
        THintInfo info;
        fPalette->CMHintShow(info);
        return info.HideTimeout;
    };
    EXPECT_EQ(timeoutShown(), 10000);
    IEGlobalSettings().SetCustomHintTimeout(2500);
    EXPECT_EQ(timeoutShown(), 2500);
    // The settings object outlives this test, so the value the first check relies on is put back
    // for whatever runs next in the process.
    IEGlobalSettings().SetCustomHintTimeout(10000);
    fPalette->SetHintFormat("");
    EXPECT_EQ(timeoutShown(), -1) << "left untouched";
    fPalette->SetHintFormat("%HTML%");
    fPalette->SetShowHint(false);
    EXPECT_EQ(timeoutShown(), -1);
}
