// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/FlowLayout.h>

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/Types.h>

#include <QScrollBar>
#include <QWidget>

#include <algorithm>

// Arranges controls in wrapping rows, using one routine both to measure and to place them. With a
// bar set, a first measurement at full width decides whether it shows, and a second at the reduced
// width sets its range. The controls are then placed, shifted up by the bar's value, and a change
// of that value invalidates the layout.
TFlowLayout::TFlowLayout(QWidget* Container) : TControlLayout(Container) {}

void TFlowLayout::SetScrollBar(QScrollBar* Bar) {
    fBar = Bar;
    if (Bar) QObject::connect(Bar, &QScrollBar::valueChanged, this, [this] { invalidate(); });
    invalidate();
}

int TFlowLayout::Flow(int Left, int Top, int Width, bool Move) const {
    const int right = Left + Width;
    int x = Left;
    int y = Top;
    int rowHeight = 0;
    for (TControl* c : Controls()) {
        const TMargins m = c->AlignWithMargins() ? c->Margins() : TMargins{0, 0, 0, 0};
        const int outerWidth = m.Left + c->Width() + m.Right;
        const int outerHeight = m.Top + c->Height() + m.Bottom;
        // The first control of a row stays in it, however wide it is.
        if (x > Left && x + outerWidth > right) {
            // With Left 0, Width 100 and controls 40 wide, the third finds x at 80 and wraps,
            // since 120 passes 100; an exact fit stays.
            x = Left;
            y += rowHeight;
            rowHeight = 0;
        }
        const QPoint pos(x + m.Left, y + m.Top);
        if (Move && c->Widget().pos() != pos) c->Widget().move(pos);
        x += outerWidth;
        rowHeight = std::max(rowHeight, outerHeight);
    }
    // The last row's height is not yet in y, so it is added here; without controls the result is
    // 0.
    return y + rowHeight - Top;
}

void TFlowLayout::Arrange(const QRect& Area) {
    int width = Area.width();
    int offset = 0;
    if (fBar) {
        const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
        const bool overflows = Flow(Area.left(), Area.top(), width, false) > Area.height();
        fBar->setVisible(overflows);
        if (overflows) {
            width -= barWidth;
            const int height = Flow(Area.left(), Area.top(), width, false);
            fBar->setGeometry(Area.left() + width, Area.top(), barWidth, Area.height());
            fBar->setRange(0, std::max(0, height - Area.height()));
            fBar->setPageStep(Area.height());
            fBar->raise();
            // Read after setRange, which clamps the value, so rows that have become shorter are
            // not scrolled past their end.
            offset = fBar->value();
        }
    }
    Flow(Area.left(), Area.top() - offset, width, true);
}
