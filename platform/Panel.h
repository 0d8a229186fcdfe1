#pragma once
// TPanel: a container whose children are placed by Align and Anchors.

#include <colorwheel/platform/CustomPanel.h>
#include <colorwheel/platform/PlatformExport.h>

class CW_PLATFORM_EXPORT TPanel : public TCustomPanel {
    Q_OBJECT
public:
    explicit TPanel(QWidget* AOwner = nullptr);
};
