#pragma once

#include "kestrel/platform/advertising/AdvertisingModels.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"

namespace Kestrel::Platform::Advertising {

/// Loads and shows ad units. Until the adapter is ready every call but `Init` is refused with a log line.
class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;

    virtual void Init(const AdvertisingManagerConfig& config) = 0;
    /// Does nothing for a unit that is loaded or loading.
    virtual void LoadUnit(const AdvertisingUnitModel& unit, const std::string& loadTrigger) = 0;
    /// This is where a unit is found to have expired.
    virtual bool IsUnitLoaded(const AdvertisingUnitModel& unit) = 0;
    /// Does nothing for a unit that is not loaded.
    virtual void ShowUnit(const AdvertisingUnitModel& unit, const std::string& displayTrigger) = 0;
    virtual void HideUnit(const AdvertisingUnitModel& unit) = 0;
    virtual void DestroyUnit(const AdvertisingUnitModel& unit) = 0;
    virtual float GetBannerHeight() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual float GetScreenDensity() = 0;
    /// A copy of what the unit's latest callback carried; safe on any thread.
    virtual std::optional<AdvertisingCallbacksModelsCache> GetCallbackModelsCache(const std::string& adUnit) const = 0;
};

class IAdvertisingManagerDebugger {
public:
    virtual ~IAdvertisingManagerDebugger() = default;

    virtual void ShowSdkDebugger() = 0;
};

/// The manager's operations as tasks. Load and show only after `Init` has ended.
class IAsyncAdvertisingManager {
public:
    virtual ~IAsyncAdvertisingManager() = default;

    virtual IAdvertisingManager& OriginalManager() const = 0;
    virtual IAdvertisingManagerCallbacks& OriginalCallbacks() const = 0;

    virtual Task<> Init(AdvertisingManagerConfig config) = 0;
    /// A second load or show of a unit joins the one that is under way.
    virtual Task<bool> LoadUnit(const AdvertisingUnitModel& unit, const std::string& loadTrigger) = 0;
    virtual bool IsUnitLoaded(const AdvertisingUnitModel& unit) = 0;
    virtual Task<AsyncAdvertisingShowResult> ShowUnit(
        const AdvertisingUnitModel& unit, const std::string& displayTrigger) = 0;
    virtual void HideUnit(const AdvertisingUnitModel& unit) = 0;
    virtual void DestroyUnit(const AdvertisingUnitModel& unit) = 0;
};

} // namespace Kestrel::Platform::Advertising
