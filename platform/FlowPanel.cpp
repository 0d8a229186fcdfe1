// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/FlowPanel.h>

#include <colorwheel/platform/FlowLayout.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

TFlowPanel::TFlowPanel(QWidget* AOwner) : TCustomPanel(AOwner) {
    new TFlowLayout(this);
    UpdateContentsMargins();
}

void TFlowPanel::SetAutoScroll(bool V) {
    if (V == AutoScroll()) return;
    auto* flow = static_cast<TFlowLayout*>(layout());
    if (V) {
        fBar = new QScrollBar(Qt::Vertical, this);
        fBar->setSingleStep(20);
        fBar->hide();
    } else {
        delete fBar;
        fBar = nullptr;
    }
    flow->SetScrollBar(fBar);
}

void TFlowPanel::wheelEvent(QWheelEvent* Event) {
    // Turned over a child or the free space, the wheel scrolls the rows.
    if (fBar && fBar->isVisible())
        QApplication::sendEvent(fBar, Event);
    else
        Event->ignore();
}
