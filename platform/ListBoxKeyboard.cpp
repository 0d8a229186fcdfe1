// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TListBox from the keyboard: moving the focus mark picks the line it moves
// to; typed text picks the next line that starts with it.
#include <colorwheel/platform/ListBox.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

void TListBox::keyPressEvent(QKeyEvent* Event) {
    int target = -1;
    switch (Event->key()) {
    case Qt::Key_Up:
        target = fCurrent < 0 ? 0 : std::max(fCurrent - 1, 0);
        break;
    case Qt::Key_Down:
        target = fCurrent < 0 ? 0 : std::min(fCurrent + 1, count() - 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        target = fCurrent < 0 ? 0 : fCurrent;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count() - 1;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        target = fCurrent < 0 ? 0 : PageMove(fCurrent, Event->key() == Qt::Key_PageDown);
        break;
    default:
        break;
    }
    if (count() > 0 && target >= 0 && target != fCurrent) {
        Pick(target);
        SetCurrent(target);
        return;
    }
    switch (Event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        Event->ignore();
        break;
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Space selects the current line; Ctrl+Space never empties the list.
        Pick(fCurrent);
        if (Event->key() == Qt::Key_Space) Search(Event->text());
        break;
    default:
        if (!Event->text().isEmpty() &&
            !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            Search(Event->text());
        Event->ignore();
        break;
    }
}

// The line a page up or down from Row: the farthest line whose extent stays
// within one viewport height of Row's.
int TListBox::PageMove(int Row, bool Down) const {
    EnsureLayout();
    const TListBoxItem& from = fLines[static_cast<std::size_t>(Row)];
    const int height = viewport()->height();
    if (from.fHeight >= height) return std::clamp(Row + (Down ? 1 : -1), 0, count() - 1);
    int row = Row;
    if (Down) {
        while (row + 1 < count()) {
            const TListBoxItem& next = fLines[static_cast<std::size_t>(row + 1)];
            if (next.fTop + next.fHeight - 1 >= from.fTop + height) break;
            ++row;
        }
    } else {
        while (row > 0) {
            const TListBoxItem& previous = fLines[static_cast<std::size_t>(row - 1)];
            if (previous.fTop <= from.fTop + from.fHeight - 1 - height) break;
            --row;
        }
    }
    return row;
}

// Typed text picks the next line that starts with it, case-insensitively;
// text typed within the keyboard interval extends the search, and the same
// letter again moves to the next line that starts with it.
void TListBox::Search(const QString& Text) {
    if (count() == 0) return;
    const bool timely =
        fSearchTime.isValid() && fSearchTime.restart() <= QApplication::keyboardInputInterval();
    if (!fSearchTime.isValid()) fSearchTime.start();
    bool skip = false;
    if (Text.isEmpty() || !timely) {
        fSearchText = Text;
        skip = fCurrent >= 0;
    } else {
        fSearchText += Text;
    }
    // "ttt" steps through the lines that start with "t".
    const bool sameKey =
        fSearchText.size() > 1 && fSearchText.count(fSearchText.back()) == fSearchText.size();
    if (sameKey) skip = true;
    const QString prefix = sameKey ? fSearchText.right(1) : fSearchText;
    int start = fCurrent >= 0 ? fCurrent : 0;
    if (skip) start = start + 1 < count() ? start + 1 : 0;
    for (int i = 0; i < count(); ++i) {
        const int row = (start + i) % count();
        if (fLines[static_cast<std::size_t>(row)].fText.startsWith(prefix, Qt::CaseInsensitive)) {
            Pick(row);
            SetCurrent(row);
            return;
        }
    }
}

// Scrolls the fewest lines that show Row whole: to its top when it lies
// above, else so that it ends in the viewport.
void TListBox::ScrollTo(int Row) {
    const TListBoxItem* line = item(Row);
    if (!line || !isVisible()) return;
    const QRect rect = visualItemRect(line);
    const QRect area = viewport()->rect();
    if (area.contains(rect)) return;
    QScrollBar& bar = *verticalScrollBar();
    if (rect.top() < area.top()) {
        bar.setValue(Row);
        return;
    }
    if (rect.bottom() <= area.bottom()) return;
    int top = Row;
    while (top > 0 && line->fTop - fLines[static_cast<std::size_t>(top - 1)].fTop + line->fHeight <=
                          area.height())
        --top;
    bar.setValue(top);
}
