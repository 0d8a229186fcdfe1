// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "ListBoxAccessibility_p.h"

#include <colorwheel/platform/ListBox.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

// One line of a list box; valid while the list lives and has the line.
class TListBoxLineAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TListBoxLineAccessible(TListBox* List, int Row) : fList(List), fRow(Row) {}

    bool isValid() const override { return fList && fRow < fList->count(); }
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
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Assistive technology picks the line as the user does; the selection
    // is never emptied.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& Name) override {
        if (Name == toggleAction() && isValid() && fList->isEnabled()) fList->Pick(fRow);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TListBox> fList;
    int fRow;
};

namespace {

// The list box as a list of its lines. The line interfaces are kept so that
// each line has one id for as long as the list lives.
class TListBoxAccessible : public QAccessibleWidget {
public:
    explicit TListBoxAccessible(TListBox* List) : QAccessibleWidget(List, QAccessible::List) {}
    ~TListBoxAccessible() override {
        for (QAccessible::Id id : fLines)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= childCount()) return nullptr;
        while (static_cast<int>(fLines.size()) <= Index) {
            auto* line = new TListBoxLineAccessible(List(), static_cast<int>(fLines.size()));
            fLines.push_back(QAccessible::registerAccessibleInterface(line));
        }
        return QAccessible::accessibleInterface(fLines[static_cast<std::size_t>(Index)]);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        for (std::size_t i = 0; i < fLines.size(); ++i)
            if (QAccessible::accessibleInterface(fLines[i]) == Child)
                return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint pos = List()->viewport()->mapFromGlobal(QPoint(X, Y));
        return List()->viewport()->rect().contains(pos) ? child(List()->rowAt(pos)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }

private:
    TListBox* List() const { return static_cast<TListBox*>(widget()); }

    mutable std::vector<QAccessible::Id> fLines;
};

QAccessibleInterface* factory(const QString&, QObject* Object) {
    if (auto* list = qobject_cast<TListBox*>(Object)) return new TListBoxAccessible(list);
    return nullptr;
}

void notifyLine(TListBox& List, QAccessible::Event Kind, int Row) {
    if (!QAccessible::isActive() || Row < 0) return;
    QAccessibleEvent event(&List, Kind);
    event.setChild(Row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void AttachListBoxAccessibility(TListBox&) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void NotifyListBoxSelection(TListBox& List) {
    notifyLine(List, QAccessible::Selection, List.ItemIndex());
}

void NotifyListBoxFocus(TListBox& List) {
    if (List.hasFocus()) notifyLine(List, QAccessible::Focus, List.currentRow());
}

void NotifyListBoxLinesChanged(TListBox& List) {
    if (!QAccessible::isActive()) return;
    QAccessibleTableModelChangeEvent event(&List, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}
