#include <colorwheel/platform/FlowLayout.h>

#include <colorwheel/platform/Control.h>

#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(QWidget* Container) : TControlLayout(Container) {}

void TFlowLayout::Arrange(const QRect& Area) {
    const int Right = Area.left() + Area.width();
    int X = Area.left();
    int Y = Area.top();
    int RowHeight = 0;
    for (TControl* C : Controls()) {
        const TMargins M = C->AlignWithMargins() ? C->Margins() : TMargins{0, 0, 0, 0};
        const int OuterWidth = M.Left + C->Width() + M.Right;
        const int OuterHeight = M.Top + C->Height() + M.Bottom;
        // The first control of a row stays in it, however wide it is.
        if (X > Area.left() && X + OuterWidth > Right) {
            X = Area.left();
            Y += RowHeight;
            RowHeight = 0;
        }
        const QPoint Pos(X + M.Left, Y + M.Top);
        if (C->Widget().pos() != Pos) C->Widget().move(Pos);
        X += OuterWidth;
        RowHeight = std::max(RowHeight, OuterHeight);
    }
}
