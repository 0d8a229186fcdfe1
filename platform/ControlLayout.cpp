// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/ControlLayout.h>

#include <colorwheel/platform/Control.h>

#include <QChildEvent>
#include <QWidget>

// Lets a container's child controls be laid out without registering layout items. The event filter
// installed on the container sees children come, go or get polished and invalidates the layout;
// when Qt next activates it, setGeometry passes the contents rectangle to Arrange. A subclass
// places the controls there and can get the current participants from Controls, which builds its
// list anew on each call.
TControlLayout::TControlLayout(QWidget* Container) : QLayout(Container) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // The container keeps the size its code gives it.
    setSizeConstraint(QLayout::SetNoConstraint);
    Container->installEventFilter(this);
}

void TControlLayout::addItem(QLayoutItem* Item) {
    // addItem() takes ownership of the item. Deleting a widget's item leaves the widget itself
    // alive.
    delete Item;
    invalidate();
}

QSize TControlLayout::sizeHint() const {
    const QWidget* container = parentWidget();
    return container ? container->size() : QSize(0, 0);
}

void TControlLayout::setGeometry(const QRect& R) {
    // Must come first: contentsRect() is computed from the rectangle stored here.
    QLayout::setGeometry(R);
    Arrange(contentsRect());
}

void TControlLayout::ChildRemoved(const QObject*) {}

std::vector<TControl*> TControlLayout::Controls() const {
    std::vector<TControl*> result;
    const QWidget* container = parentWidget();
    if (!container) return result;
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        // isHidden() is also true for a child that was never shown, so the explicit flag is needed
        // too; otherwise nothing would be arranged before the first show.
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        if (auto* c = dynamic_cast<TControl*>(w)) result.push_back(c);
    }
    return result;
}

bool TControlLayout::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parentWidget()) {
        switch (Event->type()) {
        case QEvent::ChildRemoved:
            // The child may already be inside its QObject destructor, so the pointer serves only
            // to identify it.
            ChildRemoved(static_cast<QChildEvent*>(Event)->child());
            invalidate();
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            invalidate();
            break;
        default:
            break;
        }
    }
    return QLayout::eventFilter(Watched, Event);
}
