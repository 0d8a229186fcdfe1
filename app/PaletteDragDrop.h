// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Colors dragged out of palettes and dropped into the palette window.
//
// A left press on a cell and a move past the drag distance drag the cell's
// color out: its HTML code as text, Qt's color data and its name, which any
// program that takes colors or text understands. Dropped on the palette
// window, colors from anywhere (color data, or text with one color on each
// line) go in before the cell they are dropped on, a cell of the same
// palette moves there, and files open as palettes.

#include <colorwheel/app/PaletteWindow.h>

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <string>

class QDrag;
class QMimeData;
class TIEColorPalette;

/// The local files of MIME data (dropped files), empty for none.
QStringList LocalFilesOfMimeData(const QMimeData& Data);

/// The colors of MIME data: its color data with its name, else the colors
/// of its text, one on each line (blank lines aside); none when a line is
/// no color.
TPaletteEntries PaletteEntriesOfMimeData(const QMimeData& Data);

class TPaletteDragSource : public QObject {
    Q_OBJECT
public:
    using TCellName = std::function<std::string(int Index)>;
    using TCellFilter = std::function<bool(int Index)>;

    /// Drags the cells of Palette, which owns this; Name names a cell's
    /// color, Draggable leaves out cells that stand for no color.
    explicit TPaletteDragSource(TIEColorPalette* Palette, TCellName Name = {},
                                TCellFilter Draggable = {});

    /// The MIME data of a drag of cell Index; the caller owns it.
    QMimeData* NewCellMimeData(int Index) const;
    /// The cell of this palette that MIME data comes from; -1 for another
    /// palette's, another program's or none.
    int SourceCell(const QMimeData& Data) const;

    /// For tests: runs in place of QDrag::exec with the drag about to start
    /// and returns its outcome.
    static std::function<Qt::DropAction(QDrag&)> TestDrag;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    /// The cell at a point of the palette's widget; -1 off the cells.
    int CellAt(const QPoint& WidgetPos) const;

    TIEColorPalette* fPalette;

private:
    void StartDrag();

    TCellName fName;
    TCellFilter fDraggable;
    QPoint fPressPos;
    int fPressIndex{-1};
};

/// The palette window's palette: dragged out, moved inside, dropped on.
class TPaletteDragDrop : public TPaletteDragSource {
    Q_OBJECT
public:
    TPaletteDragDrop(TIEColorPalette* Palette, TPaletteWindow* Window);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TPaletteWindow* fWindow;
};
