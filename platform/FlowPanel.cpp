#include "platform/FlowPanel.h"

#include "platform/FlowLayout.h"

TFlowPanel::TFlowPanel(QWidget* AOwner) : TCustomPanel(AOwner) {
    new TFlowLayout(this);
    UpdateContentsMargins();
}
