// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette's Qt interface: each event followed by its signal with the new
// value, in the order of the events, and each other property's signal once
// per real change, through the Q_PROPERTYs as Qt Designer and uic use them.
#define QTEST_QPA_MOUSE_HANDLING
#include "PaletteDriver.h"
#include "PaletteTestSupport.h"
#include "SignalLog.h"
#include <colorwheel/platform/QtColor.h>

#include <QMetaProperty>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Entries = SignalLog::Entries;

// Handlers and Qt signals write into the one fLog, so a test sees their order relative to each
// other and not merely that both came. A handler adds its bare name, while a signal's entry
// carries its arguments in parentheses, so "OnColorsChange" and "colorsChanged()" stay apart.
class PaletteSignals : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        fPalette->OnColorsChange = [this](TObject*) { fLog.add("OnColorsChange"); };
        fPalette->OnSelectedColorChange = [this](TObject*) { fLog.add("OnSelectedColorChange"); };
        fPalette->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            fLog.add("OnMouseUp");
        };
        using P = TIEColorPalette;
        fLog.record(fPalette, &P::colorsChanged, "colorsChanged");
        fLog.record(fPalette, &P::selectedColorChanged, "selectedColorChanged");
        fLog.record(fPalette, &P::cellClicked, "cellClicked");
        fLog.record(fPalette, &P::borderStyleChanged, "borderStyleChanged");
        fLog.record(fPalette, &P::ctl3DChanged, "ctl3DChanged");
        fLog.record(fPalette, &P::cellSizeChanged, "cellSizeChanged");
        fLog.record(fPalette, &P::horzMarginChanged, "horzMarginChanged");
        fLog.record(fPalette, &P::vertMarginChanged, "vertMarginChanged");
        fLog.record(fPalette, &P::cellStyleChanged, "cellStyleChanged");
        fLog.record(fPalette, &P::transparentCellStyleChanged, "transparentCellStyleChanged");
        fLog.record(fPalette, &P::selectableChanged, "selectableChanged");
        fLog.record(fPalette, &P::hintFormatChanged, "hintFormatChanged");
        fLog.record(fPalette, &P::rightClickSelectionChanged, "rightClickSelectionChanged");
        fLog.record(fPalette, &P::minColorsChanged, "minColorsChanged");
        fLog.record(fPalette, &P::maxColorsChanged, "maxColorsChanged");
        fLog.record(fPalette, &P::sortMethodChanged, "sortMethodChanged");
        fLog.record(fPalette, &P::sortOrderChanged, "sortOrderChanged");
        fLog.record(fPalette, &P::defaultColorsChanged, "defaultColorsChanged");
        fLog.record(fPalette, &P::focusFrameChanged, "focusFrameChanged");
    }

    SignalLog fLog;
};

// Three plain colors and their names as QColor gives them.
const TIEArrayOfTRGB Three{MakeRGB(255, 0, 0), MakeRGB(0, 255, 0), MakeRGB(0, 0, 255)};
// The text of entries 0 and 1 of Three as it stands in the log. Blue has no constant because no
// expected entry selects it.
const std::string Red = "#ff0000";
const std::string Green = "#00ff00";

// One row of the table below. What prepare raises is thrown away; what run raises must equal
// expected in content, number and order.
struct Operation {
    const char* name;
    std::function<void(TIEColorPalette&)> prepare;
    std::function<void(TIEColorPalette&)> run;
    Entries expected;
};

// Empty on purpose: the loop has switched the default palette on before it calls prepare, so there
// is nothing left to do.
void onDefault(TIEColorPalette&) {}
// Serves as prepare and as run. Run on the default palette it also switches that off, which is why
// the two assignment rows expect different entries.
void onThree(TIEColorPalette& p) {
    p.AssignPalette(Three, false);
}

// Each row checks a whole sequence, so an extra signal fails it just as a missing or misplaced one
// does.
TEST_F(PaletteSignals, EachEventIsFollowedByItsSignalWithTheNewValue) {
    const Entries colors{"OnColorsChange", "colorsChanged()"};
    // The signal reports a missing selection as an invalid QColor, which the log writes as
    // "invalid".
    const Entries noSelection{"OnSelectedColorChange", "selectedColorChanged(invalid)"};
    const auto join = [](std::initializer_list<Entries> parts) {
        Entries all;
        for (const Entries& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Operation operations[] = {
        {"Clear", onThree, [](TIEColorPalette& p) { p.Clear(); }, colors},
        {"Clear of the default palette switches it off", onDefault,
         [](TIEColorPalette& p) { p.Clear(); }, join({colors, {"defaultColorsChanged(false)"}})},
        {"assignment", onThree, onThree, join({colors, noSelection})},
        {"assignment onto the default palette clears it first", onDefault, onThree,
         join({colors, {"defaultColorsChanged(false)"}, colors, noSelection})},
        {"Palette write", onThree, [](TIEColorPalette& p) { p.SetPalette(Three); },
         join({colors, noSelection})},
        {"Colors lines through the Q_PROPERTY", onThree,
         [](TIEColorPalette& p) {
             // Goes through the meta-object by property name and a string list, as generated form
             // code does, and must raise the same entries as the SetPalette row.
             p.setProperty("colors", QStringList{"clRed", "clLime"});
         },
         join({colors, noSelection})},
        {"DefaultColors on", onThree, [](TIEColorPalette& p) { p.SetDefaultColors(true); },
         join({colors, noSelection, {"defaultColorsChanged(true)"}})},
        {"ColorCount while the default palette is on", onDefault,
         [](TIEColorPalette& p) { p.SetColorCount(12); }, join({colors, noSelection})},
        {"AddColor and ExchangeColors raise nothing",
         onThree,
         [](TIEColorPalette& p) {
             // The order matters: Three fills indexes 0 to 2, and index 3 exists only once this
             // color has been added.
             p.AddColor(clRed);
             p.ExchangeColors(0, 3);
         },
         {}},
        {"SelectedIndex, every time",
         onThree,
         [](TIEColorPalette& p) {
             // The selection is reported on each write, even of the index already selected. Two
             // writes of 1 give two pairs of entries, both with green; the plain properties stay
             // silent in that case.
             p.SetSelectedIndex(1);
             p.SetSelectedIndex(1);
         },
         {"OnSelectedColorChange", "selectedColorChanged(" + Green + ")", "OnSelectedColorChange",
          "selectedColorChanged(" + Green + ")"}},
        {"SelectedColor of a color not in the list", onThree,
         [](TIEColorPalette& p) { p.setSelectedColor(QColor(Qt::magenta)); }, noSelection},
        {"sorting keeps the selected color and reports it",
         [](TIEColorPalette& p) {
             // Red is selected here and not in run, so that the entries of the selection itself
             // are dropped. Wherever the sort moves red, the report must still name #ff0000, and
             // it comes before sortMethodChanged.
             onThree(p);
             p.SetSelectedIndex(0);
         },
         [](TIEColorPalette& p) { p.SetSortMethod(iesmHSVHue); },
         {"OnSelectedColorChange", "selectedColorChanged(" + Red + ")",
          "sortMethodChanged(SortByHsvHue)"}},
        {"the sort step reports first inside an assignment",
         [](TIEColorPalette& p) { p.SetSortMethod(iesmBlue); }, onThree,
         join({colors, {"defaultColorsChanged(false)"}, noSelection, colors, noSelection})},
        {"limits run the pipeline without events",
         onThree,
         [](TIEColorPalette& p) {
             // The minimum goes first. Written after a maximum of 4, the 5 would be stored and
             // signalled as 4, as AdjustedWritesSignalTheStoredValue shows with 10. Lowering the
             // maximum below the minimum adds no minColorsChanged entry.
             p.SetMinColors(5);
             p.SetMaxColors(4);
         },
         {"minColorsChanged(5)", "maxColorsChanged(4)"}},
    };
    // All rows share one palette, so sort method, limits and default colors are put back before
    // each. Otherwise the iesmBlue of the sort step row, for one, would still be in force in the
    // limits row.
    for (const Operation& operation : operations) {
        fPalette->SetSortMethod(iesmNone);
        fPalette->SetMinColors(0);
        fPalette->SetMaxColors(0);
        fPalette->SetDefaultColors(true);
        operation.prepare(*fPalette);
        // take() hands out the entries and empties the log, so nothing from the reset or from
        // prepare reaches the comparison.
        fLog.take();
        operation.run(*fPalette);
        EXPECT_EQ(fLog.take(), operation.expected) << operation.name;
    }
}

// The cases run on one palette and add up. Each value must differ from what the palette holds when
// its turn comes, or the count would be 0. The properties colors, selectedColor and sortMethod are
// left to the operations table above.
TEST_F(PaletteSignals, EachPropertySignalsOncePerRealChangeWithTheNewValue) {
    struct Case {
        const char* property;
        QVariant value;
        std::string signal;
    };
    const Case cases[] = {
        {"borderStyle", QVariant::fromValue(ColorWheel::NoBorder), "borderStyleChanged(NoBorder)"},
        {"ctl3D", true, "ctl3DChanged(true)"},
        {"cellSize", 30, "cellSizeChanged(30)"},
        {"horzMargin", -1, "horzMarginChanged(-1)"},
        {"vertMargin", 7, "vertMarginChanged(7)"},
        {"cellStyle", QVariant::fromValue(ColorWheel::FlatGridCells),
         "cellStyleChanged(FlatGridCells)"},
        {"transparentCellStyle", QVariant::fromValue(ColorWheel::CrossMarker),
         "transparentCellStyleChanged(CrossMarker)"},
        {"selectable", false, "selectableChanged(false)"},
        {"hintFormat", QStringLiteral("%HTML%"), "hintFormatChanged(\"%HTML%\")"},
        {"rightClickSelection", true, "rightClickSelectionChanged(true)"},
        {"minColors", 2, "minColorsChanged(2)"},
        {"maxColors", 100, "maxColorsChanged(100)"},
        {"sortOrder", QVariant::fromValue(ColorWheel::DescendingOrder),
         "sortOrderChanged(DescendingOrder)"},
        {"defaultColors", false, "defaultColorsChanged(false)"},
        {"focusFrame", true, "focusFrameChanged(true)"},
    };
    for (const Case& c : cases) {
        fLog.take();
        ASSERT_TRUE(fPalette->setProperty(c.property, c.value)) << c.property;
        EXPECT_EQ(fPalette->property(c.property), c.value) << c.property;
        const Entries entries = fLog.take();
        // Counts the property's own signal only, so a write may raise other entries beside it.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), c.signal), 1) << c.property;
        // The same value again must raise nothing at all, hence the comparison with an empty log.
        fPalette->setProperty(c.property, c.value);
        EXPECT_EQ(fLog.take(), Entries{}) << c.property << " written again";
    }
}

TEST_F(PaletteSignals, AdjustedWritesSignalTheStoredValue) {
    fPalette->SetCellSize(2);
    EXPECT_EQ(fLog.take(), Entries{}) << "an ignored cell size";
    fPalette->SetMaxColors(4);
    // The maximum of 4 caps this 10, so the signal carries 4. The -3 below is likewise stored and
    // signalled as 0.
    fPalette->SetMinColors(10);
    fPalette->SetMaxColors(-3);
    EXPECT_EQ(fLog.take(),
              (Entries{"maxColorsChanged(4)", "minColorsChanged(4)", "maxColorsChanged(0)"}));
}

TEST_F(PaletteSignals, EveryPublishedPropertyIsANotifyingQtProperty) {
    const QMetaObject& meta = TIEColorPalette::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset() leaves out what QWidget and the other base classes declare.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        names << QString::fromLatin1(property.name());
        EXPECT_TRUE(property.isWritable()) << property.name();
        EXPECT_TRUE(property.isDesignable()) << property.name();
        EXPECT_TRUE(property.hasNotifySignal()) << property.name();
        // Built-in types have ids below QMetaType::User. Enums are registered above it, so they
        // are let through by isEnumType().
        EXPECT_TRUE(property.isEnumType() || property.metaType().id() < QMetaType::User)
            << property.name() << " has a type Designer cannot edit";
    }
    // Sorted so that the order of declaration does not matter. A property added, removed or
    // renamed must be changed in this list too.
    names.sort();
    EXPECT_EQ(names,
              (QStringList{"borderStyle", "cellSize", "cellStyle", "colors", "ctl3D",
                           "defaultColors", "focusFrame", "hintFormat", "horzMargin", "maxColors",
                           "minColors", "rightClickSelection", "selectable", "selectedColor",
                           "sortMethod", "sortOrder", "transparentCellStyle", "vertMargin"}));
    EXPECT_STREQ(meta.userProperty().name(), "selectedColor");
}

class PaletteClickSignals : public PaletteSignals {
protected:
    // Cell 2 is the starting selection, from which the key test counts. The window must be exposed
    // before mouse events are sent, and the last take() drops what the setup itself raised.
    void SetUp() override {
        PaletteSignals::SetUp();
        MakeGrid(12);
        fPalette->SetSelectedIndex(2);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fWindow));
        fPalette->OnCellClick = [this](TObject*, TMouseButton, TShiftState, int index, TColor,
                                       bool& allow) {
            fLog.add("OnCellClick " + std::to_string(index));
            // The handler reads fVeto at each click, so a test can switch it between two clicks.
            if (fVeto) allow = false;
        };
        fLog.take();
    }
    std::string name(int index) const { return ToQColor(CellColor(index)).name().toStdString(); }
    bool fVeto{false};
};

// The cell is reported before the mouse-up event and the selection after it. A veto cuts off only
// the selection: cellClicked and OnMouseUp still come.
TEST_F(PaletteClickSignals, ClickSignalsTheCellThenTheNewSelection) {
    clickCell(*fPalette, 5);
    EXPECT_EQ(fLog.take(),
              (Entries{"OnCellClick 5", "cellClicked(5, " + name(5) + ", LeftButton)", "OnMouseUp",
                       "OnSelectedColorChange", "selectedColorChanged(" + name(5) + ")"}));
    fVeto = true;
    clickCell(*fPalette, 7);
    EXPECT_EQ(fLog.take(), (Entries{"OnCellClick 7", "cellClicked(7, " + name(7) + ", LeftButton)",
                                    "OnMouseUp"}))
        << "a vetoed click changes no selection";
}

TEST_F(PaletteClickSignals, ASignalAloneHearsTheClick) {
    // cellClicked must not depend on a handler being set. The right and middle clicks that follow
    // leave the selection alone.
    fPalette->OnCellClick = nullptr;
    clickCell(*fPalette, 7, Qt::RightButton);
    clickCell(*fPalette, 8, Qt::MiddleButton);
    EXPECT_EQ(fLog.take(), (Entries{"cellClicked(7, " + name(7) + ", RightButton)", "OnMouseUp",
                                    "cellClicked(8, " + name(8) + ", MiddleButton)", "OnMouseUp"}));
    // A point outside the cells gives index -1 and an invalid color, and the left click there
    // clears the selection.
    QTest::mouseClick(fPalette, Qt::LeftButton, {}, QPoint(10, 124));
    EXPECT_EQ(fLog.take(), (Entries{"cellClicked(-1, invalid, LeftButton)", "OnMouseUp",
                                    "OnSelectedColorChange", "selectedColorChanged(invalid)"}))
        << "below the last row";
}

TEST_F(PaletteClickSignals, KeysSignalTheSelectionOncePerKey) {
    fPalette->setFocus();
    // Right moves the selection from cell 2 to 3. Return then selects cell 3 again, which is
    // reported once more although the color is the same.
    QTest::keyClick(fPalette, Qt::Key_Right);
    QTest::keyClick(fPalette, Qt::Key_Return);
    EXPECT_EQ(fLog.take(),
              (Entries{"OnSelectedColorChange", "selectedColorChanged(" + name(3) + ")",
                       "OnSelectedColorChange", "selectedColorChanged(" + name(3) + ")"}));
}

} // namespace
