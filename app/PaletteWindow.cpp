// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TPaletteWindow: the palette and the names of its colors, the title, the
// status line and the hints.
#include <colorwheel/app/PaletteWindow.h>

#include <colorwheel/app/PaletteDragDrop.h>
#include <colorwheel/app/PaletteImageDialog.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/VirtualKeys.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace {

// The hint below the color's name: its codes in the forms people copy.
constexpr char HintFormat[] =
    "%HTML%\r\nRGB: %RGB_R%, %RGB_G%, %RGB_B%\r\nHSV: %HSV_H%, %HSV_S%, %HSV_V%";

// How long a notice stays on the status line.
constexpr int StatusMessageMilliseconds = 6000;

// The share of the window's width the file's path may take on the status
// line; a longer path is shortened in its middle.
constexpr int FileLabelWidthPercent = 40;

} // namespace

TPaletteWindow::TPaletteWindow(TPaletteWindows& Windows) : fWindows(Windows) {
    setObjectName(QStringLiteral("PaletteWindow"));
    // Qt deletes the window once it is closed, so a pointer kept to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 420);

    fPalette = new TIEColorPalette(this);
    fPalette->setObjectName(QStringLiteral("PaletteColors"));
    fPalette->setAccessibleName(tr("Palette colors"));
    fPalette->Clear();
    fPalette->SetCellSize(28);
    fPalette->SetBorderStyle(bsNone);
    fPalette->SetHintFormat(HintFormat);
    fPalette->SetFocusFrame(true);
    // Puts the color's name on a line above its codes. The index is checked against fNames because
    // there may be fewer names than colors, and a nameless color keeps the plain hint.
    fPalette->OnGetHintText = [this](TObject*, TColor, int index, std::string& hint) {
        if (index >= 0 && index < static_cast<int>(fNames.size()) &&
            !fNames[std::size_t(index)].empty())
            hint = fNames[std::size_t(index)] + "\r\n" + hint;
    };
    fPalette->OnDblClick = [this](TObject*) { UseAsBaseColor(); };
    fPalette->OnKeyDown = [this](TObject*, int& key, TShiftState) {
        if (key == VK_RETURN) UseAsBaseColor();
    };
    setCentralWidget(fPalette);
    // Connected after the set-up calls above, so that they cannot run slots that write to labels
    // not created yet.
    connect(fPalette, &TIEColorPalette::selectedColorChanged, this,
            &TPaletteWindow::SelectionChanged);
    connect(fPalette, &TIEColorPalette::colorsChanged, this, &TPaletteWindow::UpdateStatus);
    // Colors dragged out and in, cells moved inside, files dropped.
    new TPaletteDragDrop(fPalette, this);
    setAcceptDrops(true);

    fCountLabel = new QLabel(this);
    fCountLabel->setObjectName(QStringLiteral("CountLabel"));
    fColorLabel = new QLabel(this);
    fColorLabel->setObjectName(QStringLiteral("ColorLabel"));
    fColorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fFileLabel = new QLabel(this);
    fFileLabel->setObjectName(QStringLiteral("FileLabel"));
    // A message from ShowStatusMessage() covers the two ordinary labels for its time, while the
    // permanent file label stays visible. The stretch of 1 gives the color label the spare width.
    statusBar()->addWidget(fCountLabel);
    statusBar()->addWidget(fColorLabel, 1);
    statusBar()->addPermanentWidget(fFileLabel);

    // The undo stack alone decides here about the modified mark: undoing back to the clean state
    // takes it away again.
    connect(&fUndo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    CreateActions();
    connect(&fUndo, &QUndoStack::indexChanged, this, &TPaletteWindow::UpdateActions);
    UpdateTitle();
    UpdateStatus();
    UpdateActions();
}

TPaletteWindow::~TPaletteWindow() = default;

// Pairs colors and names by index. With 5 colors and 3 names, the last two entries get empty
// names.
TPaletteEntries TPaletteWindow::Entries() const {
    const TIEArrayOfTRGB colors = fPalette->Palette();
    TPaletteEntries entries;
    entries.reserve(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        entries.push_back(
            {RGBRecToColor(colors[i]), i < fNames.size() ? fNames[i] : std::string()});
    return entries;
}

// A clean undo stack is not enough: after one command is pushed and undone the stack is clean
// again, but count() is still 1, and the window no longer passes as untouched.
bool TPaletteWindow::IsPristine() const {
    return fFileName.isEmpty() && fPalette->ColorCount() == 0 && fUndo.isClean() &&
           fUndo.count() == 0;
}

// Replaces colors and names together. The names are stored first, so that slots run by
// AssignPalette() find those that belong to the new colors; the selection comes last, because
// Selected is an index into the new palette. Neither the undo stack nor the file name is touched
// here.
void TPaletteWindow::SetEntries(const TPaletteEntries& Entries, int Selected) {
    std::vector<TColor> colors;
    colors.reserve(Entries.size());
    fNames.clear();
    fNames.reserve(Entries.size());
    for (const TPaletteEntry& e : Entries) {
        colors.push_back(e.Color);
        fNames.push_back(e.Name);
    }
    fPalette->AssignPalette(std::span<const TColor>(colors), false);
    fPalette->SetSelectedIndex(Selected);
}

void TPaletteWindow::SelectionChanged() {
    const int index = fPalette->SelectedIndex();
    // Losing the selection or selecting the same cell again leaves both indices alone. After cells
    // 3, 7 and then none, the current index is still 7 and the previous one 3.
    if (index >= 0 && index < fPalette->ColorCount() && index != fCurrentSelection) {
        fPreviousSelection = fCurrentSelection;
        fCurrentSelection = index;
    }
    UpdateStatus();
    UpdateActions();
}

void TPaletteWindow::UpdateTitle() {
    const QString name = fFileName.isEmpty() ? tr("Untitled") : QFileInfo(fFileName).fileName();
    // "[*]" is where Qt shows the modified mark.
    setWindowTitle(tr("%1[*] \u2013 Palette").arg(name));
}

// Brings the whole status line up to date, the file label included. Without a valid selection the
// color label is emptied, so it does not go on showing an earlier color.
void TPaletteWindow::UpdateStatus() {
    const int count = fPalette->ColorCount();
    fCountLabel->setText(count == 1 ? tr("1 color") : tr("%1 colors").arg(count));
    const int index = fPalette->SelectedIndex();
    if (index >= 0 && index < count) {
        const TRGB c = fPalette->Palette()[std::size_t(index)];
        QString text = QStringLiteral("%1 (%2, %3, %4)")
                           .arg(QString::fromStdString(ColorToHTML(RGBRecToColor(c), false)))
                           .arg(c.r)
                           .arg(c.g)
                           .arg(c.b);
        // The name is added only if this index has one, since fNames may be shorter than the
        // palette.
        if (std::size_t(index) < fNames.size() && !fNames[std::size_t(index)].empty())
            text += QStringLiteral("  ") + QString::fromStdString(fNames[std::size_t(index)]);
        fColorLabel->setText(text);
    } else {
        fColorLabel->clear();
    }
    UpdateFileLabel();
}

void TPaletteWindow::UpdateFileLabel() {
    const QString path =
        fFileName.isEmpty() ? tr("Not saved yet") : QDir::toNativeSeparators(fFileName);
    // Measured against the window's width, as the label's own width depends on its text: a window
    // of 640 pixels leaves 256 for the path. Multiplying before dividing keeps the integer
    // arithmetic from rounding 40 / 100 to 0. The tooltip below holds the path unshortened.
    fFileLabel->setText(fFileLabel->fontMetrics().elidedText(
        path, Qt::ElideMiddle, width() * FileLabelWidthPercent / 100));
    fFileLabel->setToolTip(fFileName.isEmpty() ? QString() : path);
}

// The shortened path depends on the width and is worked out anew at each resize. Qt holds back the
// event of a window not yet shown, so the resize() in the constructor does not get here before
// fFileLabel exists.
void TPaletteWindow::resizeEvent(QResizeEvent* Event) {
    QMainWindow::resizeEvent(Event);
    UpdateFileLabel();
}

// A newer message replaces the one showing and starts its own time; when that ends, the labels
// underneath appear again.
void TPaletteWindow::ShowStatusMessage(const QString& Text) {
    statusBar()->showMessage(Text, StatusMessageMilliseconds);
}
