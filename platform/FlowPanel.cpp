#include <colorwheel/platform/FlowPanel.h>

#include <colorwheel/platform/FlowLayout.h>

TFlowPanel::TFlowPanel(QWidget* AOwner) : TCustomPanel(AOwner) {
    new TFlowLayout(this);
    UpdateContentsMargins();
}
