#include <colorwheel/platform/CustomPanel.h>

#include <colorwheel/platform/QtColor.h>

#include <QLayout>
#include <QPainter>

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

void TCustomPanel::UpdateContentsMargins() {
    if (!layout()) return;
    const int Bevel = fBevelOuter == bvNone ? 0 : 1;
    layout()->setContentsMargins(fPadding.Left + Bevel, fPadding.Top + Bevel,
                                 fPadding.Right + Bevel, fPadding.Bottom + Bevel);
}

void TCustomPanel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    if (!fParentBackground) P.fillRect(rect(), ToQColor(Color()));
    if (fBevelOuter == bvNone) return;
    // The classic one-pixel bevel: light on the top and left, shadow on the
    // bottom and right; lowered swaps them.
    const QColor Light = ToQColor(clBtnHighlight);
    const QColor Shadow = ToQColor(clBtnShadow);
    const QColor TopLeft = fBevelOuter == bvRaised ? Light : Shadow;
    const QColor BottomRight = fBevelOuter == bvRaised ? Shadow : Light;
    const int R = width() - 1;
    const int B = height() - 1;
    P.fillRect(0, 0, width(), 1, TopLeft);
    P.fillRect(0, 0, 1, height(), TopLeft);
    P.fillRect(0, B, width(), 1, BottomRight);
    P.fillRect(R, 0, 1, height(), BottomRight);
}
