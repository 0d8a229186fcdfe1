// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TPaletteWindow: building the palette: the scheme window's colors, pasted
// and dropped colors, removing, moving and renaming colors; and using them:
// copying one, making one the base color.
#include <colorwheel/app/PaletteWindow.h>

#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/app/PaletteCommands.h>
#include <colorwheel/app/PaletteDragDrop.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/Screen.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMimeData>

#include <algorithm>
#include <unordered_set>

// With 5 colors and cell 2 selected the answer is 3; with nothing selected it is 5, the end.
int TPaletteWindow::InsertionPoint() const {
    const int index = fPalette->SelectedIndex();
    return index >= 0 && index < fPalette->ColorCount() ? index + 1 : fPalette->ColorCount();
}

// An empty list makes no step, so the palette does not become changed. At may equal the number of
// colors, which means the end. With 5 colors, -1 and 9 both become 5.
void TPaletteWindow::InsertColors(int At, const TPaletteEntries& Colors, const QString& Text) {
    if (Colors.empty()) return;
    const int count = fPalette->ColorCount();
    fUndo.push(new TInsertColorsCommand(*this, Text, At >= 0 && At <= count ? At : count, Colors));
}

void TPaletteWindow::AddScheme() {
    std::unordered_set<TColor> held;
    for (const TPaletteEntry& e : Entries())
        held.insert(e.Color);
    TPaletteEntries added;
    // insert() reports true only for a color not held so far, and it adds that color to held, so a
    // color that occurs twice in the scheme is added once, under its first name. ColorToRGB comes
    // before both the test and the storing, so colors are compared in the form in which they are
    // kept.
    for (const TNamedColor& c : fWindows.SchemeColors())
        if (held.insert(ColorToRGB(c.Color)).second) added.push_back({ColorToRGB(c.Color), c.Name});
    if (added.empty()) {
        ShowStatusMessage(tr("The palette holds every color of the scheme already."));
        return;
    }
    InsertColors(InsertionPoint(), added, tr("Add scheme"));
}

// Unlike AddScheme, this adds the color even when the palette holds it already.
void TPaletteWindow::AddBaseColor() {
    InsertColors(InsertionPoint(), {{ColorToRGB(fWindows.BaseColor()), CellRoleName(0)}},
                 tr("Add base color"));
}

void TPaletteWindow::DeleteSelected() {
    const int index = fPalette->SelectedIndex();
    if (index < 0 || index >= fPalette->ColorCount()) return;
    fUndo.push(new TRemoveColorsCommand(*this, tr("Delete color"), index, 1));
}

// A wrong From is ignored, but To is pulled into range: with 5 colors, moving cell 1 to 9 moves it
// to cell 4. The test of From also rules out an empty palette, for which std::clamp would get an
// upper bound below its lower one.
void TPaletteWindow::MoveColor(int From, int To) {
    const int count = fPalette->ColorCount();
    if (From < 0 || From >= count || From == To) return;
    fUndo.push(new TMoveColorCommand(*this, From, std::clamp(To, 0, count - 1)));
}

void TPaletteWindow::RenameColor(int Index, const std::string& Name) {
    // The range is tested before fNames is indexed. An unchanged name makes no step, so confirming
    // the dialog without an edit leaves the palette unchanged.
    if (Index < 0 || Index >= fPalette->ColorCount() || fNames[std::size_t(Index)] == Name) return;
    fUndo.push(new TRenameColorCommand(*this, Index, Name));
}

void TPaletteWindow::AskToRename() {
    const int index = fPalette->SelectedIndex();
    if (index < 0 || index >= fPalette->ColorCount()) return;
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("RenameDialog"));
    dialog.setWindowTitle(tr("Rename color"));
    dialog.setLabelText(
        tr("Name of %1:")
            .arg(QString::fromStdString(CopyText("%HTML%", fPalette->SelectedColor()))));
    dialog.setTextValue(QString::fromStdString(fNames[std::size_t(index)]));
    KeepOnScreen(dialog);
    // An emptied field passes an empty string, which stands for a color without a name.
    if (dialog.exec() == QDialog::Accepted)
        // Names are one line in every format that keeps them.
        RenameColor(index, dialog.textValue().simplified().toStdString());
}

// Several colors go in as one step, so a single undo takes them all out again. Without a color,
// the status line quotes what was found and the palette stays as it is.
bool TPaletteWindow::InsertMimeColors(const QMimeData& Data, int At) {
    const TPaletteEntries colors = PaletteEntriesOfMimeData(Data);
    if (colors.empty()) {
        // Line breaks and runs of spaces become single spaces, so the notice stays on one line. A
        // text of 52 characters shows its first 40 and three dots.
        QString text = Data.text().simplified();
        if (text.size() > 40) text = text.left(40) + QStringLiteral("...");
        ShowStatusMessage(text.isEmpty() ? tr("That holds no color.")
                                         : tr("Not a color: %1").arg(text));
        return false;
    }
    InsertColors(At, colors, colors.size() == 1 ? tr("Add color") : tr("Add colors"));
    return true;
}

// Inserts after the selected cell as it is at this moment. The clipboard keeps ownership of the
// data, which is only read here.
bool TPaletteWindow::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        ShowStatusMessage(tr("The clipboard holds no color."));
        return false;
    }
    return InsertMimeColors(*data, InsertionPoint());
}

void TPaletteWindow::Copy() {
    const int index = fPalette->SelectedIndex();
    if (index < 0 || index >= fPalette->ColorCount()) return;
    fWindows.CopyColor(fPalette->SelectedColor());
}

// Changes the scheme and not the palette, so no step goes onto this window's undo stack.
void TPaletteWindow::UseAsBaseColor() {
    const int index = fPalette->SelectedIndex();
    if (index < 0 || index >= fPalette->ColorCount()) return;
    fWindows.SetBaseColor(fPalette->SelectedColor());
}
