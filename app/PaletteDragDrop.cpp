// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteDragDrop.h>

#include <colorwheel/app/ColorMime.h>
#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/QtColor.h>

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace {

// Which cell of which palette of which process a drag comes from:
// "PID:PALETTE:INDEX".
constexpr char CellMimeType[] = "application/x-colorwheel-palette-cell";

// The process id tells apart equal addresses in two programs. The closing colon ends the address,
// so one that merely begins with the same digits does not match as a prefix.
QByteArray paletteIdentity(const TIEColorPalette* palette) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(palette), 16) + ':';
}

} // namespace

QStringList LocalFilesOfMimeData(const QMimeData& Data) {
    QStringList files;
    for (const QUrl& url : Data.urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

TPaletteEntries PaletteEntriesOfMimeData(const QMimeData& Data) {
    // Color data goes first because a dragged cell also carries its HTML code as text, and reading
    // that would lose the name.
    if (const std::optional<TColor> color = ColorOfMimeData(Data))
        return {{*color, ColorNameOfMimeData(Data)}};
    TPaletteEntries entries;
    if (!Data.hasText()) return entries;
    for (const QString& line : Data.text().split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) continue;
        // Trimming also removes the carriage return that the split at line feeds leaves on lines
        // ending in CR LF.
        const std::optional<TColor> color = ParsePastedColor(line.trimmed().toStdString());
        if (!color) return {};
        entries.push_back({*color, {}});
    }
    return entries;
}

std::function<Qt::DropAction(QDrag&)> TPaletteDragSource::TestDrag;

// The palette is the QObject parent, so this filter lives as long as the widget it watches and
// fPalette needs no separate guard.
TPaletteDragSource::TPaletteDragSource(TIEColorPalette* Palette, TCellName Name,
                                       TCellFilter Draggable)
    : QObject(Palette), fPalette(Palette), fName(std::move(Name)),
      fDraggable(std::move(Draggable)) {
    setObjectName(QStringLiteral("PaletteDragSource"));
    Palette->installEventFilter(this);
}

// The point goes by way of screen coordinates into the client coordinates that IndexAtPos takes.
// An index past the last color counts as off the cells.
int TPaletteDragSource::CellAt(const QPoint& WidgetPos) const {
    const QPoint global = fPalette->mapToGlobal(WidgetPos);
    const TPoint client = fPalette->ScreenToClient({global.x(), global.y()});
    const int index = fPalette->IndexAtPos(client.X, client.Y);
    return index >= 0 && index < fPalette->ColorCount() ? index : -1;
}

// Index has to be a cell that exists, as it is not checked here. The private cell format added to
// the color data is what SourceCell later recognizes a move by.
QMimeData* TPaletteDragSource::NewCellMimeData(int Index) const {
    const TColor color = RGBRecToColor(fPalette->Palette()[std::size_t(Index)]);
    QMimeData* data =
        NewColorMimeData(color, CopyText("%HTML%", color), fName ? fName(Index) : std::string());
    data->setData(QLatin1String(CellMimeType),
                  paletteIdentity(fPalette) + QByteArray::number(Index));
    return data;
}

// Data without the cell format yields an empty array, which fails the prefix test. The number
// after the prefix is checked against the present color count, since the palette can have changed
// after the data was made.
int TPaletteDragSource::SourceCell(const QMimeData& Data) const {
    const QByteArray cell = Data.data(QLatin1String(CellMimeType));
    const QByteArray identity = paletteIdentity(fPalette);
    if (!cell.startsWith(identity)) return -1;
    bool ok = false;
    const int index = cell.mid(identity.size()).toInt(&ok);
    return ok && index >= 0 && index < fPalette->ColorCount() ? index : -1;
}

// A press remembers a cell, a long enough move with the button held starts the drag, and a release
// forgets the cell. Press and release return false, so the palette still handles ordinary clicks;
// the move that starts a drag is kept from it.
bool TPaletteDragSource::eventFilter(QObject*, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        // Cleared for every button, so pressing another one while the left is held calls off a
        // drag that has not started.
        fPressIndex = -1;
        if (mouse->button() != Qt::LeftButton) return false;
        const int index = CellAt(mouse->position().toPoint());
        if (index >= 0 && (!fDraggable || fDraggable(index))) fPressIndex = index;
        fPressPos = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (fPressIndex < 0 || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - fPressPos).manhattanLength() <
                QApplication::startDragDistance())
            return false;
        StartDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        fPressIndex = -1;
        return false;
    default:
        return false;
    }
}

void TPaletteDragSource::StartDrag() {
    // Taken and cleared before the drag, because exec can deliver further events while it runs,
    // and a move among them must not start a second drag.
    const int index = fPressIndex;
    fPressIndex = -1;
    auto* drag = new QDrag(fPalette);
    drag->setMimeData(NewCellMimeData(index));
    QPixmap pixmap(24, 24);
    pixmap.fill(ToQColor(RGBRecToColor(fPalette->Palette()[std::size_t(index)])));
    drag->setPixmap(pixmap);
    // QDrag::exec sees to the drag's deletion itself; with the test function in its place, the
    // drag has to be released here.
    if (TestDrag) {
        TestDrag(*drag);
        drag->deleteLater();
    } else {
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    }
    // The drag took the release: the palette ends its press where it began,
    // as the click on the cell it would have been.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(fPressPos),
                        QPointF(fPalette->mapToGlobal(fPressPos)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // The event passes through this object's own filter first, which clears the press and lets it
    // on to the palette. sendEvent returns only after delivery, so an event on the stack is
    // enough.
    QCoreApplication::sendEvent(fPalette, &release);
}

TPaletteDragDrop::TPaletteDragDrop(TIEColorPalette* Palette, TPaletteWindow* Window)
    : TPaletteDragSource(
          Palette, [Window](int index) { return Window->Entries()[std::size_t(index)].Name; }),
      fWindow(Window) {
    setObjectName(QStringLiteral("PaletteDragDrop"));
    // Without this, Qt sends the widget no drag or drop events for the filter to see.
    Palette->setAcceptDrops(true);
}

// Both stages try the same sources in the same order: a cell of this palette, then local files,
// then colors. Keep them in step, or the cursor promises something other than what the drop does.
// Drag events end here; mouse events go on to the base class, which starts drags.
bool TPaletteDragDrop::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        const QMimeData* data = drag->mimeData();
        if (data && SourceCell(*data) >= 0) {
            // The drag proposes a copy by default, so the move is set explicitly and confirmed
            // with accept; acceptProposedAction would put the proposed action back.
            drag->setDropAction(Qt::MoveAction);
            drag->accept();
        } else if (data && (!LocalFilesOfMimeData(*data).isEmpty() ||
                            !PaletteEntriesOfMimeData(*data).empty())) {
            drag->acceptProposedAction();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        const QMimeData* data = drop->mimeData();
        if (!data) return true;
        int at = CellAt(drop->position().toPoint());
        // A drop beside the cells means the end: with five colors, at becomes 5, one past the last
        // cell.
        if (at < 0) at = fPalette->ColorCount();
        if (const int from = SourceCell(*data); from >= 0) {
            drop->setDropAction(Qt::MoveAction);
            drop->accept();
            fWindow->MoveColor(from, at);
        } else if (const QStringList files = LocalFilesOfMimeData(*data); !files.isEmpty()) {
            drop->acceptProposedAction();
            fWindow->OpenFiles(files);
        } else if (fWindow->InsertMimeColors(*data, at)) {
            drop->acceptProposedAction();
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return TPaletteDragSource::eventFilter(Watched, Event);
    }
}
