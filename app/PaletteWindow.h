// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// TPaletteWindow: the "Palette" window, where a person keeps a palette: opens
// it from a file, builds it from the scheme window's colors, from dragged
// and pasted colors, from generated runs and from an image, arranges it, and
// saves it in any format the other programs read. A TIEColorPalette fills
// the window; every change is a step of its undo stack, and the window's
// title marks a palette whose changes are not saved.
//
// The window's parts are split by concern:
//   PaletteWindow.cpp         the palette and its names, the title, the status line
//   PaletteWindowFiles.cpp    open, save, the question on close, dropped files
//   PaletteWindowBuild.cpp    adding, removing, moving and renaming colors
//   PaletteWindowArrange.cpp  sorting, generated runs, the nearest color
//   PaletteWindowActions.cpp  menus, toolbar and shortcuts
//   PaletteCommands.cpp       the undo steps
//   PaletteDragDrop.cpp       colors dragged out of and into palettes

#include <colorwheel/app/PaletteFileFormats.h>
#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/ColorCompare.h>

#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMimeData;
class TIEColorPalette;
class TPaletteImageDialog;
class TPaletteWindows;

/// One color of a palette with its name (empty for none).
struct TPaletteEntry {
    TColor Color{clBlack};
    std::string Name;
    friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};
using TPaletteEntries = std::vector<TPaletteEntry>;

class TPaletteWindow : public QMainWindow {
    Q_OBJECT
public:
    /// An empty, untitled palette. Windows belongs to the scheme window and
    /// gives this one the scheme's colors, its base color and its settings.
    explicit TPaletteWindow(TPaletteWindows& Windows);
    ~TPaletteWindow() override;

    TIEColorPalette* Palette() const { return fPalette; }
    QUndoStack& UndoStack() { return fUndo; }
    /// The colors with their names, in the palette's order.
    TPaletteEntries Entries() const;
    /// True while nothing has changed since the palette was opened, saved or
    /// made.
    bool IsUnchanged() const { return fUndo.isClean(); }
    /// Untitled, empty and unchanged: a window a file may be opened into.
    bool IsPristine() const;

    // Files.

    /// The file the palette was opened from or saved to; empty when untitled.
    const QString& FileName() const { return fFileName; }
    /// The format the palette was opened or saved in.
    TPaletteFormat Format() const { return fFormat; }
    /// Reads FileName in the format its bytes or its name show, replacing
    /// the palette and its undo steps. On failure the palette stays as it
    /// was and LastError says why.
    bool Open(const QString& FileName);
    /// Writes the palette to FileName in Format; the window then names that
    /// file. On failure a message box says why and nothing else changes.
    bool SaveTo(const QString& FileName, TPaletteFormat Format);
    /// Saves to the palette's file when it has one in a written format, else
    /// asks for one.
    bool Save();
    /// Asks for a file and a format, then saves there.
    bool SaveAs();
    /// Opens dropped or chosen files: a picture (PNG, JPEG, BMP or GIF, by
    /// its content) in the image step, the first one only; anything else as
    /// a palette, into this window while it holds nothing yet.
    void OpenFiles(const QStringList& Files);
    /// Takes over a palette kept from an earlier run: the contents replace
    /// the palette, which counts as changed, and saving writes FileName
    /// (untitled when empty) in Format.
    void Restore(const TPaletteContents& Contents, const QString& FileName, TPaletteFormat Format);
    /// The palette as a file of its format holds it.
    TPaletteContents Contents() const;
    /// Why the last Open or save failed.
    const QString& LastError() const { return fLastError; }
    /// With unsaved changes, asks whether to save them: true when they are
    /// saved or to be dropped, false to keep the window open.
    bool AskToSaveChanges();

    // Building; each change is one undo step.

    /// The scheme window's colors (wheel, harmonies, shades) that the palette
    /// does not hold yet, after the selected cell or at the end.
    void AddScheme();
    /// The scheme window's base color, after the selected cell or at the end.
    void AddBaseColor();
    /// Inserts Colors before cell At (at the end when At is outside the
    /// palette) as one step called Text, and selects the first of them.
    void InsertColors(int At, const TPaletteEntries& Colors, const QString& Text);
    /// Removes the selected color.
    void DeleteSelected();
    /// Moves the color of cell From to cell To.
    void MoveColor(int From, int To);
    /// Renames the color of cell Index.
    void RenameColor(int Index, const std::string& Name);
    /// Asks for a new name of the selected color.
    void AskToRename();
    /// The colors of MIME data (color data, or text with one color per
    /// line), inserted before cell At; false (and a message) when it holds
    /// none.
    bool InsertMimeColors(const QMimeData& Data, int At);
    /// Pastes the clipboard's colors after the selected cell.
    bool Paste();
    /// Copies the selected color in the scheme window's chosen copy format.
    void Copy();
    /// Makes the selected color the scheme window's base color.
    void UseAsBaseColor();

    // Arranging; each change is one undo step.

    /// Sorts the palette once by Method in Order, through the control's
    /// SortMethod and SortOrder, its names following their colors.
    void Sort(TIESortMethod Method, TIESortOrder Order);
    /// The control's generated runs, appended at the end.
    void AppendHueRun(int Count, int MinHue, int MaxHue, int Saturation, int Value);
    void AppendLuminanceRun(TColor Color, int Count, int MinL, int MaxL);
    void AppendGradient(TColor From, TColor To, int Count);
    /// Selects the color nearest to Color.
    void SelectNearest(TColor Color);
    /// The two colors a gradient starts from: the cell selected before the
    /// current one, and the current one.
    std::pair<TColor, TColor> GradientEnds() const;
    /// Replaces the colors, or adds them at the end, as one step.
    void TakeImageColors(const TIEArrayOfTRGB& Colors, bool Replace);
    /// Opens the image step on ImageFile; the dialog is the window's until
    /// it closes.
    TPaletteImageDialog* OpenImageDialog(const QString& ImageFile);

    // What the undo steps apply; each leaves the selection as given.

    void SetEntries(const TPaletteEntries& Entries, int Selected);

    /// A short notice on the status line.
    void ShowStatusMessage(const QString& Text);

    TPaletteWindows& Windows() { return fWindows; }

signals:
    /// After the palette was opened from or saved to a file.
    void fileNameChanged(const QString& FileName);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    // Palette files dropped anywhere on the window open (the palette itself
    // also takes colors).
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void CreateActions();
    void UpdateTitle();
    void UpdateStatus();
    void UpdateFileLabel();
    void UpdateActions();
    void SelectionChanged();
    void ShowError(const QString& Title, const QString& Text, const QString& Reason);
    void SetFileName(const QString& FileName, TPaletteFormat Format);
    void AskToOpen();
    void AskForImage();
    void AskForHueRun();
    void AskForLuminanceRun();
    void AskForGradient();
    void AskForNearest();
    /// After the selected cell, or at the end without a selection.
    int InsertionPoint() const;
    void FillRecentMenu();

    TPaletteWindows& fWindows;
    TIEColorPalette* fPalette{nullptr};
    std::vector<std::string> fNames;
    QUndoStack fUndo;
    QString fFileName;
    TPaletteFormat fFormat{TPaletteFormat::Gimp};
    std::string fPaletteName;
    int fColumns{0};
    QString fLastError;
    int fPreviousSelection{-1};
    int fCurrentSelection{-1};
    QLabel* fCountLabel{nullptr};
    QLabel* fColorLabel{nullptr};
    QLabel* fFileLabel{nullptr};
    QPointer<TPaletteImageDialog> fImageDialog;
    // The actions whose state follows the palette's.
    QAction* fCopy{nullptr};
    QAction* fDelete{nullptr};
    QAction* fRename{nullptr};
    QAction* fUseAsBase{nullptr};
    QAction* fLuminanceRun{nullptr};
    QAction* fGradient{nullptr};
    QAction* fNearest{nullptr};
    QMenu* fSortMenu{nullptr};
    QMenu* fRecentMenu{nullptr};
};
