// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The scheme window's palette windows: it opens them (Ctrl+P, the context
// menu, files named on the command line, files dropped or chosen), gives
// them the scheme's colors and the base color, keeps their recent files, and
// sees to it that no unsaved palette is lost: closing the scheme window,
// which ends the program, first closes every palette window, each asking
// about its unsaved changes, and stays open when one of them is kept; when
// the desktop session ends, the question is asked if the session allows it,
// and otherwise each unsaved palette is kept in the program's data folder,
// without touching its own file, and opens again, unsaved, at the next start.

#include <colorwheel/app/PaletteFileFormats.h>
#include <colorwheel/app/SchemeReport.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

class QSessionManager;
class QSettings;
class TForm1;
class TPaletteWindow;
class TSchemeActions;

class TPaletteWindows : public QObject {
    Q_OBJECT
public:
    /// Belongs to Form; Actions gives the copy format and the settings.
    TPaletteWindows(TForm1* Form, TSchemeActions& Actions);
    ~TPaletteWindows() override;

    /// A new, empty palette window, shown.
    TPaletteWindow* NewWindow();
    /// The palette window used last, shown and raised, or a new one.
    TPaletteWindow* ShowWindow();
    /// Opens FileName in a window of its own, or raises the window that has
    /// it open already; an untitled, empty, unchanged window From is used
    /// for it. Nothing, and a message box over From or the scheme window,
    /// when it cannot be read (LastError says why).
    TPaletteWindow* Open(const QString& FileName, TPaletteWindow* From = nullptr);
    /// The open palette windows, oldest first.
    std::vector<TPaletteWindow*> Windows() const;
    /// Closes every palette window, each asking about unsaved changes;
    /// false when one of them stays open.
    bool CloseAll();
    /// Closes the scheme window, which ends the program once every palette
    /// window has closed.
    void Quit();

    // What the palette windows take from the scheme window.

    /// The scheme's colors, each once: the wheel, the harmonies, the shades.
    TNamedColors SchemeColors() const;
    TColor BaseColor() const;
    void SetBaseColor(TColor Color);
    /// Copies Color in the chosen copy format.
    void CopyColor(TColor Color);
    QSettings& Settings();
    /// Why the last Open failed.
    const QString& LastError() const { return fLastError; }

    // Recent files, newest first, kept across runs.

    QStringList RecentFiles() const;
    void AddRecentFile(const QString& FileName);
    void RemoveRecentFile(const QString& FileName);

    // Palettes kept at the end of a session.

    /// The folder where unsaved palettes are kept when the session or the
    /// program ends without asking.
    static QString KeptPalettesFolder();
    /// Keeps every unsaved palette in KeptPalettesFolder(); their own files
    /// stay as they are. Returns how many were kept.
    int KeepUnsavedPalettes();
    /// Opens the palettes kept by an earlier run, each unsaved in a window
    /// of its own, and takes them out of the folder.
    int RestoreKeptPalettes();

signals:
    void recentFilesChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CommitData(QSessionManager& Manager);
    void Track(TPaletteWindow* Window);

    TForm1* fForm;
    TSchemeActions& fActions;
    std::vector<QPointer<TPaletteWindow>> fWindows;
    QPointer<TPaletteWindow> fLastActive;
    QString fLastError;
};
