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

TMargins EffectiveMargins(const TControl& Control) {
    return Control.AlignWithMargins() ? Control.Margins() : TMargins{0, 0, 0, 0};
}

// Places Control at the free area's edge that its Align names and takes the
// space it used, margins included, off the free area.
void PlaceAligned(TControl& Control, TFreeArea& Free) {
    const TMargins M = EffectiveMargins(Control);
    const int FreeWidth = std::max(0, Free.Right - Free.Left - M.Left - M.Right);
    const int FreeHeight = std::max(0, Free.Bottom - Free.Top - M.Top - M.Bottom);
    QRect R;
    switch (Control.Align()) {
    case alTop:
        R = QRect(Free.Left + M.Left, Free.Top + M.Top, FreeWidth, Control.Height());
        Free.Top += M.Top + R.height() + M.Bottom;
        break;
    case alBottom:
        R = QRect(Free.Left + M.Left, Free.Bottom - M.Bottom - Control.Height(), FreeWidth,
                  Control.Height());
        Free.Bottom -= M.Top + R.height() + M.Bottom;
        break;
    case alLeft:
        R = QRect(Free.Left + M.Left, Free.Top + M.Top, Control.Width(), FreeHeight);
        Free.Left += M.Left + R.width() + M.Right;
        break;
    case alRight:
        R = QRect(Free.Right - M.Right - Control.Width(), Free.Top + M.Top, Control.Width(),
                  FreeHeight);
        Free.Right -= M.Left + R.width() + M.Right;
        break;
    case alClient:
        R = QRect(Free.Left + M.Left, Free.Top + M.Top, FreeWidth, FreeHeight);
        break;
    default:
        return;
    }
    if (Control.Widget().geometry() != R) Control.Widget().setGeometry(R);
}

// Moves or stretches one side: anchored to both edges the size follows the
// container, anchored to the far edge only the position does, anchored to
// neither the control keeps its relative centre.
void AnchorAxis(bool Near, bool Far, int Delta, int& Pos, int& Size) {
    if (Near && Far)
        Size = std::max(0, Size + Delta);
    else if (Far)
        Pos += Delta;
    else if (!Near)
        Pos += Delta / 2;
}

} // namespace

TAlignLayout::TAlignLayout(QWidget* Container) : TControlLayout(Container) {}

void TAlignLayout::Arrange(const QRect& Area) {
    TFreeArea Free{Area.left(), Area.top(), Area.left() + Area.width(), Area.top() + Area.height()};
    const std::vector<TControl*> Children = Controls();
    for (TAlign Pass : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* C : Children)
            if (C->Align() == Pass) PlaceAligned(*C, Free);

    const QSize ContainerSize = parentWidget()->size();
    for (TControl* C : Children)
        if (C->Align() == alNone || C->Align() == alCustom) ApplyAnchors(*C, ContainerSize);
    fLastContainerSize = ContainerSize;
}

void TAlignLayout::ApplyAnchors(TControl& Control, const QSize& ContainerSize) {
    QWidget& W = Control.Widget();
    auto It = fOrigins.find(&W);
    if (It == fOrigins.end() || W.geometry() != It->Assigned) {
        // Placed by code since the last pass: its gaps count from the
        // container's size at that pass (or now, on the first one).
        const QSize Reference = fLastContainerSize.isValid() ? fLastContainerSize : ContainerSize;
        It = fOrigins.insert(&W, TAnchorOrigin{W.geometry(), Reference, W.geometry()});
    }
    const TAnchors A = Control.Anchors();
    QRect R = It->Placed;
    int X = R.x(), Y = R.y(), Width = R.width(), Height = R.height();
    AnchorAxis(A & akLeft, A & akRight, ContainerSize.width() - It->ContainerSize.width(), X,
               Width);
    AnchorAxis(A & akTop, A & akBottom, ContainerSize.height() - It->ContainerSize.height(), Y,
               Height);
    R = QRect(X, Y, Width, Height);
    if (W.geometry() != R) W.setGeometry(R);
    It->Assigned = R;
}

void TAlignLayout::ChildRemoved(const QObject* Child) {
    fOrigins.remove(Child);
}
