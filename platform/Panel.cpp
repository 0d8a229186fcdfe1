// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Panel.h>

#include <colorwheel/platform/AlignLayout.h>

TPanel::TPanel(QWidget* AOwner) : TCustomPanel(AOwner) {
    new TAlignLayout(this);
    UpdateContentsMargins();
}
