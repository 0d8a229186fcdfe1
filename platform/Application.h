// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TApplication: the one application object. Errors that escape an event
/// handler inside a Qt event end there, since Qt's event loop must not be
/// unwound by an exception.

#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>

#include <exception>
#include <functional>

/// The application object: where errors that escape an event handler end.
class CW_PLATFORM_EXPORT TApplication : public TObject {
public:
    /// Raised for an error that reached the event loop; without a handler
    /// the message goes to the Qt warning log.
    std::function<void(TObject* Sender, const std::exception& E)> OnException;
    /// Hands E to OnException, or logs its message as a Qt warning.
    void HandleException(TObject* Sender, const std::exception& E);
};

/// The application object.
CW_PLATFORM_EXPORT TApplication& Application();
