// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The palette window's files: every format opened by its content or its
// name, saved in every written format and read back, the errors of both,
// the title with its modified mark, the question before a changed palette
// closes, the recent files, and the palettes kept when a session ends.
#include "tests/FileBytes.h"
#include "tests/ModalAnswer.h"
#include "tests/app/PaletteWindowTest.h"
#include <colorwheel/app/PaletteFileFormats.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/iexColorPalette.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>

namespace {

// Drives the palette window with real files in a test folder: opening, saving, closing, the recent
// list and the hand-over at the end of a session. The open cases hold the same three colors in
// different encodings, so one loop can compare them all with the constants here. The tests start
// from the fixture's empty Window and its Palettes. An answer to a modal dialog is set up before
// the call that opens the dialog, as that call returns only once it is answered. After a close,
// posted deletions are sent by hand, since no event loop runs between the steps.
const TNamedSwatches Swatches{{{0, 0, 255}, {255, 128, 0}, {3, 2, 1}}, {"Red", "Sky", "Ink"}};
// The swatches as TColor, which keeps red in the lowest byte. The second one, blue 255, green 128,
// red 0, is therefore 0xFF8000 here, while the text files spell it 0 128 255.
const std::vector<TColor> SwatchColors{0x0000FF, 0xFF8000, 0x030201};
const std::vector<std::string> SwatchNames{"Red", "Sky", "Ink"};

// An Adobe Color Table of 256 entries that begins with the three colors.
std::string actTable() {
    // 256 entries of three bytes make 768. The entries after the first three stay zero, which is
    // black.
    std::string table(768, '\0');
    // The table stores red first, the reverse of the order in Swatches, so the bytes 0, 128, 255
    // must come back as 0xFF8000.
    const unsigned char rgb[] = {255, 0, 0, 0, 128, 255, 1, 2, 3};
    std::copy(std::begin(rgb), std::end(rgb), table.begin());
    return table;
}

// One file to open and what must come out of it. With Named false the entries must have empty
// names, not missing ones. Count must be at least three, since the test compares the first three
// entries in each case.
struct TOpenCase {
    const char* File;
    std::string Bytes;
    TPaletteFormat Format;
    bool Named;
    std::size_t Count;
};

const std::vector<TOpenCase>& openCases() {
    static const std::string gimp =
        "GIMP Palette\nName: Test\n#\n255   0   0\tRed\n  0 128 255\tSky\n  1   2   3\tInk\n";
    static const std::string jasc = "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 255\r\n1 2 3\r\n";
    // Several contents appear a second time under a name that does not fit, such as a GIMP palette
    // called .pal, so content has to win over the extension. The .pal ending alone stands for
    // three formats here. In counted.act four bytes follow the 768: 0 and 3 are the big-endian
    // count, so 3 colors are expected instead of 256. The length 4 is passed because the literal
    // starts with a zero byte, where a plain conversion would stop.
    static const std::vector<TOpenCase> cases{
        {"colors.pal", jasc, TPaletteFormat::JascPal, false, 3},
        {"lines.txt", "255 0 0\n0 128 255\n1 2 3\n", TPaletteFormat::JascPal, false, 3},
        {"colors.gpl", gimp, TPaletteFormat::Gimp, true, 3},
        {"gimp-named.pal", gimp, TPaletteFormat::Gimp, true, 3},
        {"colors.aco", AcoBytes(Swatches), TPaletteFormat::Aco, true, 3},
        {"swatches.bin", AcoBytes(Swatches), TPaletteFormat::Aco, true, 3},
        {"colors.ase", AseBytes(Swatches), TPaletteFormat::Ase, true, 3},
        {"exchange.dat", AseBytes(Swatches), TPaletteFormat::Ase, true, 3},
        {"table.act", actTable(), TPaletteFormat::Act, false, 256},
        {"raw.pal", actTable(), TPaletteFormat::Act, false, 256},
        {"counted.act", actTable() + std::string("\0\3\xFF\xFF", 4), TPaletteFormat::Act, false, 3},
    };
    return cases;
}

QString qName(const std::string& file) {
    return QString::fromStdString(file);
}

} // namespace

TEST_F(PaletteWindowTest, OpensEveryFormatByItsContentOrItsName) {
    for (const TOpenCase& c : openCases()) {
        SCOPED_TRACE(c.File);
        const std::string file = Folder.Write(c.File, c.Bytes);
        // Detection is checked apart from opening, so a failure shows which of the two went wrong.
        EXPECT_EQ(DetectPaletteFormat(file), c.Format);
        TPaletteWindow* opened = Palettes->Open(qName(file));
        ASSERT_NE(opened, nullptr) << Palettes->LastError().toStdString();
        const TPaletteEntries entries = opened->Entries();
        ASSERT_EQ(entries.size(), c.Count);
        // Only the three known colors are compared; in the full color tables 253 black entries
        // follow.
        for (std::size_t i = 0; i < SwatchColors.size(); ++i) {
            EXPECT_EQ(entries[i].Color, SwatchColors[i]) << i;
            EXPECT_EQ(entries[i].Name, c.Named ? SwatchNames[i] : std::string()) << i;
        }
        EXPECT_EQ(opened->FileName(), qName(file));
        // Qt keeps the [*] placeholder in the string that windowTitle() returns and replaces it
        // only on display, so the expected title contains it whether or not the palette is
        // modified.
        EXPECT_EQ(opened->windowTitle(),
                  QStringLiteral("%1[*] \u2013 Palette").arg(QString::fromLatin1(c.File)));
        EXPECT_FALSE(opened->isWindowModified());
        // A window of its own beside the empty one.
        EXPECT_EQ(Palettes->Windows().size(), 2u);
        // The closed window must be gone before the next case, which again expects exactly two
        // windows. Its deletion is only posted by the close, so it is sent explicitly.
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PaletteWindowTest, AFileOpensIntoAnEmptyWindowAndOnceOnly) {
    const std::string file = Folder.Write("one.gpl", "GIMP Palette\n1 2 3 one\n");
    // The empty window passed in takes the file itself. The second call names no window and still
    // returns this one, because the file is already open in it.
    EXPECT_EQ(Palettes->Open(qName(file), Window), Window);
    EXPECT_EQ(Palettes->Open(qName(file)), Window);
    EXPECT_EQ(Palettes->Windows().size(), 1u);
    EXPECT_EQ(Names(), std::vector<std::string>{"one"});
    // A window that holds a palette is kept; the next file gets a window.
    const std::string other = Folder.Write("two.gpl", "GIMP Palette\n4 5 6 two\n");
    TPaletteWindow* second = Palettes->Open(qName(other), Window);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, Window);
    EXPECT_EQ(Palettes->Windows().size(), 2u);
}

TEST_F(PaletteWindowTest, SavesAsEveryWrittenFormatAndReadsTheColorsAndNamesBack) {
    // The third color has no name, to exercise the fallback. As red is the low byte, 0x010203 is
    // red 3, green 2, blue 1, which a GIMP palette writes as the name #030201.
    Fill({{0x0000FF, "Red"}, {0xFF8000, "Sky"}, {0x010203, ""}});
    for (const TPaletteFormatInfo& format : PaletteFormats()) {
        if (!format.Writable) continue;
        SCOPED_TRACE(format.Name);
        const std::string file = Folder.File(std::string("saved") + format.Extension);
        // The same window is saved again in each round, so its file name and format must follow
        // the latest save.
        ASSERT_TRUE(Window->SaveTo(qName(file), format.Format))
            << Window->LastError().toStdString();
        EXPECT_FALSE(Window->isWindowModified());
        EXPECT_EQ(Window->FileName(), qName(file));
        EXPECT_EQ(Window->Format(), format.Format);
        EXPECT_EQ(DetectPaletteFormat(file), format.Format);

        // Reads the file without a window, so that an error in writing cannot hide behind the
        // window's own state.
        const TPaletteContents read = ReadPaletteFile(file, format.Format);
        ASSERT_EQ(read.Colors.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(RGBRecToColor(read.Colors[i]), Colors()[i]);
        // A GIMP palette without a name of its own is named after its file.
        if (format.Format == TPaletteFormat::Gimp) {
            EXPECT_EQ(read.Name, "saved");
        }
        if (format.KeepsNames) {
            // At least two rather than exactly three, so the check does not depend on whether the
            // reader lists an entry for the unnamed color.
            ASSERT_GE(read.ColorNames.size(), 2u);
            EXPECT_EQ(read.ColorNames[0], "Red");
            EXPECT_EQ(read.ColorNames[1], "Sky");
        } else {
            EXPECT_TRUE(read.ColorNames.empty());
        }
        // Opened again in a window of its own: the same colors, and the
        // names where the format keeps them.
        TPaletteEntries expected = Window->Entries();
        if (!format.KeepsNames)
            for (TPaletteEntry& e : expected)
                e.Name.clear();
        // GIMP palettes name every color; one without a name gets its code.
        if (format.Format == TPaletteFormat::Gimp) expected[2].Name = "#030201";
        // Made directly, because Palettes->Open would hand back Window, which already has this
        // file open. The pointer deletes it at the end of the round.
        const std::unique_ptr<TPaletteWindow> reopened(new TPaletteWindow(*Palettes));
        ASSERT_TRUE(reopened->Open(qName(file))) << reopened->LastError().toStdString();
        EXPECT_EQ(reopened->Entries(), expected);
        EXPECT_EQ(reopened->Format(), format.Format);
        EXPECT_FALSE(reopened->isWindowModified());
    }
}

TEST_F(PaletteWindowTest, UnreadableFilesAreRefusedWithTheirReasonAndChangeNothing) {
    Fill({{0x0000FF, "Red"}});
    struct TBadCase {
        const char* File;
        std::string Bytes;
        std::string Reason;
    };
    // The first 16 bytes are the RIFF tag, four size bytes and "PAL data". The length is explicit
    // because the size contains zero bytes.
    const std::string riff = std::string("RIFF\x20\0\0\0PAL data", 16) + std::string(20, '\0');
    // Empty Bytes means that the file is never written, which gives the "not found" case. Each
    // Reason is only the start of the message, since some messages go on after it. In bad.gpl the
    // last line has two components instead of three; short.aco announces five colors and ends
    // within the first.
    const TBadCase cases[] = {
        {"missing.gpl", "", "File not found: "},
        {"riff.pal", riff, "Not a palette file this program reads: "},
        {"junk.pal", std::string("\x01\x02\0\0junk", 8), "Not a palette file this program reads: "},
        {"bad.gpl", "GIMP Palette\n1 2 3\n1 2\n", "Invalid content within GIMP palette file"},
        {"short.aco", bigEndianWords({1, 5, 0, 0xFFFF}), "Read beyond end of file"},
    };
    for (const TBadCase& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string file =
            c.Bytes.empty() ? Folder.File(c.File) : Folder.Write(c.File, c.Bytes);
        EXPECT_EQ(Palettes->Open(qName(file), Window), nullptr);
        EXPECT_TRUE(Palettes->LastError().startsWith(qName(c.Reason)))
            << Palettes->LastError().toStdString();
        auto* box = Window->findChild<QMessageBox*>(QStringLiteral("PaletteErrorBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->informativeText(), Palettes->LastError());
        // Removed so that findChild in the next round finds that round's box and not this one.
        delete box;
        EXPECT_EQ(Colors(), std::vector<TColor>{0x0000FF});
        EXPECT_EQ(Palettes->Windows().size(), 1u);
    }
    // A file that could not be opened must not enter the recent list.
    EXPECT_TRUE(Palettes->RecentFiles().isEmpty());
}

TEST_F(PaletteWindowTest, FailedSaveKeepsThePaletteUnsavedAndSaysWhy) {
    Fill({{0x0000FF, "Red"}});
    // A folder that already has the target's name makes the write fail without relying on file
    // permissions.
    const std::string folder = Folder.File("a-folder.gpl");
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(Window->SaveTo(qName(folder), TPaletteFormat::Gimp));
    EXPECT_FALSE(Window->LastError().isEmpty());
    EXPECT_NE(Window->findChild<QMessageBox*>(QStringLiteral("PaletteErrorBox")), nullptr);
    EXPECT_TRUE(Window->isWindowModified());
    EXPECT_TRUE(Window->FileName().isEmpty());
    // A format that cannot hold the palette is refused before any file is made.
    TPaletteEntries many(65536, {0x102030, ""});
    // The format counts its colors in 16 bits, at most 65535. These 65536 and the one already
    // there make 65537.
    Window->InsertColors(0, many, QStringLiteral("many"));
    EXPECT_FALSE(Window->SaveTo(qName(Folder.File("many.aco")), TPaletteFormat::Aco));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("many.aco")));
}

TEST_F(PaletteWindowTest, TitleNamesTheFileAndMarksUnsavedChanges) {
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Untitled[*] \u2013 Palette"));
    EXPECT_FALSE(Window->isWindowModified());
    Window->AddBaseColor();
    EXPECT_TRUE(Window->isWindowModified());
    // Back where it was saved: unchanged again.
    Window->UndoStack().undo();
    EXPECT_FALSE(Window->isWindowModified());
    // Saving after the redo moves the clean state to the palette with one color. The undo further
    // down then leaves that state, so the empty palette, unmodified at the start, now counts as
    // changed.
    Window->UndoStack().redo();
    const std::string file = Folder.File("mine.gpl");
    ASSERT_TRUE(Window->SaveTo(qName(file), TPaletteFormat::Gimp));
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("mine.gpl[*] \u2013 Palette"));
    EXPECT_FALSE(Window->isWindowModified());
    Window->UndoStack().undo();
    EXPECT_TRUE(Window->isWindowModified());
}

TEST_F(PaletteWindowTest, ClosingAChangedPaletteAsksAndCancelKeepsIt) {
    Window->AddBaseColor();
    answerModal<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.objectName(), QStringLiteral("SaveChangesBox"));
        box.button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Colors().size(), 1u);

    answerModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    // Window would dangle after the deletion, while a QPointer turns null when its object is
    // destroyed.
    QPointer<TPaletteWindow> closed(Window);
    EXPECT_TRUE(Window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_F(PaletteWindowTest, SaveInTheQuestionWritesTheFileBeforeTheWindowCloses) {
    const std::string file = Folder.File("kept.gpl");
    Window->AddBaseColor();
    // This first save gives the palette a file, so the Save answer later needs no file dialog.
    // Adding the scheme makes it modified again, without which no question would come.
    ASSERT_TRUE(Window->SaveTo(qName(file), TPaletteFormat::Gimp));
    Window->AddScheme();
    answerModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Save)->click(); });
    EXPECT_TRUE(Window->close());
    // The base color that the scheme adds no second time, then the rest.
    EXPECT_EQ(ReadPaletteFile(file, TPaletteFormat::Gimp).Colors.size(),
              Actions->SchemeColors(TSchemeColorSet::Export).size());
}

TEST_F(PaletteWindowTest, UntitledPaletteSavedFromTheQuestionAsksForAFile) {
    Window->AddBaseColor();
    // The name has no extension on purpose. The lambdas capture it by value, as they run later
    // from inside the dialogs.
    const QString file = qName(Folder.File("asked"));
    answerModal<QMessageBox>([file](QMessageBox& box) {
        // The file dialog opens from inside the question's answer.
        answerModal<QFileDialog>([file](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
        });
        // Clicked last: the click leads to the file dialog, whose answer has to be waiting by
        // then.
        box.button(QMessageBox::Save)->click();
    });
    EXPECT_TRUE(Window->close());
    // The chosen format's extension goes on a name without one.
    EXPECT_EQ(ReadPaletteFile(Folder.File("asked.gpl"), TPaletteFormat::Gimp).Colors.size(), 1u);
}

TEST_F(PaletteWindowTest, ClosingTheSchemeWindowAsksForEachPaletteAndCancelKeepsBoth) {
    Window->AddBaseColor();
    TPaletteWindow* unchanged = Palettes->NewWindow();
    // One answer is enough for two windows, because the unchanged palette raises no question.
    answerModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); });
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Window->isVisible());
    // The unchanged one may have gone already: only a kept palette stops the close.
    answerModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    EXPECT_TRUE(Form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Palettes->Windows().empty());
    (void)unchanged;
}

TEST_F(PaletteWindowTest, RecentFilesListTheNewestFirstAndOpenFromTheMenu) {
    const std::string first = Folder.Write("first.gpl", "GIMP Palette\n1 2 3\n");
    const std::string second = Folder.Write("second.gpl", "GIMP Palette\n4 5 6\n");
    TPaletteWindow* one = Palettes->Open(qName(first));
    ASSERT_NE(one, nullptr);
    TPaletteWindow* two = Palettes->Open(qName(second));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(Palettes->RecentFiles(), (QStringList{qName(second), qName(first)}));
    // While this window is open, choosing its file would lead back to it. Closing it lets the menu
    // load the file into the empty Window.
    one->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* recent = Window->findChild<QMenu*>(QStringLiteral("RecentMenu"));
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[1]->text(), qName(first));
    // Index 1 is the older of the two files; opening it must move it to the front of the list.
    recent->actions()[1]->trigger();
    // Into the empty window it was chosen from.
    EXPECT_EQ(Window->FileName(), qName(first));
    EXPECT_EQ(Palettes->RecentFiles().front(), qName(first));
}

TEST_F(PaletteWindowTest, SessionEndKeepsUnsavedPalettesAsideAndTheNextStartReopensThem) {
    // Palettes left from an earlier run would be restored as well and spoil the counts below.
    QDir(TPaletteWindows::KeptPalettesFolder()).removeRecursively();
    const std::string file = Folder.File("project.aco");
    Fill({{0x0000FF, "Red"}});
    ASSERT_TRUE(Window->SaveTo(qName(file), TPaletteFormat::Aco));
    // The bytes are taken before the rename and the added color, to prove later that keeping the
    // palette does not touch its file.
    const std::string saved = readFile(file);
    Window->RenameColor(0, "Scarlet");
    Window->AddBaseColor();
    const TPaletteEntries unsaved = Window->Entries();
    Palettes->NewWindow(); // unchanged: nothing to keep

    EXPECT_EQ(Palettes->KeepUnsavedPalettes(), 1);
    // The palette's own file is left as it was saved.
    EXPECT_EQ(readFile(file), saved);

    // From here on the palettes are fetched from Actions again; the fixture's Palettes and Window
    // were set for the session that has ended.
    Reopen();
    TPaletteWindows& next = Actions->Palettes();
    EXPECT_EQ(next.RestoreKeptPalettes(), 1);
    ASSERT_EQ(next.Windows().size(), 1u);
    TPaletteWindow* restored = next.Windows().front();
    EXPECT_EQ(restored->Entries(), unsaved);
    EXPECT_EQ(restored->FileName(), qName(file));
    EXPECT_EQ(restored->Format(), TPaletteFormat::Aco);
    EXPECT_TRUE(restored->isWindowModified());
    // Kept once only.
    EXPECT_EQ(next.RestoreKeptPalettes(), 0);
    // Marks the restored palette as unchanged, so closing it at the end of the test raises no
    // question that nobody would answer.
    restored->UndoStack().setClean();
}
