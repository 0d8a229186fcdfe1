// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "ListBoxAccessibility_p.h"

#include <colorwheel/platform/AccessibleChildren.h>
#include <colorwheel/platform/ListBox.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

// One line of a list box, a cell of its one-column table; valid while the
// list lives and has the line.
class TListBoxLineAccessible : public QAccessibleInterface,
                               public QAccessibleActionInterface,
                               public QAccessibleTableCellInterface {
public:
    // Row is stored unchecked; child() in TListBoxAccessible rejects rows outside the list before
    // it creates a line.
    TListBoxLineAccessible(TListBox* List, int Row) : fList(List), fRow(Row) {}

    // fRow is a position, not a particular line: after the lines change, this object describes
    // whatever line now has that row. With fRow 4, a list cut to four lines makes it invalid, and
    // a fifth line makes it valid again.
    bool isValid() const override { return fList && fRow < fList->count(); }
    // A line is no QObject, so events name it by the list and a child index, as notifyLine() does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return fList ? fList->window()->windowHandle() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text T) const override {
        return T == QAccessible::Name && isValid() ? fList->item(fRow)->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        // Both rectangles are in global coordinates, so a line scrolled wholly out of the list
        // counts as invisible although the list itself is shown.
        const QRect shown(fList->mapToGlobal(QPoint(0, 0)), fList->size());
        s.invisible = !fList->isVisible() || !shown.intersects(rect());
        s.selectable = true;
        s.focusable = true;
        s.selected = fList->ItemIndex() == fRow;
        s.focused = fList->currentRow() == fRow;
        return s;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // visualItemRect() answers in viewport coordinates, so the corner must be mapped through
        // the viewport, not the list, whose frame would shift it.
        const QRect r = fList->visualItemRect(fList->item(fRow));
        return {fList->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(fList.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The casts must name the base class: each base has its own address within the object, and the
    // void pointer returned can no longer be adjusted.
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (Type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return isValid() && fList->ItemIndex() == fRow; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return fRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Assistive technology picks the line as the user does; the selection
    // is never emptied.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& Name) override {
        // Pick() runs with its defaults: OnClick is raised only if the selection changes, and the
        // line is scrolled into view. Despite the action's name, a second call does not deselect
        // the line.
        if (Name == toggleAction() && isValid() && fList->isEnabled()) fList->Pick(fRow);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the list is destroyed, so an interface still held by a client turns
    // invalid instead of dangling.
    QPointer<TListBox> fList;
    int fRow;
};

namespace {

// The list box as a list of its lines, and as a table of one column. The line
// interfaces are kept so that each line has one id for as long as the list
// lives.
class TListBoxAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TListBoxAccessible(TListBox* List) : QAccessibleWidget(List, QAccessible::List) {}
    // The children are the lines, in place of the child widgets that QAccessibleWidget would
    // count, such as the viewport.
    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int Index) const override {
        // Callers rely on this check: rowAt() and currentRow() give -1 for no line, which becomes
        // a null interface here.
        if (Index < 0 || Index >= childCount()) return nullptr;
        return fLines.At(Index,
                         [this](int Row) { return new TListBoxLineAccessible(List(), Row); });
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        return fLines.IndexOf(Child, childCount());
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint pos = List()->viewport()->mapFromGlobal(QPoint(X, Y));
        // The viewport test leaves out points on the frame and the scroll bar, which belong to no
        // line.
        return List()->viewport()->rect().contains(pos) ? child(List()->rowAt(pos)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }
    // A list offers no actions of its own; its lines do.
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        // QAccessibleWidget has an action interface of its own, so it must be withheld here rather
        // than left to the base class.
        return Type == QAccessible::ActionInterface ? nullptr
                                                    : QAccessibleWidget::interface_cast(Type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        // A cell is the same object as the list's child of that row, so both views of a line share
        // one identity.
        return Column == 0 ? child(Row) : nullptr;
    }
    int selectedCellCount() const override { return List()->ItemIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (List()->ItemIndex() < 0) return {};
        return {child(List()->ItemIndex())};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        if (List()->ItemIndex() < 0) return {};
        return {List()->ItemIndex()};
    }
    bool isColumnSelected(int) const override { return false; }
    // Without the lower bound, row -1 would count as selected whenever ItemIndex is -1.
    bool isRowSelected(int Row) const override { return Row >= 0 && Row == List()->ItemIndex(); }
    // Selecting a row picks its line as the user does; nothing empties the
    // selection.
    bool selectRow(int Row) override {
        QAccessibleInterface* line = child(Row);
        // doAction() returns nothing and ignores a disabled list, so that case is tested here to
        // report failure. Picking the line already selected still returns true.
        if (!line || !List()->isEnabled()) return false;
        line->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update: the line interfaces hold only the list and a row, and read text and state
    // from the list on each call.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor accepts only a TListBox.
    TListBox* List() const { return static_cast<TListBox*>(widget()); }

    // Mutable because child() is const but creates line interfaces on demand.
    mutable TAccessibleChildren fLines;
};

// Qt offers objects of other classes here too; null leaves them to other factories. The cast also
// accepts classes derived from TListBox.
QAccessibleInterface* factory(const QString&, QObject* Object) {
    if (auto* list = qobject_cast<TListBox*>(Object)) return new TListBoxAccessible(list);
    return nullptr;
}

void notifyLine(TListBox& List, QAccessible::Event Kind, int Row) {
    // Row -1 has no child to name, so clearing the selection or the current line sends no event.
    if (!QAccessible::isActive() || Row < 0) return;
    QAccessibleEvent event(&List, Kind);
    event.setChild(Row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void AttachListBoxAccessibility(TListBox&) {
    // One factory serves all list boxes, so the static's initializer installs it on the first call
    // only, and the argument goes unused.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// Reads the row from the list, so call it after ItemIndex has its new value.
void NotifyListBoxSelection(TListBox& List) {
    notifyLine(List, QAccessible::Selection, List.ItemIndex());
}

void NotifyListBoxFocus(TListBox& List) {
    // The current line can move while the list lacks the keyboard focus; reporting that would draw
    // assistive technology away from the widget that has it.
    if (List.hasFocus()) notifyLine(List, QAccessible::Focus, List.currentRow());
}

void NotifyListBoxLinesChanged(TListBox& List) {
    if (!QAccessible::isActive()) return;
    // A reset covers the whole table, so no range of changed rows is given.
    QAccessibleTableModelChangeEvent event(&List, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}
