#pragma once
// The polymorphic root of everything that can be an event's Sender or an
// assignment's Source, so that both can be tested with dynamic_cast.

#include <colorwheel/platform/PlatformExport.h>

#include <functional>

class CW_PLATFORM_EXPORT TObject {
public:
    virtual ~TObject() = default;
};

/// An event that carries only its sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;
