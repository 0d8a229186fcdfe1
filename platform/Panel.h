#pragma once
// TPanel: a container whose children are placed by Align and Anchors.

#include <colorwheel/platform/CustomPanel.h>

class TPanel : public TCustomPanel {
    Q_OBJECT
public:
    explicit TPanel(QWidget* AOwner = nullptr);
};
