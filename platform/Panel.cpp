#include "platform/Panel.h"

#include "platform/AlignLayout.h"

TPanel::TPanel(QWidget* AOwner) : TCustomPanel(AOwner) {
    new TAlignLayout(this);
    UpdateContentsMargins();
}
