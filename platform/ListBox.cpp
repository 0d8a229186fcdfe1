// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/ListBox.h>

#include <colorwheel/platform/QtColor.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

// Only the left button picks; the others leave the list to the context menu.
bool isPickingButton(const QMouseEvent& event) {
    return event.button() == Qt::LeftButton ||
           (event.type() == QEvent::MouseMove && event.buttons() == Qt::LeftButton);
}

} // namespace

TListBox::TListBox(QWidget* AOwner) : QListWidget(AOwner), TControl(*static_cast<QWidget*>(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    SetColor(clWindow);
    fItems.OnChange = [this](TObject*) { ItemsChanged(); };
    // A pick by the user changes the selection; selections made by code are
    // fenced off.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fSettingIndex) Click();
    });
}

int TListBox::ItemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::SetItemIndex(int V) {
    fSettingIndex = true;
    if (V >= 0 && V < count())
        setCurrentRow(V);
    else
        clearSelection();
    fSettingIndex = false;
}

void TListBox::ItemsChanged() {
    const int keep = ItemIndex();
    fSettingIndex = true;
    clear();
    for (const std::string& line : fItems.Lines())
        addItem(QString::fromStdString(line));
    fSettingIndex = false;
    SetItemIndex(keep);
}

void TListBox::ColorChanged() {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(Color()));
    setPalette(p);
    TControl::ColorChanged();
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& Index,
                                                               const QEvent* Event) const {
    // A line is replaced by another, never toggled off; a press beside the
    // lines keeps the selection.
    if (!Index.isValid()) return QItemSelectionModel::NoUpdate;
    if (Event &&
        (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease ||
         Event->type() == QEvent::MouseButtonDblClick || Event->type() == QEvent::MouseMove) &&
        !isPickingButton(*static_cast<const QMouseEvent*>(Event)))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void TListBox::mousePressEvent(QMouseEvent* Event) {
    // Other buttons do not even move the focus mark.
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    const int before = ItemIndex();
    QListWidget::mousePressEvent(Event);
    // A click on the line that is already selected is a pick as well.
    if (before >= 0 && ItemIndex() == before && itemAt(Event->position().toPoint()) == item(before))
        Click();
}

void TListBox::mouseMoveEvent(QMouseEvent* Event) {
    if (Event->buttons() & ~Qt::LeftButton) {
        Event->ignore();
        return;
    }
    QListWidget::mouseMoveEvent(Event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    QListWidget::mouseReleaseEvent(Event);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    QListWidget::mouseDoubleClickEvent(Event);
}

void TListBox::paintEvent(QPaintEvent* Event) {
    QListWidget::paintEvent(Event);
    const QListWidgetItem* current = currentItem();
    if (!hasFocus() || !current) return;
    QPainter p(viewport());
    const bool selected = current->isSelected();
    p.setPen(QPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text), 1,
                  Qt::DotLine));
    p.drawRect(visualItemRect(current).adjusted(1, 1, -2, -2));
}

void TListBox::Click() {
    if (OnClick) OnClick(this);
    emit picked(ItemIndex());
}
