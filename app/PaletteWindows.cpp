// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteWindows.h>

#include <colorwheel/app/PaletteWindow.h>
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/app/WindowSettings.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/platform/Screen.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The list of kept palettes in their folder: one group per kept file, with
// the file the palette belongs to and its format.
constexpr char KeptIndexName[] = "kept.ini";

// Gives the name in the 8-bit encoding of the file system, the form in which this code hands paths
// to the palette readers and writers.
std::string localName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// A name that matches no format, such as the empty text of a missing key, gives nothing;
// RestoreKeptPalettes then falls back to GIMP.
std::optional<TPaletteFormat> formatOfName(const QString& name) {
    for (const TPaletteFormatInfo& f : PaletteFormats())
        if (name == QLatin1String(f.Name)) return f.Format;
    return std::nullopt;
}

} // namespace

TPaletteWindows::TPaletteWindows(TForm1* Form, TSchemeActions& Actions)
    : QObject(Form), fForm(Form), fActions(Actions) {
    setObjectName(QStringLiteral("PaletteWindows"));
    // Closing the scheme window ends the program: the palettes close first.
    Form->installEventFilter(this);
    // commitDataRequest comes when the desktop session is about to end. Without an application
    // object there is nothing to connect to.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TPaletteWindows::CommitData);
}

TPaletteWindows::~TPaletteWindows() {
    // The scheme window goes without being closed (a test ends): the
    // palette windows, which use it, go first.
    for (TPaletteWindow* window : Windows())
        delete window;
}

// fWindows can still hold null pointers of deleted windows until the next Track sweeps them out,
// so callers go through this method instead of reading the list directly.
std::vector<TPaletteWindow*> TPaletteWindows::Windows() const {
    std::vector<TPaletteWindow*> windows;
    for (const QPointer<TPaletteWindow>& w : fWindows)
        if (w) windows.push_back(w);
    return windows;
}

// Called once for a window made here, after it is known to be wanted. The event filter reports
// later activations; setting fLastActive at once lets ShowWindow find a window that has not been
// activated yet.
void TPaletteWindows::Track(TPaletteWindow* Window) {
    std::erase_if(fWindows, [](const QPointer<TPaletteWindow>& w) { return w.isNull(); });
    fWindows.emplace_back(Window);
    Window->installEventFilter(this);
    fLastActive = Window;
}

TPaletteWindow* TPaletteWindows::NewWindow() {
    auto* window = new TPaletteWindow(*this);
    Track(window);
    window->show();
    return window;
}

TPaletteWindow* TPaletteWindows::ShowWindow() {
    // The QPointer is null when the window used last has been deleted. The newest open window then
    // takes its place, and a new one is made only if none is left.
    TPaletteWindow* window = fLastActive;
    if (!window && !Windows().empty()) window = Windows().back();
    if (!window) return NewWindow();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

TPaletteWindow* TPaletteWindows::Open(const QString& FileName, TPaletteWindow* From) {
    const QString file = QFileInfo(FileName).absoluteFilePath();
    // A file already open is raised, not read again, so changes in its window are kept.
    for (TPaletteWindow* window : Windows())
        if (window->FileName() == file) {
            window->show();
            window->raise();
            window->activateWindow();
            return window;
        }
    // Only a pristine From takes the file itself. When several files are opened from one empty
    // window, the first that loads fills it and the later ones get windows of their own.
    const bool reuse = From && From->IsPristine();
    TPaletteWindow* window = reuse ? From : new TPaletteWindow(*this);
    if (!window->Open(file)) {
        // The reason is copied before a new window is deleted along with its own text. That window
        // was not tracked or shown yet, so nothing else needs undoing.
        fLastError = window->LastError();
        if (!reuse) delete window;
        // A file that still exists but cannot be read stays among the recent files.
        if (!QFileInfo::exists(file)) RemoveRecentFile(file);
        auto* box = new QMessageBox(
            QMessageBox::Warning, tr("Cannot open palette"),
            tr("The palette %1 could not be read.").arg(QDir::toNativeSeparators(file)),
            QMessageBox::Ok, From ? static_cast<QWidget*>(From) : fForm);
        box->setObjectName(QStringLiteral("PaletteErrorBox"));
        box->setInformativeText(fLastError);
        box->setAttribute(Qt::WA_DeleteOnClose);
        KeepOnScreen(*box);
        // Not modal: the windows (and a test) go on while it is shown.
        box->open();
        return nullptr;
    }
    // A reused window is in the list already; tracking it again would list it twice.
    if (!reuse) Track(window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Stops at the first window that stays open. Those closed before it are not brought back.
bool TPaletteWindows::CloseAll() {
    for (TPaletteWindow* window : Windows())
        if (!window->close()) return false;
    return true;
}

void TPaletteWindows::Quit() {
    fForm->close();
}

TNamedColors TPaletteWindows::SchemeColors() const {
    return fActions.SchemeColors(TSchemeColorSet::Export);
}

TColor TPaletteWindows::BaseColor() const {
    return fForm->btnColor->SelectedColor();
}

void TPaletteWindows::SetBaseColor(TColor Color) {
    fForm->btnColor->SetSelectedColor(Color);
}

void TPaletteWindows::CopyColor(TColor Color) {
    fActions.CopyColor(Color);
}

QSettings& TPaletteWindows::Settings() {
    return fActions.Settings();
}

QStringList TPaletteWindows::RecentFiles() const {
    return fActions.Settings().value(QLatin1String(RecentPaletteFilesKey)).toStringList();
}

void TPaletteWindows::AddRecentFile(const QString& FileName) {
    QStringList files = RecentFiles();
    // Removing the name first moves a known file to the front instead of listing it twice: adding
    // c to a, b, c gives c, a, b.
    files.removeAll(FileName);
    files.prepend(FileName);
    while (files.size() > MaxRecentPaletteFiles)
        files.removeLast();
    Settings().setValue(QLatin1String(RecentPaletteFilesKey), files);
    emit recentFilesChanged();
}

void TPaletteWindows::RemoveRecentFile(const QString& FileName) {
    QStringList files = RecentFiles();
    // Without a match nothing is written and no signal is sent.
    if (files.removeAll(FileName) == 0) return;
    Settings().setValue(QLatin1String(RecentPaletteFilesKey), files);
    emit recentFilesChanged();
}

QString TPaletteWindows::KeptPalettesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/unsaved-palettes");
}

int TPaletteWindows::KeepUnsavedPalettes() {
    const std::vector<TPaletteWindow*> windows = Windows();
    // Also true without windows, so the folder is created only when there is something to keep.
    if (std::all_of(windows.begin(), windows.end(),
                    [](const TPaletteWindow* w) { return w->IsUnchanged(); }))
        return 0;
    const QDir folder(KeptPalettesFolder());
    if (!folder.mkpath(QStringLiteral("."))) return 0;
    QSettings index(folder.filePath(QLatin1String(KeptIndexName)), QSettings::IniFormat);
    int kept = 0;
    for (TPaletteWindow* window : windows) {
        if (window->IsUnchanged()) continue;
        // A name no earlier session has left.
        QString name;
        // The empty name forces a first pass. With palette-1.gpl in the folder the second pass
        // gives palette-2.gpl; files written earlier in this same call count as taken too.
        for (int n = 1; name.isEmpty() || folder.exists(name); ++n)
            name = QStringLiteral("palette-%1.gpl").arg(n);
        try {
            // GIMP palettes keep the names with the colors.
            WritePaletteFile(localName(folder.filePath(name)), TPaletteFormat::Gimp,
                             window->Contents());
        } catch (const std::exception& e) {
            qWarning("colorwheel: an unsaved palette could not be kept: %s", e.what());
            continue;
        }
        index.beginGroup(name);
        // Empty for a palette without a file. File and format are those the palette returns to
        // when restored, whatever the kept copy is written as.
        index.setValue(QStringLiteral("File"), window->FileName());
        index.setValue(QStringLiteral("Format"),
                       QLatin1String(PaletteFormatInfo(window->Format()).Name));
        index.endGroup();
        ++kept;
    }
    index.sync();
    return kept;
}

int TPaletteWindows::RestoreKeptPalettes() {
    const QDir folder(KeptPalettesFolder());
    if (!folder.exists(QLatin1String(KeptIndexName))) return 0;
    QSettings index(folder.filePath(QLatin1String(KeptIndexName)), QSettings::IniFormat);
    int restored = 0;
    // childGroups() hands out a finished list, so removing groups inside the loop does not upset
    // it.
    for (const QString& name : index.childGroups()) {
        index.beginGroup(name);
        const QString file = index.value(QStringLiteral("File")).toString();
        const TPaletteFormat format = formatOfName(index.value(QStringLiteral("Format")).toString())
                                          .value_or(TPaletteFormat::Gimp);
        index.endGroup();
        const QString kept = folder.filePath(name);
        try {
            const TPaletteContents contents =
                ReadPaletteFile(localName(kept), TPaletteFormat::Gimp);
            // The window is made after the kept file has been read, so a read that throws leaves
            // no empty window behind.
            auto* window = new TPaletteWindow(*this);
            window->Restore(contents, file, format);
            Track(window);
            window->show();
            ++restored;
        } catch (const std::exception& e) {
            qWarning("colorwheel: a palette kept from an earlier session could not be read: %s",
                     e.what());
        }
        QFile::remove(kept);
        index.remove(name);
    }
    // Writes out the pending removals before the file is deleted; otherwise the destructor of
    // index would still have them to write and could create the file anew.
    index.sync();
    QFile::remove(folder.filePath(QLatin1String(KeptIndexName)));
    return restored;
}

void TPaletteWindows::CommitData(QSessionManager& Manager) {
    const std::vector<TPaletteWindow*> windows = Windows();
    const bool unsaved = std::any_of(windows.begin(), windows.end(),
                                     [](TPaletteWindow* w) { return !w->IsUnchanged(); });
    if (!unsaved) return;
    if (Manager.allowsInteraction()) {
        // Each unsaved palette as on closing its window; one kept open
        // cancels the end of the session.
        for (TPaletteWindow* window : windows)
            if (!window->AskToSaveChanges()) {
                Manager.cancel();
                break;
            }
        // allowsInteraction() has claimed the user's attention for this program; release() gives
        // it back to the session manager, after a cancel as well.
        Manager.release();
        return;
    }
    // No question may be asked: nothing is written over a palette's own
    // file, and nothing is lost either.
    KeepUnsavedPalettes();
}

// Handles the scheme window's closing and the activation of palette windows. Ignoring the close
// event and returning true keeps it from the form, which stays open; returning false lets the form
// close as usual.
bool TPaletteWindows::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Close && Watched == fForm) {
        if (!CloseAll()) {
            Event->ignore();
            return true;
        }
        return false;
    }
    if (Event->type() == QEvent::WindowActivate)
        if (auto* window = qobject_cast<TPaletteWindow*>(Watched)) fLastActive = window;
    return false;
}
