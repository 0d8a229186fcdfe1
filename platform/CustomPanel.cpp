// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/CustomPanel.h>

#include <colorwheel/platform/QtColor.h>

#include <QLayout>
#include <QPainter>

// Paints a container's optional fill and one-pixel bevel, and keeps room for the bevel and the
// padding through the contents margins of its layout. A setter given the current value does
// nothing. Otherwise a bevel change updates margins and repaints, a background change only
// repaints, and a padding change only updates margins.
TCustomPanel::TCustomPanel(QWidget* AOwner)
    : QWidget(AOwner), TControl(*static_cast<QWidget*>(this)) {}

void TCustomPanel::SetBevelOuter(TBevelCut V) {
    if (fBevelOuter == V) return;
    fBevelOuter = V;
    UpdateContentsMargins();
    update();
}

void TCustomPanel::SetParentBackground(bool V) {
    if (fParentBackground == V) return;
    fParentBackground = V;
    update();
}

void TCustomPanel::SetPadding(const TPadding& V) {
    if (fPadding == V) return;
    fPadding = V;
    UpdateContentsMargins();
}

// Has no effect until a layout is installed, so it must run again after that, as TFlowPanel's
// constructor does. A left padding of 4 with a bevel gives a margin of 5.
void TCustomPanel::UpdateContentsMargins() {
    if (!layout()) return;
    const int bevel = fBevelOuter == bvNone ? 0 : 1;
    layout()->setContentsMargins(fPadding.Left + bevel, fPadding.Top + bevel,
                                 fPadding.Right + bevel, fPadding.Bottom + bevel);
}

void TCustomPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!fParentBackground) p.fillRect(rect(), ToQColor(Color()));
    if (fBevelOuter == bvNone) return;
    // The classic one-pixel bevel: light on the top and left, shadow on the
    // bottom and right; lowered swaps them.
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    const QColor topLeft = fBevelOuter == bvRaised ? light : shadow;
    const QColor bottomRight = fBevelOuter == bvRaised ? shadow : light;
    const int r = width() - 1;
    const int b = height() - 1;
    p.fillRect(0, 0, width(), 1, topLeft);
    p.fillRect(0, 0, 1, height(), topLeft);
    // Drawn after the top and left edges, so the top-right and bottom-left corner pixels take this
    // colour.
    p.fillRect(0, b, width(), 1, bottomRight);
    p.fillRect(r, 0, 1, height(), bottomRight);
}
