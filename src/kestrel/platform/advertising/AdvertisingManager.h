/*
 * Declares the manager that tracks advertising units over one adapter and one repeater. The public
 * calls read and change two sets of unit ids, while the private handlers, subscribed once during
 * Init, move ids between those sets as the adapter answers. The init state gates nearly all public
 * calls, and a mutex guards the cache of callback data.
 */
#pragma once

#include "kestrel/platform/advertising/IAdvertisingAdapter.h"
#include "kestrel/platform/advertising/IAdvertisingManager.h"
#include "kestrel/platform/advertising/IAdvertisingRequestsRepeater.h"

#include <atomic>
#include <mutex>
#include <set>

namespace Kestrel::Platform::Advertising {

/// Keeps each unit's load state, repeats failed loads, and turns the adapter's events into one uniform set.
class AdvertisingManager final : public Owner,
                                 public IAdvertisingManager,
                                 public IAdvertisingManagerCallbacks,
                                 public IAdvertisingManagerDebugger {
public:
    AdvertisingManager(IAdvertisingAdapter& adapter, IAdvertisingRequestsRepeater& requestsRepeater, Logger logger);

    void Init(const AdvertisingManagerConfig& config) override;
    void LoadUnit(const AdvertisingUnitModel& unit, const std::string& loadTrigger) override;
    bool IsUnitLoaded(const AdvertisingUnitModel& unit) override;
    void ShowUnit(const AdvertisingUnitModel& unit, const std::string& displayTrigger) override;
    void HideUnit(const AdvertisingUnitModel& unit) override;
    void DestroyUnit(const AdvertisingUnitModel& unit) override;
    float GetBannerHeight() override;
    void SetMuted(bool muted) override;
    float GetScreenDensity() override;
    std::optional<AdvertisingCallbacksModelsCache> GetCallbackModelsCache(const std::string& adUnit) const override;
    void ShowSdkDebugger() override;

private:
    // Moves forward only: Init leaves None, and the adapter's own report leads to Initialized.
    enum class ManagerInitState { None, Initializing, Initialized };

    bool MayCall(std::string_view operation) const;
    // Not const, since it forgets an expired unit and raises an event for it.
    bool CheckLoaded(const AdvertisingUnitModel& unit);

    void SubscribeToAdapter();
    void HandleLoads(AdvertisingType type, AdvertisingAdapterDelegates::CallbackWithIdAndData& loaded,
        AdvertisingAdapterDelegates::CallbackWithIdAndError& failed);
    void HandleDisplayFailure(AdvertisingType type, AdvertisingAdapterDelegates::CallbackWithIdAndErrorAndData& source);
    void HandleRevenue(AdvertisingType type, AdvertisingAdapterDelegates::CallbackWithIdAndData& source);
    void Relay(AdvertisingType type, AdvertisingAdapterDelegates::CallbackWithIdAndData& source,
        AdvertisingManagerDelegates::CallbackWithUnitId& target);
    // The handlers call this before they raise their event, so that listeners can read the
    // details.
    void CacheAdCallbackModels(const std::string& id, AdvertisingCallbacksModelsCache models);

    // Held by reference, as is the repeater, so both must outlive the manager.
    IAdvertisingAdapter& m_Adapter;
    IAdvertisingRequestsRepeater& m_RequestsRepeater;
    Logger m_Logger;
    // Atomic, so MayCall can read it without taking a lock.
    std::atomic<ManagerInitState> m_InitState = ManagerInitState::None;
    /// Includes the units whose load waits for its repeat.
    std::set<std::string> m_LoadingAdUnits;
    // Full-screen units leave when shown or found expired, banners when destroyed. Neither this
    // set nor the loading one is covered by m_CacheMutex.
    std::set<std::string> m_LoadedAdUnits;
    /// Revenue may be reported on another thread.
    mutable std::mutex m_CacheMutex;
    // Holds one entry per unit id, kept after the unit is shown or destroyed.
    std::map<std::string, AdvertisingCallbacksModelsCache> m_CachedCallbackModels;
};

} // namespace Kestrel::Platform::Advertising
