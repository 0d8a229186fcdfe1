// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Building and arranging a palette in the palette window: the scheme
// window's colors, drops from anywhere, cells dragged out and moved inside,
// deleting and renaming, the control's sort, generated runs and nearest
// color, undo and redo of every change, and using a cell: as the base
// color, copied, and in the hint and the status line.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/ModalAnswer.h"
#include "tests/app/PaletteWindowTest.h"
#include <colorwheel/app/ColorMime.h>
#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/app/PaletteDragDrop.h>
#include <colorwheel/app/PaletteImageDialog.h>
#include <colorwheel/app/PaletteRunDialogs.h>
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/app/SchemeHistory.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/ColorCompare.h>
#include <colorwheel/controls/PaletteGenerators.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>

#include <QAction>
#include <QDrag>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <functional>
#include <set>

namespace {

// TColor has red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. Codes shown to the user
// are the other way round: blue reads #0000FF.
const TPaletteEntries ThreeColors{{0x0000FF, "Red"}, {0x00FF00, "Green"}, {0xFF0000, "Blue"}};

// Enter and drop of data on target at widget point at, as Qt delivers a
// drag from elsewhere; whether the drop was taken.
bool dropOn(QWidget& target, QMimeData& data, QPoint at) {
    // Both actions are offered, so the target can choose to move or to copy.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    // Qt sends no drop to a widget that refused the drag on entering, so a refusal ends here.
    if (!enter.isAccepted()) return false;
    // The drop carries the action the target settled on when the drag entered.
    QDropEvent drop(QPointF(at), enter.dropAction(), &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// Presses on a cell of Palette and moves past the drag distance: a drag
// starts, and Drop gets it in place of the desktop's drag and drop.
void dragCell(TIEColorPalette& Palette, int Index, std::function<void(QDrag&)> Drop) {
    // The lambda keeps its own copy of Drop and reports a copy as the result of the drag. With it
    // set, no real drag loop runs that would wait for the desktop.
    TPaletteDragSource::TestDrag = [Drop](QDrag& drag) {
        Drop(drag);
        return Qt::CopyAction;
    };
    // The press is needed first, since it marks the cell that the drag will carry.
    const QPoint at = cellCentre(Palette, Index);
    QTest::mousePress(&Palette, Qt::LeftButton, {}, at);
    // Built by hand so that it reports the left button as held during the move; a move with no
    // button down would be plain hovering. 20 pixels sideways is past Qt's usual start distance.
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(20, 0)),
                     QPointF(Palette.mapToGlobal(at + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // The drag runs inside this call. If none starts, Drop is not called, which is why some tests
    // set a flag in it.
    QApplication::sendEvent(&Palette, &move);
    // The hook is static and would otherwise catch drags begun later.
    TPaletteDragSource::TestDrag = nullptr;
}

} // namespace

// The expected list comes from the scheme window's own export colors, so the palette is held to
// their order and names as well as their values.
TEST_F(PaletteWindowTest, AddSchemeAddsEachColorOfTheSchemeOnceWithItsName) {
    const TNamedColors scheme = Actions->SchemeColors(TSchemeColorSet::Export);
    Window->AddScheme();
    // The sizes must agree before the loop reads both lists by index.
    ASSERT_EQ(Colors().size(), scheme.size());
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        EXPECT_EQ(Colors()[i], ColorToRGB(scheme[i].Color)) << i;
        EXPECT_EQ(Names()[i], scheme[i].Name) << i;
    }
    EXPECT_EQ(Names().front(), CellRoleName(0));
    // Again: the palette holds them all, nothing is added and no step recorded.
    Window->AddScheme();
    EXPECT_EQ(Colors().size(), scheme.size());
    // The second call added nothing, so the first is still the only step on the stack.
    EXPECT_EQ(Window->UndoStack().count(), 1);
    // One deleted comes back on its own, after the selected cell.
    Palette().SetSelectedIndex(3);
    Window->DeleteSelected();
    // With cell 0 selected, the one missing color goes in at index 1, not back to its old place 3.
    Palette().SetSelectedIndex(0);
    Window->AddScheme();
    EXPECT_EQ(Colors()[1], ColorToRGB(scheme[3].Color));
}

// The new cell takes the index after the selection and becomes the selected one, so several added
// in a row would follow each other.
TEST_F(PaletteWindowTest, BaseColorGoesInAfterTheSelectedCell) {
    Fill(ThreeColors);
    // The low byte is red, so this color is #996633 in web order. It is none of the three, which
    // makes its place easy to see.
    Form->btnColor->SetSelectedColor(0x336699);
    Palette().SetSelectedIndex(0);
    Window->AddBaseColor();
    EXPECT_EQ(Colors(), (std::vector<TColor>{0x0000FF, 0x336699, 0x00FF00, 0xFF0000}));
    EXPECT_EQ(Names()[1], CellRoleName(0));
    EXPECT_EQ(Palette().SelectedIndex(), 1);
}

// Three kinds of drop: a color with a name, plain text with several colors, and text that is
// refused. Each accepted one is a single undo step.
TEST_F(PaletteWindowTest, ColorsDroppedFromAnywhereGoBeforeTheCellDroppedOn) {
    Fill(ThreeColors);
    std::unique_ptr<QMimeData> named(NewColorMimeData(0x808080, "#808080", "Gray"));
    EXPECT_TRUE(dropOn(Palette(), *named, cellCentre(Palette(), 1)));
    EXPECT_EQ(Colors(), (std::vector<TColor>{0x0000FF, 0x808080, 0x00FF00, 0xFF0000}));
    EXPECT_EQ(Names()[1], "Gray");

    // Text from another program, one color on each line, past the last cell.
    QMimeData text;
    // Empty lines and the spaces around a color are skipped, so these four pieces of text give two
    // colors.
    text.setText(QStringLiteral("#000000\n\n  rgb(255, 255, 255)\n"));
    // The bottom right corner lies past the last cell, so the colors go to the end: four cells
    // before, and the new ones at 4 and 5.
    EXPECT_TRUE(dropOn(Palette(), text, QPoint(Palette().width() - 2, Palette().height() - 2)));
    EXPECT_EQ(Colors().size(), 6u);
    EXPECT_EQ(Colors()[4], clBlack);
    EXPECT_EQ(Colors()[5], clWhite);

    // Text with a line that is no color is refused whole.
    QMimeData junk;
    // The first line alone would be a valid color. It must not be added when a later line fails,
    // or the drop would be half done.
    junk.setText(QStringLiteral("#000000\nhello"));
    EXPECT_FALSE(dropOn(Palette(), junk, cellCentre(Palette(), 0)));
    EXPECT_EQ(Colors().size(), 6u);
    // One step each for Fill, the gray color and the text; the refused drop leaves none.
    EXPECT_EQ(Window->UndoStack().count(), 3);
}

// An empty palette window takes the file itself; a window already in use leaves its palette alone
// and a new window is made.
TEST_F(PaletteWindowTest, DroppedPaletteFilesOpen) {
    const std::string file = Folder.Write("dropped.gpl", "GIMP Palette\n10 20 30 Dropped\n");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    EXPECT_TRUE(dropOn(Palette(), files, QPoint(5, 5)));
    // Into this window, which held nothing yet.
    EXPECT_EQ(Window->FileName(), QString::fromStdString(file));
    EXPECT_EQ(Names(), std::vector<std::string>{"Dropped"});
    // Dropped on the toolbar, the next file gets a window of its own.
    const std::string next = Folder.Write("next.gpl", "GIMP Palette\n1 2 3 Next\n");
    QMimeData more;
    more.setUrls({QUrl::fromLocalFile(QString::fromStdString(next))});
    // The toolbar is a child of the window and not the palette control, so this shows that files
    // are accepted beyond the cells.
    EXPECT_TRUE(dropOn(*Window->findChild<QToolBar*>(), more, QPoint(2, 2)));
    // There must be a second window before the last one is asked for its file name.
    ASSERT_EQ(Palettes->Windows().size(), 2u);
    EXPECT_EQ(Palettes->Windows().back()->FileName(), QString::fromStdString(next));
}

TEST_F(PaletteWindowTest, APictureDroppedOnTheWindowOpensTheImageStep) {
    Fill(ThreeColors);
    // Known by its content, whatever its name says.
    const QString picture = QString::fromStdString(Folder.File("picture.pal"));
    // Saved as PNG under a name ending in .pal: deciding by the name would send it to the palette
    // reader and bring up an error.
    QImage pixels(2, 1, QImage::Format_RGB32);
    pixels.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(pixels.save(picture, "PNG"));
    const QString second = QString::fromStdString(Folder.File("second.png"));
    ASSERT_TRUE(pixels.save(second));
    QMimeData files;
    // Two pictures in one drop, to show that they do not open two dialogs.
    files.setUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(second)});
    EXPECT_TRUE(dropOn(Palette(), files, QPoint(5, 5)));
    // The first picture only; no error, no other window, the palette as it was.
    const QList<TPaletteImageDialog*> dialogs = Window->findChildren<TPaletteImageDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.front()->windowTitle(), QStringLiteral("Colors from picture.pal"));
    EXPECT_EQ(Window->findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(Palettes->Windows().size(), 1u);
    // Opening the dialog changes nothing by itself; the colors come in only when it is accepted.
    EXPECT_EQ(Window->Entries(), ThreeColors);
    // The colors are found in the background, and accepting before they are there would take
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.front()->Colors().empty(); }));
    dialogs.front()->accept();
    // The pixels are red 1, green 2, blue 3, which is 0x030201 as a TColor. It is added at the
    // end, after the palette's own three.
    EXPECT_EQ(Colors().back(), TColor(0x030201));
}

// One drag carries the color, its code as text and its name, so that a target can take whichever
// it understands.
TEST_F(PaletteWindowTest, CellsDragOutWithTheirColorCodeAndNameAndSetTheBaseWhereDropped) {
    Fill(ThreeColors);
    bool dragged = false;
    // The checks are in the callback and would be skipped silently if no drag began; the flag
    // proves that they ran.
    dragCell(Palette(), 1, [&](QDrag& drag) {
        dragged = true;
        const QMimeData& data = *drag.mimeData();
        EXPECT_EQ(ColorOfMimeData(data), std::optional<TColor>(0x00FF00));
        EXPECT_EQ(data.text(), QStringLiteral("#00FF00"));
        EXPECT_EQ(ColorNameOfMimeData(data), "Green");
        // Dropped on the scheme window's color button: the new base color.
        EXPECT_TRUE(dropOn(*Form->btnColor, *drag.mimeData(), QPoint(5, 5)));
    });
    EXPECT_TRUE(dragged);
    EXPECT_EQ(Base(), 0x00FF00);
    // The press that began the drag has ended: the next click selects.
    clickCell(Palette(), 2);
    EXPECT_EQ(Palette().SelectedIndex(), 2);
}

// The same data means a move when it lands in the palette it came from and a copy when it lands in
// another window.
TEST_F(PaletteWindowTest, ACellDraggedInsideThePaletteMovesThere) {
    Fill(ThreeColors);
    dragCell(Palette(), 0, [&](QDrag& drag) {
        EXPECT_TRUE(dropOn(Palette(), *drag.mimeData(), cellCentre(Palette(), 2)));
    });
    // Red ends up at index 2, the cell it was dropped on, and the two behind it move up by one.
    // The name travels with the color and the moved cell stays selected.
    EXPECT_EQ(Colors(), (std::vector<TColor>{0x00FF00, 0xFF0000, 0x0000FF}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Green", "Blue", "Red"}));
    EXPECT_EQ(Palette().SelectedIndex(), 2);
    // A move is one step: taking the cell out and putting it in again must not be undone
    // separately.
    Window->UndoStack().undo();
    EXPECT_EQ(Window->Entries(), ThreeColors);
    // Dropped on another palette window, the cell is copied there.
    TPaletteWindow* other = Palettes->NewWindow();
    // The source still holds all three colors afterwards, although the drag offered a move as
    // well.
    dragCell(Palette(), 2, [&](QDrag& drag) {
        EXPECT_TRUE(dropOn(*other->Palette(), *drag.mimeData(), QPoint(5, 5)));
    });
    EXPECT_EQ(other->Entries(), (TPaletteEntries{{0xFF0000, "Blue"}}));
    EXPECT_EQ(Window->Entries(), ThreeColors);
}

TEST_F(PaletteWindowTest, TheSchemeWindowsCellsDragInWithTheirRolesButNotItsBlankCells) {
    // Cell 6 of the red wheel is cyan, and it arrives with the name of its role in place of a name
    // typed by someone.
    dragCell(*Form->ColorPalette1, 6,
             [&](QDrag& drag) { EXPECT_TRUE(dropOn(Palette(), *drag.mimeData(), QPoint(5, 5))); });
    EXPECT_EQ(Window->Entries(), (TPaletteEntries{{clAqua, "Complementary Color"}}));
    // The name of a shade depends on the wheel cell it belongs to, which is why ShadesCell is part
    // of the expected name below.
    dragCell(*Form->ColorPaletteShades, 0,
             [&](QDrag& drag) { EXPECT_TRUE(dropOn(Palette(), *drag.mimeData(), QPoint(5, 5))); });
    // Before the cell it was dropped on.
    EXPECT_EQ(Names().front(), ShadeName(Form->ShadesCell(), 0));
    // "Triadic Colors" leaves cell 6 blank: it stands for no color.
    PickCombination(4);
    bool dragged = false;
    // The flag stays false only if no drag starts at all; a drag of the button face color would
    // put a color into the palette that the scheme does not have.
    dragCell(*Form->ColorPalette1, 6, [&](QDrag&) { dragged = true; });
    EXPECT_FALSE(dragged);
}

// One table drives the same check over each kind of change. The entries build on each other: each
// starts from the palette the one before left behind, so a new entry has to fit that state.
TEST_F(PaletteWindowTest, EveryChangeIsOneStepThatUndoesAndRedoes) {
    const std::string image = Folder.File("two.png");
    QImage pixels(2, 1, QImage::Format_RGB32);
    pixels.setPixel(0, 0, qRgb(1, 2, 3));
    pixels.setPixel(1, 0, qRgb(4, 5, 6));
    ASSERT_TRUE(pixels.save(QString::fromStdString(image)));
    // The label is printed with a failure, so that it is clear which change of the table broke.
    struct TChange {
        const char* What;
        std::function<void()> Make;
    };
    const TChange changes[] = {
        {"add scheme", [&] { Window->AddScheme(); }},
        {"add base color", [&] { Window->AddBaseColor(); }},
        {"drop",
         [&] {
             std::unique_ptr<QMimeData> data(NewColorMimeData(0x123456, "#563412", "Drop"));
             // By now the palette has enough colors for a cell 1 to drop on.
             dropOn(Palette(), *data, cellCentre(Palette(), 1));
         }},
        {"paste",
         [&] {
             // Two lines on the clipboard still have to make one step, not one for each color.
             SetClipboardText(QStringLiteral("#ABCDEF\n#FEDCBA"));
             Window->Paste();
         }},
        {"delete",
         [&] {
             // Deleting needs a selection, and selecting is not itself a step, or the count below
             // would be off by two.
             Palette().SetSelectedIndex(1);
             Window->DeleteSelected();
         }},
        {"move", [&] { Window->MoveColor(0, 2); }},
        {"rename", [&] { Window->RenameColor(1, "Renamed"); }},
        {"sort", [&] { Window->Sort(iesmHSVHue, iesoDescending); }},
        {"hue run", [&] { Window->AppendHueRun(6, 0, 360, 99, 99); }},
        {"lightness run", [&] { Window->AppendLuminanceRun(clRed, 4, 0, 255); }},
        {"gradient", [&] { Window->AppendGradient(clBlack, clWhite, 5); }},
        {"image colors",
         [&] {
             Window->TakeImageColors({{3, 2, 1}, {6, 5, 4}}, true);
         }},
    };
    Fill(ThreeColors);
    for (const TChange& change : changes) {
        SCOPED_TRACE(change.What);
        const TPaletteEntries before = Window->Entries();
        // Steps are counted against the stack as it stands now, because it keeps growing through
        // the loop.
        const int steps = Window->UndoStack().count();
        change.Make();
        const TPaletteEntries after = Window->Entries();
        // Guards the rest: a change that did nothing would undo and redo correctly without proving
        // anything.
        EXPECT_NE(after, before);
        EXPECT_EQ(Window->UndoStack().count(), steps + 1);
        Window->UndoStack().undo();
        EXPECT_EQ(Window->Entries(), before);
        // Besides being checked, the redo leaves the change in place as the start for the next
        // entry.
        Window->UndoStack().redo();
        EXPECT_EQ(Window->Entries(), after);
    }
}

// After a deletion the selection keeps its index, now on the color that moved up; when the last
// cell goes, it falls back to the one before. Pressing Delete repeatedly therefore empties the
// palette.
TEST_F(PaletteWindowTest, DeleteTakesTheSelectedColorAndSelectsTheNext) {
    Fill(ThreeColors);
    Palette().SetSelectedIndex(1);
    QTest::keyClick(&Palette(), Qt::Key_Delete);
    EXPECT_EQ(Window->Entries(), (TPaletteEntries{ThreeColors[0], ThreeColors[2]}));
    // Index 1 is now blue. The next two presses delete blue and then red.
    EXPECT_EQ(Palette().SelectedIndex(), 1);
    QTest::keyClick(&Palette(), Qt::Key_Delete);
    QTest::keyClick(&Palette(), Qt::Key_Delete);
    EXPECT_TRUE(Window->Entries().empty());
    // Nothing selected: nothing to delete, no step.
    QTest::keyClick(&Palette(), Qt::Key_Delete);
    // Fill and three deletions make four steps; the fourth press had nothing selected and recorded
    // none.
    EXPECT_EQ(Window->UndoStack().count(), 4);
}

TEST_F(PaletteWindowTest, RenameAsksForOneLineNamedAfterTheColor) {
    Fill(ThreeColors);
    Palette().SetSelectedIndex(2);
    // Set up before the key is pressed, because the dialog blocks in its own event loop and the
    // answer has to come from inside it.
    answerModal<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.labelText(), QStringLiteral("Name of #0000FF:"));
        EXPECT_EQ(dialog.textValue(), QStringLiteral("Blue"));
        // A name takes one line: the line break becomes a space and the spaces at both ends are
        // cut.
        dialog.setTextValue(QStringLiteral("  Deep\nBlue "));
        dialog.accept();
    });
    QTest::keyClick(&Palette(), Qt::Key_F2);
    EXPECT_EQ(Names()[2], "Deep Blue");
}

// Runs every sort key in both orders, with the control's own sort function giving the expected
// colors.
TEST_F(PaletteWindowTest, SortsByEachKeyInBothOrdersAsTheControlSortsAndNamesFollow) {
    TPaletteEntries entries;
    // Pure red comes first and again last, so the sort also has to cope with equal colors.
    const TColor colors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0x808080,
                             0x123456, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x336699, 0x0000FF};
    for (TColor c : colors)
        entries.push_back({c, "#" + std::to_string(entries.size())});
    // Counts through the sort methods by value, so the enumerators from iesmRed to iesmDelphi have
    // to follow each other without a gap.
    for (int method = iesmRed; method <= iesmDelphi; ++method)
        for (TIESortOrder order : {iesoAscending, iesoDescending}) {
            SCOPED_TRACE(::testing::Message() << "method " << method << " order " << int(order));
            // Each round starts from the unsorted list. Otherwise a later key would get a list
            // already in order, and a sort that did nothing might pass.
            Window->SetEntries(entries, -1);
            std::vector<TColor> expected(std::begin(colors), std::end(colors));
            SortColorList(expected, static_cast<TIESortMethod>(method), order);
            Window->Sort(static_cast<TIESortMethod>(method), order);
            EXPECT_EQ(Colors(), expected);
            // Each name is still that of its color; equal colors keep their order.
            for (const TPaletteEntry& e : Window->Entries()) {
                // Drops the # and reads the starting position; the color found there must still be
                // the one that carries this name.
                const std::size_t from = std::stoul(e.Name.substr(1));
                EXPECT_EQ(colors[from], e.Color);
            }
            // The window sorts its entries, and the control is left without a sort of its own.
            // With one set, the cells could stand in another order than the entries they show.
            EXPECT_EQ(Palette().SortMethod(), iesmNone);
        }
}

TEST_F(PaletteWindowTest, SortMenuSortsByItsKeyAscendingOrDescending) {
    Fill(ThreeColors);
    auto* menu = Window->findChild<QMenu*>(QStringLiteral("SortMenu"));
    ASSERT_NE(menu, nullptr);
    // Finds a key by the text a user sees and gives null if there is none, so the first use is
    // checked before triggering.
    const auto action = [menu](const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return static_cast<QAction*>(nullptr);
    };
    QAction* descending = menu->findChild<QAction*>(QStringLiteral("SortDescendingAction"));
    ASSERT_NE(action("HSV Hue"), nullptr);
    // The order is a separate tick that applies to the key chosen next. The hues are 0 for red,
    // 120 for green and 240 for blue, so descending gives blue first.
    descending->setChecked(true);
    action("HSV Hue")->trigger();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Blue", "Green", "Red"}));
    descending->setChecked(false);
    action("HSV Hue")->trigger();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Red", "Green", "Blue"}));
    // 14 keys, the order and a separator.
    EXPECT_EQ(menu->actions().size(), 16);
}

// The window adds what the control's generators make, in their order and without names, after the
// colors already there.
TEST_F(PaletteWindowTest, GeneratedRunsAreTheControlsAppendedAfterTheColors) {
    Fill({{0x102030, "First"}});
    Window->AppendHueRun(12, 0, 360, 99, 99);
    const TIEArrayOfTRGB hues = MakeHuePalette(12, 0, 360, 99, 99);
    ASSERT_EQ(Colors().size(), 13u);
    // The colors are shifted by one because the first cell was there before: 1 + 12 gives the 13
    // asserted above.
    for (std::size_t i = 0; i < hues.size(); ++i)
        EXPECT_EQ(Colors()[i + 1], RGBRecToColor(hues[i])) << i;
    EXPECT_EQ(Names()[0], "First");
    EXPECT_EQ(Names()[1], "");

    Window->SetEntries({}, -1);
    Window->AppendLuminanceRun(clRed, 4, 0, 255);
    // The run goes from light to dark: white, light red, red, dark red. Black is not among the
    // four.
    EXPECT_EQ(Colors(), (std::vector<TColor>{clWhite, 0x8080FF, clRed, 0x000080}));
    Window->SetEntries({}, -1);
    Window->AppendGradient(clBlack, 0x0A0A0A, 3);
    // Both ends are part of the run, so three colors from 0 to 10 in each channel are 0, 5 and 10.
    EXPECT_EQ(Colors(), (std::vector<TColor>{clBlack, 0x050505, 0x0A0A0A}));
}

// The order of the clicks gives the direction: the cell clicked first is the start and the one
// clicked last is the end, even though it stands earlier in the palette.
TEST_F(PaletteWindowTest, GradientRunsBetweenTheTwoCellsSelectedLast) {
    Fill(ThreeColors);
    clickCell(Palette(), 2);
    clickCell(Palette(), 0);
    EXPECT_EQ(Window->GradientEnds(), std::make_pair(TColor(0xFF0000), TColor(0x0000FF)));
    // The dialog must open with these two ends already filled in; only the count is changed here.
    answerModal<TGradientDialog>([](TGradientDialog& dialog) {
        EXPECT_EQ(dialog.From->SelectedColor(), 0xFF0000);
        EXPECT_EQ(dialog.To->SelectedColor(), 0x0000FF);
        dialog.Count->setValue(3);
        dialog.accept();
    });
    // The text includes the & of the menu shortcut, so changing that letter means changing this
    // search.
    for (QAction* a : Window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Gradient...")) a->trigger();
    const TIEArrayOfTRGB expected = MakeGradientPalette(0xFF0000, 0x0000FF, 3);
    ASSERT_EQ(Colors().size(), 6u);
    // The first three cells are the old ones, so the run starts at index 3.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Colors()[3 + i], RGBRecToColor(expected[i]));
}

// Tried once through the method and once through the dialog, with a different cell as the result
// so that the second choice cannot be left over from the first.
TEST_F(PaletteWindowTest, SelectNearestSelectsTheCellNearestToTheColorTyped) {
    Fill(ThreeColors);
    // As a TColor this is red 32, green 224, blue 16, so it is closest to the green cell.
    Window->SelectNearest(0x10E020);
    EXPECT_EQ(Palette().SelectedIndex(), 1);
    answerModal<TNearestColorDialog>([](TNearestColorDialog& dialog) {
        // The channels are typed red first, so 250 is blue and the nearest cell is the last one.
        dialog.Text->setText(QStringLiteral("rgb(10, 20, 250)"));
        dialog.accept();
    });
    QTest::keyClick(Window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Palette().SelectedIndex(), 2);
}

// Both ways set the base color of the scheme window, and both are recorded in that window's
// history, not in the undo stack of the palette.
TEST_F(PaletteWindowTest, DoubleClickOrEnterMakesACellTheBaseColor) {
    Fill(ThreeColors);
    QTest::mouseDClick(&Palette(), Qt::LeftButton, {}, cellCentre(Palette(), 1));
    EXPECT_EQ(Base(), 0x00FF00);
    Palette().SetSelectedIndex(2);
    QTest::keyClick(&Palette(), Qt::Key_Return);
    EXPECT_EQ(Base(), 0xFF0000);
    // Each is a step of the scheme window's own undo.
    Actions->History().UndoStack().undo();
    EXPECT_EQ(Base(), 0x00FF00);
}

TEST_F(PaletteWindowTest, CopyPutsTheSelectedColorInTheChosenFormat) {
    Fill(ThreeColors);
    // The format is shared with the scheme window's actions and is set there.
    Actions->SetCurrentCopyFormat("CSS rgb()");
    Palette().SetSelectedIndex(2);
    QTest::keyClick(Window, Qt::Key_C, Qt::ControlModifier);
    // The clipboard gets the text in the chosen format and the color itself, so that both text
    // fields and color-aware programs can paste it.
    EXPECT_EQ(ClipboardText(), QStringLiteral("rgb(0, 0, 255)"));
    EXPECT_EQ(ClipboardColor(), QColor(0, 0, 255));
}

TEST_F(PaletteWindowTest, HintAndStatusLineShowTheColorsNameAndCodes) {
    Fill(ThreeColors);
    // Moving over cell 0 first makes the next move a real change of cell, and the hint must then
    // be that of cell 1.
    MoveMouse(&Palette(), cellCentre(Palette(), 0));
    MoveMouse(&Palette(), cellCentre(Palette(), 1));
    // Saturation and value end at 99 in these codes, so pure green reads 120, 99, 99.
    EXPECT_EQ(Palette().Hint(), "Green\r\n#00FF00\r\nRGB: 0, 255, 0\r\nHSV: 120, 99, 99");
    Palette().SetSelectedIndex(2);
    const auto label = [this](const char* name) {
        // Finds the labels by object name, which therefore has to stay as it is when the status
        // line is rearranged.
        return Window->statusBar()->findChild<QLabel*>(QLatin1String(name))->text();
    };
    EXPECT_EQ(label("CountLabel"), QStringLiteral("3 colors"));
    EXPECT_EQ(label("ColorLabel"), QStringLiteral("#0000FF (0, 0, 255)  Blue"));
    EXPECT_EQ(label("FileLabel"), QStringLiteral("Not saved yet"));
    const std::string file = Folder.File("status.gpl");
    // Saving has to replace the text for an unsaved palette with the path of the file.
    ASSERT_TRUE(Window->SaveTo(QString::fromStdString(file), TPaletteFormat::Gimp));
    // The test's folder may be too long to show whole.
    EXPECT_TRUE(label("FileLabel").endsWith(QStringLiteral("/status.gpl")));
    // The tooltip carries the full path, since the label itself may show it shortened.
    EXPECT_EQ(Window->statusBar()->findChild<QLabel*>(QStringLiteral("FileLabel"))->toolTip(),
              QString::fromStdString(file));
}

TEST_F(PaletteWindowTest, ALongPathIsShortenedInItsMiddleOnTheStatusLine) {
    // The 120 letters make the path too long for the label in a window of normal width, wherever
    // the test's folder is.
    const QString file =
        QString::fromStdString(Folder.File(std::string(120, 'n') + "-palette-end.gpl"));
    ASSERT_TRUE(Window->SaveTo(file, TPaletteFormat::Gimp));
    auto* label = Window->statusBar()->findChild<QLabel*>(QStringLiteral("FileLabel"));
    // Checks the rules for a shortened path: the start and the file's ending are kept, the text
    // fits half the width of the window, and the tooltip has the whole. It reads the label anew on
    // each call, so it can be used again after resizing.
    const auto shortened = [&] {
        EXPECT_NE(label->text(), file);
        EXPECT_TRUE(label->text().endsWith(QStringLiteral("palette-end.gpl")))
            << label->text().toStdString();
        EXPECT_TRUE(file.startsWith(label->text().left(4)));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), Window->width() / 2);
        EXPECT_EQ(label->toolTip(), file);
    };
    shortened();
    // A wider window shows more of it, and the whole once it fits.
    const int before = label->text().size();
    Window->resize(1000, Window->height());
    shortened();
    EXPECT_GT(label->text().size(), before);
    // Three times the width of the full text makes the label's half of the window larger than the
    // path, so nothing has to be cut.
    Window->resize(label->fontMetrics().horizontalAdvance(file) * 3, Window->height());
    EXPECT_EQ(label->text(), file);
}

TEST_F(PaletteWindowTest, CtrlPShowsThePaletteWindowOrMakesOne) {
    QTest::keyClick(Form.get(), Qt::Key_P, Qt::ControlModifier);
    // The fixture already has a palette window, so the shortcut shows that one and makes no
    // second.
    EXPECT_EQ(Palettes->Windows().size(), 1u);
    EXPECT_TRUE(Window->isVisible());
    Window->close();
    // Delivers the pending deletion, so that the closed window is gone before the shortcut is
    // pressed again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form->activateWindow();
    // Closing the palette window takes the focus elsewhere, and the shortcut works only in an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_P, Qt::ControlModifier);
    // Exactly one window again: the closed one is no longer listed and a new one took its place.
    ASSERT_EQ(Palettes->Windows().size(), 1u);
    EXPECT_TRUE(Palettes->Windows().front()->isVisible());
    // The context menu has it too.
    const std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Palette...")));
}
