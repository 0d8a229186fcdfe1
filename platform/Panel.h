// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TPanel: a container whose children are placed by Align and Anchors.

#include <colorwheel/platform/CustomPanel.h>
#include <colorwheel/platform/PlatformExport.h>

/// A panel whose children are placed by Align and Anchors.
class CW_PLATFORM_EXPORT TPanel : public TCustomPanel {
    Q_OBJECT
public:
    /// An empty panel in AOwner, with a raised bevel.
    explicit TPanel(QWidget* AOwner = nullptr);
};
