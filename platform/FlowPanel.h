#pragma once
// TFlowPanel: a container that lays its children out left to right and wraps
// to the next row when a row is full. Not a TPanel: it shares only the
// panel's bevel and background.

#include <colorwheel/platform/CustomPanel.h>

class TFlowPanel : public TCustomPanel {
    Q_OBJECT
public:
    explicit TFlowPanel(QWidget* AOwner = nullptr);
};
