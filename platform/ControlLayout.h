#pragma once
// TControlLayout: the base of our layouts. It keeps no layout items: it places
// the container's child controls (widgets that are also a TControl) in child
// order from their own Align, Margins and Anchors properties, so that a child
// takes part simply by being created in the container. Any change of the
// children list invalidates the layout.

#include <colorwheel/platform/PlatformExport.h>

#include <QLayout>

#include <vector>

class TControl;

class CW_PLATFORM_EXPORT TControlLayout : public QLayout {
public:
    explicit TControlLayout(QWidget* Container);

    // QLayout: no items; a widget handed to addWidget is placed as a child.
    void addItem(QLayoutItem* Item) override;
    int count() const override { return 0; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect& R) override;

protected:
    /// Places the controls inside Area (the container's rectangle less the
    /// contents margins).
    virtual void Arrange(const QRect& Area) = 0;
    /// Called when a child leaves the container.
    virtual void ChildRemoved(const QObject* Child);
    /// The child controls that take part, in child order: widgets that are a
    /// TControl, not top-level and not explicitly hidden.
    std::vector<TControl*> Controls() const;

    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
