// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TFlowPanel: a container that lays its children out left to right and wraps
/// to the next row when a row is full. Not a TPanel: it shares only the
/// panel's bevel and background. With AutoScroll on, rows past its height
/// scroll with a vertical bar at its right edge and the mouse wheel.

#include <colorwheel/platform/CustomPanel.h>
#include <colorwheel/platform/PlatformExport.h>

class QScrollBar;

/// A panel whose children flow in rows (see the file description).
class CW_PLATFORM_EXPORT TFlowPanel : public TCustomPanel {
    Q_OBJECT
public:
    /// An empty flow panel in AOwner.
    explicit TFlowPanel(QWidget* AOwner = nullptr);

    ///@{
    /// Whether rows past the height scroll (off by default).
    bool AutoScroll() const { return fBar != nullptr; }
    void SetAutoScroll(bool V);
    ///@}
    /// The bar of AutoScroll, or nullptr.
    QScrollBar* VertScrollBar() const { return fBar; }

protected:
    /// Scrolls the rows with AutoScroll on.
    void wheelEvent(QWheelEvent* Event) override;

private:
    QScrollBar* fBar{nullptr};
};
