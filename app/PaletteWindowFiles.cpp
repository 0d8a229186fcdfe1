// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TPaletteWindow: opening and saving palette files, the question before a
// changed palette is closed, and the error messages of both.
#include <colorwheel/app/PaletteWindow.h>

#include <colorwheel/app/PaletteDragDrop.h>
#include <colorwheel/app/PaletteFileDialog.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/Screen.h>

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

// Moves palettes between a window and its file. Open and Restore replace the entries, name and
// columns, clear the undo stack and then set the file name; Save and SaveAs both lead to SaveTo,
// which writes what Contents gathers. The clean mark of fUndo ties these paths to closing: Open
// and SaveTo leave it set, Restore takes it away, and AskToSaveChanges asks when it is missing.
// Files chosen in the dialog or dropped on the window meet in OpenFiles, which sends a picture to
// the image step and a palette to fWindows.
std::string localName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// Pairs colors and names by index. ColorNames may be shorter than Colors, or empty: three colors
// with the one name "sky" give "sky" and two empty names.
TPaletteEntries entriesOf(const TPaletteContents& contents) {
    TPaletteEntries entries;
    entries.reserve(contents.Colors.size());
    for (std::size_t i = 0; i < contents.Colors.size(); ++i)
        entries.push_back({RGBRecToColor(contents.Colors[i]), i < contents.ColorNames.size()
                                                                  ? contents.ColorNames[i]
                                                                  : std::string()});
    return entries;
}

// A picture in a format of the image step; only regular files are looked
// into.
bool isPicture(const QString& fileName) {
    // A missing file is no picture either, so OpenFiles hands it to fWindows.Open, which reports
    // the failure.
    if (!QFileInfo(fileName).isFile()) return false;
    static const QList<QByteArray> formats{"png", "jpeg", "bmp", "gif"};
    return formats.contains(QImageReader::imageFormat(fileName));
}

} // namespace

// Whatever can throw while reading stands before SetEntries, so a file that cannot be read leaves
// the window's palette as it was. No message is shown here: the reason stays in fLastError for
// TPaletteWindows::Open.
bool TPaletteWindow::Open(const QString& FileName) {
    // TPaletteWindows::Open finds an already open file by comparing absolute paths, so the path is
    // made absolute before it is stored.
    const QString file = QFileInfo(FileName).absoluteFilePath();
    TPaletteFormat format = TPaletteFormat::JascPal;
    TPaletteContents contents;
    try {
        format = DetectPaletteFormat(localName(file));
        contents = ReadPaletteFile(localName(file), format);
    } catch (const std::exception& e) {
        fLastError = QString::fromLocal8Bit(e.what());
        return false;
    }
    SetEntries(entriesOf(contents), -1);
    fPaletteName = contents.Name;
    fColumns = contents.Columns;
    // The old steps belong to the entries just replaced. Clearing also puts the stack in its clean
    // state, so a palette fresh from its file counts as unchanged.
    fUndo.clear();
    SetFileName(file, format);
    fWindows.AddRecentFile(file);
    return true;
}

// Takes the steps of Open with contents already read, but adds no recent file. FileName may be
// empty for a palette that never had a file; Save then asks for one.
void TPaletteWindow::Restore(const TPaletteContents& Contents, const QString& FileName,
                             TPaletteFormat Format) {
    SetEntries(entriesOf(Contents), -1);
    fPaletteName = Contents.Name;
    fColumns = Contents.Columns;
    fUndo.clear();
    SetFileName(FileName, Format);
    // Nothing of it is in its file yet.
    fUndo.resetClean();
}

TPaletteContents TPaletteWindow::Contents() const {
    TPaletteContents contents;
    contents.Colors = fPalette->Palette();
    // When no color has a name, ColorNames stays empty rather than holding a row of empty strings;
    // SaveTo relies on that to tell whether names get lost.
    if (std::any_of(fNames.begin(), fNames.end(), [](const std::string& n) { return !n.empty(); }))
        contents.ColorNames = fNames;
    // The palette's own name comes first, then "Untitled" without a file, then the file's name up
    // to its last dot: "sea.v2.gpl" gives "sea.v2".
    contents.Name = !fPaletteName.empty() ? fPaletteName
                    : fFileName.isEmpty() ? tr("Untitled").toStdString()
                                          : QFileInfo(fFileName).completeBaseName().toStdString();
    contents.Columns = fColumns;
    return contents;
}

// File name, format and clean mark change only after the write has succeeded. A failed save leaves
// the palette changed and returns false, which keeps a closing window open.
bool TPaletteWindow::SaveTo(const QString& FileName, TPaletteFormat Format) {
    const QString file = QFileInfo(FileName).absoluteFilePath();
    TPaletteContents contents = Contents();
    // A palette without a name of its own is named after its file.
    if (fPaletteName.empty()) contents.Name = QFileInfo(file).completeBaseName().toStdString();
    try {
        WritePaletteFile(localName(file), Format, contents);
    } catch (const std::exception& e) {
        ShowError(tr("Cannot save palette"),
                  tr("The palette could not be saved to %1.").arg(QDir::toNativeSeparators(file)),
                  QString::fromLocal8Bit(e.what()));
        return false;
    }
    SetFileName(file, Format);
    // Marks the present undo position as the saved one: undoing from here makes the palette
    // changed again, and redoing back makes it clean.
    fUndo.setClean();
    fWindows.AddRecentFile(file);
    const TPaletteFormatInfo& info = PaletteFormatInfo(Format);
    QString message = tr("Saved to %1").arg(QDir::toNativeSeparators(file));
    if (!info.KeepsNames && !contents.ColorNames.empty())
        message += tr(" (%1 keeps no color names)").arg(QString::fromLatin1(info.Name));
    ShowStatusMessage(message);
    return true;
}

// A palette whose format can be read but not written goes to SaveAs, like one without a file.
bool TPaletteWindow::Save() {
    if (!fFileName.isEmpty() && PaletteFormatInfo(fFormat).Writable)
        return SaveTo(fFileName, fFormat);
    return SaveAs();
}

bool TPaletteWindow::SaveAs() {
    const QFileInfo current(fFileName);
    const QString folder = fFileName.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : current.absolutePath();
    const QString baseName = fFileName.isEmpty() ? tr("Untitled") : current.completeBaseName();
    const TPaletteFormat format =
        PaletteFormatInfo(fFormat).Writable ? fFormat : TPaletteFormat::Gimp;
    TPaletteFileDialog dialog(this, TPaletteFileDialog::TMode::Save, folder, baseName, format);
    KeepOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenFiles().isEmpty()) return false;
    return SaveTo(dialog.ChosenFiles().first(), dialog.ChosenFormat());
}

void TPaletteWindow::AskToOpen() {
    const QStringList recent = fWindows.RecentFiles();
    // The dialog starts in this palette's folder, else in that of the newest recent file, else in
    // the documents folder.
    const QString folder =
        !fFileName.isEmpty() ? QFileInfo(fFileName).absolutePath()
        : !recent.isEmpty()  ? QFileInfo(recent.first()).absolutePath()
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    TPaletteFileDialog dialog(this, TPaletteFileDialog::TMode::Open, folder);
    KeepOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    OpenFiles(dialog.ChosenFiles());
}

// Palettes open one by one, but only the first picture gets the image dialog: of a.png, b.gpl and
// c.png, the last is skipped, since exchange then returns true.
void TPaletteWindow::OpenFiles(const QStringList& Files) {
    bool pictureOpened = false;
    for (const QString& file : Files)
        if (!isPicture(file))
            fWindows.Open(file, this);
        else if (!std::exchange(pictureOpened, true))
            OpenImageDialog(file);
}

void TPaletteWindow::SetFileName(const QString& FileName, TPaletteFormat Format) {
    fFileName = FileName;
    fFormat = Format;
    UpdateTitle();
    UpdateStatus();
    emit fileNameChanged(FileName);
}

void TPaletteWindow::ShowError(const QString& Title, const QString& Text, const QString& Reason) {
    fLastError = Reason;
    // Not modal: the window (and a test) goes on while it is shown.
    auto* box = new QMessageBox(QMessageBox::Warning, Title, Text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("PaletteErrorBox"));
    box->setInformativeText(Reason);
    // open() returns at once, so the box has to outlive this method and delete itself when it is
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    KeepOnScreen(*box);
    box->open();
}

// True means that the window may go: nothing was changed, the changes were saved, or they were
// given up.
bool TPaletteWindow::AskToSaveChanges() {
    if (fUndo.isClean()) return true;
    QMessageBox box(
        QMessageBox::Question, tr("Unsaved palette"),
        tr("The palette \"%1\" has changes that are not saved.")
            .arg(fFileName.isEmpty() ? tr("Untitled") : QFileInfo(fFileName).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.setInformativeText(tr("Save them before the window closes?"));
    box.setDefaultButton(QMessageBox::Save);
    KeepOnScreen(box);
    switch (box.exec()) {
    case QMessageBox::Save:
        // A failed write or a cancelled file dialog gives false, so the window stays open with its
        // changes.
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TPaletteWindow::closeEvent(QCloseEvent* Event) {
    if (!AskToSaveChanges()) {
        // An ignored event makes close() return false, by which TPaletteWindows::CloseAll knows
        // that the window stayed.
        Event->ignore();
        return;
    }
    Event->accept();
}

void TPaletteWindow::dragEnterEvent(QDragEnterEvent* Event) {
    // Without this acceptance Qt delivers no drop, so dragged data without local files never
    // reaches dropEvent.
    if (Event->mimeData() && !LocalFilesOfMimeData(*Event->mimeData()).isEmpty())
        Event->acceptProposedAction();
}

void TPaletteWindow::dropEvent(QDropEvent* Event) {
    const QStringList files =
        Event->mimeData() ? LocalFilesOfMimeData(*Event->mimeData()) : QStringList();
    if (files.isEmpty()) return;
    Event->acceptProposedAction();
    OpenFiles(files);
}
