// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/AlignLayout.h>

#include <colorwheel/platform/Control.h>

#include <QWidget>

#include <algorithm>

namespace {

// Edges of the space still free, right and bottom exclusive.
struct TFreeArea {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

TMargins effectiveMargins(const TControl& control) {
    return control.AlignWithMargins() ? control.Margins() : TMargins{0, 0, 0, 0};
}

// Places Control at the free area's edge that its Align names and takes the
// space it used, margins included, off the free area.
void placeAligned(TControl& control, TFreeArea& free) {
    const TMargins m = effectiveMargins(control);
    const int freeWidth = std::max(0, free.Right - free.Left - m.Left - m.Right);
    const int freeHeight = std::max(0, free.Bottom - free.Top - m.Top - m.Bottom);
    QRect r;
    switch (control.Align()) {
    case alTop:
        r = QRect(free.Left + m.Left, free.Top + m.Top, freeWidth, control.Height());
        free.Top += m.Top + r.height() + m.Bottom;
        break;
    case alBottom:
        r = QRect(free.Left + m.Left, free.Bottom - m.Bottom - control.Height(), freeWidth,
                  control.Height());
        free.Bottom -= m.Top + r.height() + m.Bottom;
        break;
    case alLeft:
        r = QRect(free.Left + m.Left, free.Top + m.Top, control.Width(), freeHeight);
        free.Left += m.Left + r.width() + m.Right;
        break;
    case alRight:
        r = QRect(free.Right - m.Right - control.Width(), free.Top + m.Top, control.Width(),
                  freeHeight);
        free.Right -= m.Left + r.width() + m.Right;
        break;
    case alClient:
        r = QRect(free.Left + m.Left, free.Top + m.Top, freeWidth, freeHeight);
        break;
    default:
        return;
    }
    if (control.Widget().geometry() != r) control.Widget().setGeometry(r);
}

// Moves or stretches one side: anchored to both edges the size follows the
// container, anchored to the far edge only the position does, anchored to
// neither the control keeps its relative centre.
void anchorAxis(bool near, bool far, int delta, int& pos, int& size) {
    if (near && far)
        size = std::max(0, size + delta);
    else if (far)
        pos += delta;
    else if (!near)
        pos += delta / 2;
}

} // namespace

TAlignLayout::TAlignLayout(QWidget* Container) : TControlLayout(Container) {}

void TAlignLayout::Arrange(const QRect& Area) {
    TFreeArea free{Area.left(), Area.top(), Area.left() + Area.width(), Area.top() + Area.height()};
    const std::vector<TControl*> children = Controls();
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* c : children)
            if (c->Align() == pass) placeAligned(*c, free);

    const QSize containerSize = parentWidget()->size();
    for (TControl* c : children)
        if (c->Align() == alNone || c->Align() == alCustom) ApplyAnchors(*c, containerSize);
    fLastContainerSize = containerSize;
}

void TAlignLayout::ApplyAnchors(TControl& Control, const QSize& ContainerSize) {
    QWidget& w = Control.Widget();
    auto it = fOrigins.find(&w);
    if (it == fOrigins.end() || w.geometry() != it->Assigned) {
        // Placed by code since the last pass: its gaps count from the
        // container's size at that pass (or now, on the first one).
        const QSize reference = fLastContainerSize.isValid() ? fLastContainerSize : ContainerSize;
        it = fOrigins.insert(&w, TAnchorOrigin{w.geometry(), reference, w.geometry()});
    }
    const TAnchors a = Control.Anchors();
    QRect r = it->Placed;
    int x = r.x(), y = r.y(), width = r.width(), height = r.height();
    anchorAxis(a & akLeft, a & akRight, ContainerSize.width() - it->ContainerSize.width(), x,
               width);
    anchorAxis(a & akTop, a & akBottom, ContainerSize.height() - it->ContainerSize.height(), y,
               height);
    r = QRect(x, y, width, height);
    if (w.geometry() != r) w.setGeometry(r);
    it->Assigned = r;
}

void TAlignLayout::ChildRemoved(const QObject* Child) {
    fOrigins.remove(Child);
}
