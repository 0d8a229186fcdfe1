// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// The polymorphic root of everything that can be an event's Sender or an
/// assignment's Source, so that both can be tested with dynamic_cast.

#include <colorwheel/platform/PlatformExport.h>

#include <functional>

/// The root of the toolkit's classes, so that a Sender can be tested with
/// dynamic_cast.
class CW_PLATFORM_EXPORT TObject {
public:
    /// Polymorphic, so that dynamic_cast works.
    virtual ~TObject() = default;
};

/// An event that carries only its sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;
