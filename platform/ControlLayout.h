// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TControlLayout: the base of our layouts. It keeps no layout items: it places
/// the container's child controls (widgets that are also a TControl) in child
/// order from their own Align, Margins and Anchors properties, so that a child
/// takes part simply by being created in the container. Any change of the
/// children list invalidates the layout.

#include <colorwheel/platform/PlatformExport.h>

#include <QLayout>

#include <vector>

class TControl;

/// The base of the toolkit's layouts: places the container's child controls
/// from their own properties; subclasses say how in Arrange.
class CW_PLATFORM_EXPORT TControlLayout : public QLayout {
public:
    /// Becomes the layout of Container and watches its children.
    explicit TControlLayout(QWidget* Container);

    // QLayout: no items; a widget handed to addWidget is placed as a child.
    /// Takes the widget of Item as a child of the container; keeps no item.
    void addItem(QLayoutItem* Item) override;
    /// 0: the layout keeps no items.
    int count() const override { return 0; }
    /// nullptr: the layout keeps no items.
    QLayoutItem* itemAt(int) const override { return nullptr; }
    /// nullptr: the layout keeps no items.
    QLayoutItem* takeAt(int) override { return nullptr; }
    /// The container's current size.
    QSize sizeHint() const override;
    /// No minimum: the container's size is set by its own code.
    QSize minimumSize() const override { return {0, 0}; }
    /// Arranges the controls in R less the contents margins.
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

    /// Invalidates the layout when the container's children change.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
