#pragma once

#include "engine/console/DebugOptions.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace Engine {

/// A feature's options for the debug console.
class IOptionContainer {
public:
    virtual ~IOptionContainer() = default;

    /// Called once. The console keeps the container, so the options may capture `this`.
    virtual void Describe(DebugOptions& options) = 0;
};

/// The in-game debug console.
class IDebugService {
public:
    virtual ~IDebugService() = default;

    virtual void AddOptionContainer(std::shared_ptr<IOptionContainer> container) = 0;
    /// For tools and tests: `debug.Options().Find("Coins").Apply("500")`.
    virtual const DebugOptions& Options() const = 0;

    /// The tab at the screen's edge that opens the console. F1 does so too while it is on, and always in a
    /// development build.
    virtual bool IsTriggerEnabled() const = 0;
    virtual void SetTriggerEnabled(bool isEnabled) = 0;

    virtual bool IsPanelVisible() const = 0;
    virtual void SetPanelVisible(bool isVisible) = 0;

    /// Asks for a PIN and answers once, with whether it was right. Cancelling answers false, and so does a pad that
    /// another one replaces.
    virtual Task<bool> ShowPinEntry(std::string requiredPin, std::string message, bool allowCancel = true) = 0;

    Event<bool> PanelVisibilityChanged;
};

} // namespace Engine
