#include "platform/ListBox.h"

#include "platform/QtColor.h"

#include <QMouseEvent>
#include <QSignalBlocker>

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
    const QList<QListWidgetItem*> Selected = selectedItems();
    return Selected.isEmpty() ? -1 : row(Selected.first());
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
    const int Keep = ItemIndex();
    fSettingIndex = true;
    clear();
    for (const std::string& Line : fItems.Lines())
        addItem(QString::fromStdString(Line));
    fSettingIndex = false;
    SetItemIndex(Keep);
}

void TListBox::ColorChanged() {
    QPalette P = palette();
    P.setColor(QPalette::Base, ToQColor(Color()));
    setPalette(P);
    TControl::ColorChanged();
}

void TListBox::mousePressEvent(QMouseEvent* Event) {
    const int Before = ItemIndex();
    QListWidget::mousePressEvent(Event);
    // A click on the line that is already selected is a pick as well.
    if (Event->button() == Qt::LeftButton && Before >= 0 && ItemIndex() == Before &&
        itemAt(Event->position().toPoint()) == item(Before))
        Click();
}

void TListBox::Click() {
    if (OnClick) OnClick(this);
}
