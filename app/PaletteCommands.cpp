// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteCommands.h>

#include <colorwheel/controls/iexColorPalette.h>

#include <algorithm>

namespace {

// Carries out the palette's edits as undo commands: each hands the window a whole list of entries
// through SetEntries, together with the index to select. Positions are kept as plain indexes, so a
// command fits only the state that its neighbours on the undo stack leave behind, and undo and
// redo have to run in stack order. QUndoStack::push runs redo at once, which is why a command for
// a change already made has to skip its first redo.
int selectedIndex(const TPaletteWindow& window) {
    return window.Palette()->SelectedIndex();
}

// The cell a selection at index comes to in a palette of count colors: the
// same index, or the last cell once the palette is shorter.
int clampedSelection(int index, std::size_t count) {
    // Removing cells 3 and 4 of five leaves three colors, and min(3, 2) selects cell 2. A palette
    // left empty gives -1, no selection.
    return std::min(index, static_cast<int>(count) - 1);
}

} // namespace

TInsertColorsCommand::TInsertColorsCommand(TPaletteWindow& Window, const QString& Text, int At,
                                           TPaletteEntries Colors, bool Applied)
    : QUndoCommand(Text), fWindow(Window), fAt(At), fColors(std::move(Colors)),
      fSelectedBefore(selectedIndex(Window)), fApplied(Applied) {}

void TInsertColorsCommand::redo() {
    // The flag is used up by the first redo, so a redo after an undo inserts the colors for real.
    if (fApplied) {
        fApplied = false;
        return;
    }
    TPaletteEntries entries = fWindow.Entries();
    // fAt equal to the number of entries appends; a larger one would lie outside the vector.
    entries.insert(entries.begin() + fAt, fColors.begin(), fColors.end());
    fWindow.SetEntries(entries, fAt);
}

void TInsertColorsCommand::undo() {
    TPaletteEntries entries = fWindow.Entries();
    // The count comes from the stored colors: three of them at fAt 2 take cells 2, 3 and 4 out
    // again.
    entries.erase(entries.begin() + fAt,
                  entries.begin() + fAt + static_cast<std::ptrdiff_t>(fColors.size()));
    fWindow.SetEntries(entries, fSelectedBefore);
}

TRemoveColorsCommand::TRemoveColorsCommand(TPaletteWindow& Window, const QString& Text, int At,
                                           int Count)
    : QUndoCommand(Text), fWindow(Window), fAt(At) {
    // Copied while the window still holds the colors, since undo has no other source for them. At
    // + Count must not pass the last cell.
    const TPaletteEntries entries = Window.Entries();
    fRemoved.assign(entries.begin() + At, entries.begin() + At + Count);
}

void TRemoveColorsCommand::redo() {
    TPaletteEntries entries = fWindow.Entries();
    entries.erase(entries.begin() + fAt,
                  entries.begin() + fAt + static_cast<std::ptrdiff_t>(fRemoved.size()));
    // The next color takes the place of the removed ones.
    fWindow.SetEntries(entries, clampedSelection(fAt, entries.size()));
}

void TRemoveColorsCommand::undo() {
    TPaletteEntries entries = fWindow.Entries();
    entries.insert(entries.begin() + fAt, fRemoved.begin(), fRemoved.end());
    fWindow.SetEntries(entries, fAt);
}

TMoveColorCommand::TMoveColorCommand(TPaletteWindow& Window, int From, int To)
    : QUndoCommand(QObject::tr("Move color")), fWindow(Window), fFrom(From), fTo(To) {}

// To counts cells after the removal: moving 1 to 3 in A B C D gives A C D B. Moving 3 to 1 then
// gives A B C D again, so undo is the same call with the two ends swapped.
void TMoveColorCommand::Move(TPaletteWindow& Window, int From, int To) {
    TPaletteEntries entries = Window.Entries();
    const TPaletteEntry moved = entries[std::size_t(From)];
    entries.erase(entries.begin() + From);
    entries.insert(entries.begin() + To, moved);
    Window.SetEntries(entries, To);
}

void TMoveColorCommand::redo() {
    Move(fWindow, fFrom, fTo);
}

void TMoveColorCommand::undo() {
    Move(fWindow, fTo, fFrom);
}

TRenameColorCommand::TRenameColorCommand(TPaletteWindow& Window, int Index, std::string Name)
    : QUndoCommand(QObject::tr("Rename color")), fWindow(Window), fIndex(Index),
      fOld(Window.Entries()[std::size_t(Index)].Name), fNew(std::move(Name)) {}

void TRenameColorCommand::SetName(const std::string& Name) {
    TPaletteEntries entries = fWindow.Entries();
    entries[std::size_t(fIndex)].Name = Name;
    fWindow.SetEntries(entries, fIndex);
}

void TRenameColorCommand::redo() {
    SetName(fNew);
}

void TRenameColorCommand::undo() {
    SetName(fOld);
}

TReorderColorsCommand::TReorderColorsCommand(TPaletteWindow& Window, const QString& Text,
                                             std::vector<int> Order, bool Applied)
    : QUndoCommand(Text), fWindow(Window), fOrder(std::move(Order)), fApplied(Applied) {}

void TReorderColorsCommand::redo() {
    if (fApplied) {
        fApplied = false;
        return;
    }
    const TPaletteEntries entries = fWindow.Entries();
    TPaletteEntries reordered;
    reordered.reserve(entries.size());
    // Order {2, 0, 1} turns A B C into C A B.
    for (int from : fOrder)
        reordered.push_back(entries[std::size_t(from)]);
    const int selected = selectedIndex(fWindow);
    // Looks for the new cell of the selected color: with {2, 0, 1} and cell 0 selected, 0 stands
    // at position 1, so cell 1 is selected. A selection of -1 is not found and stays -1.
    const auto at = std::find(fOrder.begin(), fOrder.end(), selected);
    fWindow.SetEntries(reordered, at == fOrder.end() ? -1 : int(at - fOrder.begin()));
}

void TReorderColorsCommand::undo() {
    const TPaletteEntries entries = fWindow.Entries();
    // Sized in advance because the cells are filled out of order: entry i goes back to cell
    // fOrder[i], so C A B with {2, 0, 1} becomes A B C. This needs fOrder to name each cell
    // exactly once.
    TPaletteEntries restored(entries.size());
    for (std::size_t i = 0; i < fOrder.size(); ++i)
        restored[std::size_t(fOrder[i])] = entries[i];
    const int selected = selectedIndex(fWindow);
    // fOrder maps a new cell to its old one directly, so no search is needed here; the range test
    // guards the lookup against no selection.
    fWindow.SetEntries(restored, selected >= 0 && selected < int(fOrder.size())
                                     ? fOrder[std::size_t(selected)]
                                     : -1);
}

TReplaceColorsCommand::TReplaceColorsCommand(TPaletteWindow& Window, const QString& Text,
                                             TPaletteEntries Colors)
    : QUndoCommand(Text), fWindow(Window), fOld(Window.Entries()), fNew(std::move(Colors)),
      fSelectedBefore(selectedIndex(Window)) {}

void TReplaceColorsCommand::redo() {
    fWindow.SetEntries(fNew, fNew.empty() ? -1 : 0);
}

void TReplaceColorsCommand::undo() {
    fWindow.SetEntries(fOld, fSelectedBefore);
}
