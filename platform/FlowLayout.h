#pragma once
// TFlowLayout: places the child controls in child order from left to right,
// each at its own size with its margins (when aligned with margins), and
// wraps to a new row when the next control would pass the right edge. A row
// is as high as its highest control with margins.

#include <colorwheel/platform/ControlLayout.h>

class TFlowLayout : public TControlLayout {
public:
    explicit TFlowLayout(QWidget* Container);

protected:
    void Arrange(const QRect& Area) override;
};
