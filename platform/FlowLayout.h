// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TFlowLayout: places the child controls in child order from left to right,
/// each at its own size with its margins (when aligned with margins), and
/// wraps to a new row when the next control would pass the right edge. A row
/// is as high as its highest control with margins. Given a scroll bar, rows
/// that do not fit the height scroll: the bar shows at the right edge, takes
/// its width off the rows and moves them up by its value.

#include <colorwheel/platform/ControlLayout.h>
#include <colorwheel/platform/PlatformExport.h>

#include <QPointer>

class QScrollBar;

/// Places the child controls in rows that wrap (see the file description).
class CW_PLATFORM_EXPORT TFlowLayout : public TControlLayout {
public:
    /// Becomes the layout of Container.
    explicit TFlowLayout(QWidget* Container);

    /// The bar that scrolls rows past the height (nullptr: none scroll).
    void SetScrollBar(QScrollBar* Bar);

protected:
    /// Places the controls in rows inside Area, scrolled by the bar.
    void Arrange(const QRect& Area) override;

private:
    /// Places the controls in rows of Width from (Left, Top); returns the
    /// height of the rows. With Move false it only measures.
    int Flow(int Left, int Top, int Width, bool Move) const;

    QPointer<QScrollBar> fBar;
};
