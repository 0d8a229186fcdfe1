// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/PaletteDialog.h>

#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/Screen.h>

#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace {

// The grid is at most this many cells wide and this many rows high; longer
// palettes scroll.
constexpr int MaxColumns = 16;
constexpr int MaxRows = 16;
constexpr int GridCellSize = 20;
constexpr int GridMargin = 3;

} // namespace

TIEPaletteDialog::TIEPaletteDialog(QWidget* AOwner) : QDialog(AOwner) {
    setWindowTitle(QStringLiteral("Select a color"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fPalette = new TIEColorPalette(this);
    fPalette->SetCellSize(GridCellSize);
    fPalette->SetHorzMargin(GridMargin);
    fPalette->SetVertMargin(GridMargin);
    fPalette->SetHintFormat({});
    layout->addWidget(fPalette);

    fPalette->OnCellClick = [this](TObject*, TMouseButton button, TShiftState, int index, TColor,
                                   bool&) {
        if (button == mbLeft) Pick(index);
    };
    fPalette->OnKeyDown = [this](TObject*, int& key, TShiftState) {
        if (key == VK_RETURN || key == VK_SPACE) Pick(fPalette->SelectedIndex());
    };
    SetPalette(nullptr, 0);
}

TIEPaletteDialog::~TIEPaletteDialog() = default;

void TIEPaletteDialog::SetCustomPos(int PosX, int PosY) {
    fPosX = PosX;
    fPosY = PosY;
}

void TIEPaletteDialog::SetPalette(PRGBROW Palette, int NumCol) {
    const std::size_t count = Palette && NumCol > 0 ? static_cast<std::size_t>(NumCol) : 0;
    fEntries.assign(Palette, Palette + count);
    fPalette->AssignPalette(std::span<const TRGB>(fEntries), false);
    FitToColors();
}

bool TIEPaletteDialog::Execute() {
    fSelCol = clNone;
    fPalette->setFocus();
    return exec() == QDialog::Accepted;
}

// Placed once the window exists, when its frame is known, and before it is
// mapped.
void TIEPaletteDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) Place();
}

void TIEPaletteDialog::Pick(int Index) {
    if (Index < 0 || Index >= static_cast<int>(fEntries.size())) return;
    fSelCol = RGBRecToColor(fEntries[static_cast<std::size_t>(Index)]);
    accept();
}

// Sizes the grid so that every entry shows (up to MaxRows rows, then the
// palette scrolls): the palette lays out W div CellSize columns of its inner
// width, inside its margins and its one-pixel frame.
void TIEPaletteDialog::FitToColors() {
    const int count = std::max(1, static_cast<int>(fEntries.size()));
    const int columns = std::min(count, MaxColumns);
    const int rows = (count + columns - 1) / columns;
    const int chrome = 2 * GridMargin + 2 * GetSystemMetrics(SM_CXBORDER);
    int width = columns * GridCellSize + chrome;
    if (rows > MaxRows) width += GetSystemMetrics(SM_CXVSCROLL);
    fPalette->setFixedSize(width, std::min(rows, MaxRows) * GridCellSize + chrome);
}

// A custom position counts only when the whole dialog fits on the screen
// there; otherwise, and for (0, 0), the dialog is centered on the screen.
void TIEPaletteDialog::Place() {
    const TMonitor screen = PrimaryScreen();
    const TRect frame = WindowRect(*this);
    const bool custom = (fPosX != 0 || fPosY != 0) && fPosX + frame.Width() < screen.Width &&
                        fPosY + frame.Height() < screen.Height;
    if (custom)
        MoveWindow(*this, fPosX, fPosY);
    else
        MoveWindow(*this, screen.Left + (screen.Width - frame.Width()) / 2,
                   screen.Top + (screen.Height - frame.Height()) / 2);
}
