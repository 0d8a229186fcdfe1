// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TPaletteWindow: arranging the palette through the control itself (its sort,
// its generated runs, its nearest color) and taking the colors of an image.
#include <colorwheel/app/PaletteWindow.h>

#include <colorwheel/app/NameOnlyIconProvider.h>
#include <colorwheel/app/PaletteCommands.h>
#include <colorwheel/app/PaletteImageDialog.h>
#include <colorwheel/app/PaletteRunDialogs.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/Screen.h>

#include <QFileDialog>
#include <QSpinBox>
#include <QStandardPaths>

#include <deque>
#include <unordered_map>

// Lets the control sort the colors, then works out where each one came from, because the control
// knows nothing of fNames. The undo step is pushed last, when colors and names are both in the new
// order already. No key, or fewer than two colors, makes no step.
void TPaletteWindow::Sort(TIESortMethod Method, TIESortOrder Order) {
    if (Method == iesmNone || fPalette->ColorCount() < 2) return;
    // The old order has to be copied before the control sorts, as the control does not give it
    // back afterwards.
    const std::vector<TColor> before = [this] {
        std::vector<TColor> colors;
        for (const TPaletteEntry& e : Entries())
            colors.push_back(e.Color);
        return colors;
    }();
    // The control sorts once as the key is set; back to no key, it keeps
    // that order and leaves later changes where they are put.
    fPalette->SetSortOrder(Order);
    // The direction is set before the key, so that the one sort runs in the right direction. It is
    // reset only after the key is cleared, when a new direction no longer moves anything.
    fPalette->SetSortMethod(Method);
    fPalette->SetSortMethod(iesmNone);
    fPalette->SetSortOrder(iesoAscending);

    // The names follow their colors: each sorted color takes the first cell
    // of that color not yet taken, so that equal colors keep their order.
    std::unordered_map<TColor, std::deque<int>> cellsOf;
    // Cells are queued in rising order for each color. Red, blue, red gives red the cells 0 and 2,
    // and blue the cell 1.
    for (int i = 0; i < static_cast<int>(before.size()); ++i)
        cellsOf[before[std::size_t(i)]].push_back(i);
    std::vector<int> order;
    std::vector<std::string> names;
    // Only e.Color is used here, since the names still stand in the old order. Sorted to blue,
    // red, red, the example gives order = 1, 0, 2: order[new cell] is the old cell. Each color
    // must have a cell left in its queue, which holds as long as sorting only rearranges the
    // colors.
    for (const TPaletteEntry& e : Entries()) {
        std::deque<int>& cells = cellsOf[e.Color];
        order.push_back(cells.front());
        names.push_back(fNames[std::size_t(cells.front())]);
        cells.pop_front();
    }
    // The names are replaced only after the loop, which reads fNames by old cell numbers.
    fNames = std::move(names);
    // A rising order means that every color stayed in its cell, so no step is pushed and the
    // palette does not become changed.
    if (std::is_sorted(order.begin(), order.end())) {
        ShowStatusMessage(tr("The palette is in that order already."));
        return;
    }
    fUndo.push(new TReorderColorsCommand(*this, tr("Sort"), std::move(order), true));
}

namespace {

// The colors a palette control has appended since it held Count of them.
TPaletteEntries appendedSince(const TIEColorPalette& palette, std::size_t count) {
    // Reads the colors back from the control, so the undo step holds just what was appended,
    // however many that is. The new entries have no names. Nothing appended gives an empty list.
    const TIEArrayOfTRGB colors = palette.Palette();
    TPaletteEntries added;
    for (std::size_t i = count; i < colors.size(); ++i)
        added.push_back({RGBRecToColor(colors[i]), {}});
    return added;
}

} // namespace

// The control appends first and the step is pushed afterwards, holding what was added. If a
// palette of 5 colors gets 12 more, count is 5, the step covers cells 5 to 16 and fNames grows to
// 17. The other two runs work the same way.
void TPaletteWindow::AppendHueRun(int Count, int MinHue, int MaxHue, int Saturation, int Value) {
    // The number of names stands for the old number of colors, so fNames must hold one name per
    // color on entry. It has to be read before the control appends.
    const std::size_t count = fNames.size();
    fPalette->AppendHuePalette(Count, MinHue, MaxHue, Saturation, Value);
    const TPaletteEntries added = appendedSince(*fPalette, count);
    // The new cells get empty names before the step is pushed, so that names and colors match
    // again by then.
    fNames.resize(std::size_t(fPalette->ColorCount()));
    if (!added.empty())
        fUndo.push(new TInsertColorsCommand(*this, tr("Hue run"), int(count), added, true));
}

// Color is the color whose lightness is varied; it need not be in the palette. A run that appends
// nothing makes no step.
void TPaletteWindow::AppendLuminanceRun(TColor Color, int Count, int MinL, int MaxL) {
    const std::size_t count = fNames.size();
    fPalette->AppendColorLuminancePalette(Color, Count, MinL, MaxL);
    const TPaletteEntries added = appendedSince(*fPalette, count);
    fNames.resize(std::size_t(fPalette->ColorCount()));
    if (!added.empty())
        fUndo.push(new TInsertColorsCommand(*this, tr("Lightness run"), int(count), added, true));
}

void TPaletteWindow::AppendGradient(TColor From, TColor To, int Count) {
    const std::size_t count = fNames.size();
    fPalette->AppendGradientPalette(From, To, Count);
    const TPaletteEntries added = appendedSince(*fPalette, count);
    fNames.resize(std::size_t(fPalette->ColorCount()));
    if (!added.empty())
        fUndo.push(new TInsertColorsCommand(*this, tr("Gradient"), int(count), added, true));
}

// Moves only the selection, so no undo step is made and the palette does not count as changed.
void TPaletteWindow::SelectNearest(TColor Color) {
    fPalette->SelectNearestColor(Color);
}

// Picks the ends by cell and replaces a missing one. With 6 colors, cell 4 selected before and
// cell 1 now, the gradient goes from cell 4 to cell 1. With nothing selected it goes from cell 0
// to cell 5.
std::pair<TColor, TColor> TPaletteWindow::GradientEnds() const {
    const int count = fPalette->ColorCount();
    if (count == 0) return {clBlack, clWhite};
    const TIEArrayOfTRGB colors = fPalette->Palette();
    const auto at = [&](int index, int otherwise) {
        return RGBRecToColor(colors[std::size_t(index >= 0 && index < count ? index : otherwise)]);
    };
    const int current = fPalette->SelectedIndex();
    // Without a current selection the previous one is ignored too, so the gradient spans the whole
    // palette instead of starting at a cell that was selected earlier.
    return {at(current >= 0 && current < count ? fPreviousSelection : -1, 0),
            at(current, count - 1)};
}

// Image colors come without names. Replacing is a single step, so one undo brings the old palette
// back; adding goes through InsertColors at the end, whatever is selected.
void TPaletteWindow::TakeImageColors(const TIEArrayOfTRGB& Colors, bool Replace) {
    TPaletteEntries entries;
    for (const TRGB& c : Colors)
        entries.push_back({RGBRecToColor(c), {}});
    if (Replace)
        fUndo.push(new TReplaceColorsCommand(*this, tr("Colors from image"), std::move(entries)));
    else
        InsertColors(fPalette->ColorCount(), entries, tr("Colors from image"));
}

TPaletteImageDialog* TPaletteWindow::OpenImageDialog(const QString& ImageFile) {
    // At most one image dialog stays open per window. fImageDialog is a QPointer and turns null
    // once a closed dialog is deleted, so the test does not meet a dangling pointer.
    if (fImageDialog) fImageDialog->reject();
    auto* dialog = new TPaletteImageDialog(this, ImageFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // An empty palette takes the image's colors; a full one adds them.
    dialog->SetReplaces(fPalette->ColorCount() == 0);
    // open() returns at once, unlike exec(), so the chosen colors arrive later through this
    // signal. For the same reason the dialog lives on the heap and deletes itself on closing.
    connect(dialog, &TPaletteImageDialog::colorsChosen, this, &TPaletteWindow::TakeImageColors);
    fImageDialog = dialog;
    KeepOnScreen(*dialog);
    dialog->open();
    return dialog;
}

void TPaletteWindow::AskForImage() {
    QFileDialog dialog(this, tr("Colors from image"),
                       QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog.setObjectName(QStringLiteral("ImageFileDialog"));
    // The icon provider set below takes effect only in Qt's own file dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(NameOnlyIconProvider());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Images (*.png *.jpg *.jpeg *.bmp *.gif)"), tr("All files (*)")});
    KeepOnScreen(dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenImageDialog(dialog.selectedFiles().first());
}

void TPaletteWindow::AskForHueRun() {
    THueRunDialog dialog(this);
    KeepOnScreen(dialog);
    if (dialog.exec() == QDialog::Accepted)
        AppendHueRun(dialog.Count->value(), dialog.MinHue->value(), dialog.MaxHue->value(),
                     dialog.Saturation->value(), dialog.Value->value());
}

// Checks the selection itself, although its action is disabled without one, because SelectedColor
// is read for the run.
void TPaletteWindow::AskForLuminanceRun() {
    const int index = fPalette->SelectedIndex();
    if (index < 0 || index >= fPalette->ColorCount()) return;
    TLightnessRunDialog dialog(this);
    KeepOnScreen(dialog);
    if (dialog.exec() == QDialog::Accepted)
        AppendLuminanceRun(fPalette->SelectedColor(), dialog.Count->value(), dialog.MinL(),
                           dialog.MaxL());
}

void TPaletteWindow::AskForGradient() {
    const auto [from, to] = GradientEnds();
    TGradientDialog dialog(this, from, to);
    KeepOnScreen(dialog);
    if (dialog.exec() == QDialog::Accepted)
        AppendGradient(dialog.From->SelectedColor(), dialog.To->SelectedColor(),
                       dialog.Count->value());
}

// The dialog starts from the selected color, or from the scheme's base color when nothing is
// selected.
void TPaletteWindow::AskForNearest() {
    const int index = fPalette->SelectedIndex();
    TNearestColorDialog dialog(this, index >= 0 && index < fPalette->ColorCount()
                                         ? fPalette->SelectedColor()
                                         : fWindows.BaseColor());
    KeepOnScreen(dialog);
    if (dialog.exec() == QDialog::Accepted) SelectNearest(dialog.Color());
}
