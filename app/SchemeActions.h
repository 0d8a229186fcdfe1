// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The window's additions beyond its own controls: copy in a chosen format,
// paste, drag and drop of colors, undo and redo, recent colors, the palette
// windows, the scheme report and the export. They come through keyboard shortcuts and a context
// menu on the window; a person who never uses them sees the window as it was.

#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/app/SchemeExport.h>
#include <colorwheel/app/SchemeReport.h>
#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/Types.h>

#include <QObject>
#include <QPoint>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QSettings;
class TForm1;
class TIEColorPalette;
class TLabel;
class TPaletteWindows;
class TSchemeHistory;
class TWindowNotice;

/// Which of the window's colors: the report's (base, harmonies, shades) or
/// the export's (wheel, harmonies, shades).
enum class TSchemeColorSet { Report, Export };

class TSchemeActions : public QObject {
    Q_OBJECT
public:
    /// Attaches the additions to Form, which owns them. Settings are the
    /// program's own (QSettings "colorwheel").
    explicit TSchemeActions(TForm1* Form);
    ~TSchemeActions() override;

    /// What Ctrl+C copies: the color under the mouse (a wheel cell, a shade
    /// or a swatch), else the selected cell of the focused palette, else the
    /// base color.
    TColor ColorToCopy() const;
    /// Puts Color on the clipboard as text in the current copy format and as
    /// color MIME data.
    void CopyColor(TColor Color);
    /// Sets the base color from the clipboard; false (and a short message)
    /// when it holds no color.
    bool Paste();

    /// The built-in formats, then the user's own.
    std::vector<TCopyFormat> CopyFormats() const;
    const std::string& CurrentCopyFormat() const { return fCurrentFormat; }
    /// Chooses a format by name and remembers it; an unknown name is ignored.
    void SetCurrentCopyFormat(const std::string& Name);
    /// Adds (or replaces, by name) a user format, remembers and chooses it;
    /// false, and nothing changes, for a format without a name, one whose name
    /// or template is longer than MaxCopyTemplateLength, or a new one when
    /// MaxUserCopyFormats are there.
    bool AddCopyFormat(const TCopyFormat& Format);

    TSchemeHistory& History() { return *fHistory; }
    /// The palette windows (Ctrl+P, "Palette...").
    TPaletteWindows& Palettes() { return *fPalettes; }
    /// The program's settings.
    QSettings& Settings() { return *fSettings; }
    /// The last notice shown (a paste or drop that held no color, an export
    /// written).
    const QString& LastMessage() const { return fLastMessage; }
    /// Writes the scheme as the window shows it to FileName in Format; says
    /// where it went in a notice, or why it failed in a message box.
    bool ExportTo(const QString& FileName, TExportFormat Format);

    /// The window's context menu for the color under the mouse; the caller
    /// owns it.
    QMenu* NewContextMenu();
    /// The window's context menu whose copy entries act on Target.
    QMenu* NewContextMenu(TColor Target);
    /// The colors of the window's current scheme.
    TNamedColors SchemeColors(TSchemeColorSet Set) const;
    /// Computes the scheme in Model from now on, this run and the next.
    void SetColorModel(TColorModel Model);
    /// The lightness range of the report's colors of the current scheme in
    /// each color model, for the report to set side by side.
    std::vector<TModelLightness> LightnessOfModels() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QAction* AddAction(const QString& Text, const QList<QKeySequence>& Keys);
    void ShowMessage(const QString& Text);
    void AskForCopyFormat();
    void ShowContextMenu(const QPoint& Pos);
    void PopupContextMenu(TColor Target, const QPoint& GlobalPos);
    /// A right click on a palette: the palette has had its click, then
    /// the menu opens at the release point for the cell there.
    void PaletteMouseUp(TIEColorPalette* Palette, TMouseButton Button, int X, int Y);
    /// The menu key on a palette: the menu for its selected cell.
    void PaletteMenuKey(TIEColorPalette* Palette);
    void ShowReport();
    /// Opens the export's file dialog; the scheme is written once it has
    /// closed with a file chosen.
    void ShowExportDialog();
    bool ButtonDrop(QEvent* Event);
    bool SwatchDrag(TLabel* Swatch, QEvent* Event);

    TForm1* fForm;
    std::unique_ptr<QSettings> fSettings;
    TSchemeHistory* fHistory{nullptr};
    TPaletteWindows* fPalettes{nullptr};
    std::vector<TCopyFormat> fUserFormats;
    std::string fCurrentFormat;
    QString fLastMessage;
    TWindowNotice* fNotice{nullptr};
    QAction* fCopy{nullptr};
    QAction* fPaste{nullptr};
    QAction* fUndo{nullptr};
    QAction* fRedo{nullptr};
    QAction* fPalette{nullptr};
    QAction* fReport{nullptr};
    QAction* fExport{nullptr};
    QPoint fDragStart;
};
