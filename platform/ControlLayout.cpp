#include <colorwheel/platform/ControlLayout.h>

#include <colorwheel/platform/Control.h>

#include <QChildEvent>
#include <QWidget>

TControlLayout::TControlLayout(QWidget* Container) : QLayout(Container) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // The container keeps the size its code gives it.
    setSizeConstraint(QLayout::SetNoConstraint);
    Container->installEventFilter(this);
}

void TControlLayout::addItem(QLayoutItem* Item) {
    delete Item;
    invalidate();
}

QSize TControlLayout::sizeHint() const {
    const QWidget* Container = parentWidget();
    return Container ? Container->size() : QSize(0, 0);
}

void TControlLayout::setGeometry(const QRect& R) {
    QLayout::setGeometry(R);
    Arrange(contentsRect());
}

void TControlLayout::ChildRemoved(const QObject*) {}

std::vector<TControl*> TControlLayout::Controls() const {
    std::vector<TControl*> Result;
    const QWidget* Container = parentWidget();
    if (!Container) return Result;
    for (QObject* Child : Container->children()) {
        auto* W = qobject_cast<QWidget*>(Child);
        if (!W || W->isWindow()) continue;
        if (W->isHidden() && W->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        if (auto* C = dynamic_cast<TControl*>(W)) Result.push_back(C);
    }
    return Result;
}

bool TControlLayout::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parentWidget()) {
        switch (Event->type()) {
        case QEvent::ChildRemoved:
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
