// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TAlignLayout: the toolkit's alignment of child controls. Aligned controls
/// take their place in passes, each pass in child order: top ones stack
/// downwards, bottom ones upwards, then left and right ones fill the height
/// between them, and client ones take what is left. A control aligned with
/// margins keeps its Margins around it. Unaligned controls stay where their
/// code put them, except that their Anchors keep the gaps to the anchored
/// edges when the container is resized.

#include <colorwheel/platform/ControlLayout.h>
#include <colorwheel/platform/PlatformExport.h>

#include <QHash>

/// The toolkit's alignment of the child controls of a container, in passes
/// by their Align property (see the file description).
class CW_PLATFORM_EXPORT TAlignLayout : public TControlLayout {
public:
    /// Becomes the layout of Container.
    explicit TAlignLayout(QWidget* Container);

protected:
    /// Places the aligned controls inside Area and keeps the anchored ones.
    void Arrange(const QRect& Area) override;
    /// Forgets where Child was placed.
    void ChildRemoved(const QObject* Child) override;

private:
    /// Where a control was put by its code, and the container's size then.
    struct TAnchorOrigin {
        QRect Placed;
        QSize ContainerSize;
        QRect Assigned;
    };
    void ApplyAnchors(TControl& Control, const QSize& ContainerSize);

    QHash<const QObject*, TAnchorOrigin> fOrigins;
    QSize fLastContainerSize;
};
