/*
 * Declares an awaitable layer over the event-based manager. Each operation that has to wait is
 * started through AwaitFor and ended through Finish, which meet in the shared table of wait
 * objects.
 */
#pragma once

#include "kestrel/platform/advertising/AsyncAdvertisingManagerWaitObjects.h"
#include "kestrel/platform/advertising/IAdvertisingManager.h"

namespace Kestrel::Platform::Advertising {

class AsyncAdvertisingManager final : public Owner, public IAsyncAdvertisingManager {
public:
    /// With `oneFrameDelay` a caller goes on only a frame after its answer is known.
    AsyncAdvertisingManager(IAdvertisingManager& originalManager, IAdvertisingManagerCallbacks& originalCallbacks,
        bool oneFrameDelay, Logger logger);

    // Calls made here bypass the waits, though their events still finish a wait that is pending
    // for the same unit.
    IAdvertisingManager& OriginalManager() const override { return m_Manager; }
    IAdvertisingManagerCallbacks& OriginalCallbacks() const override { return m_Callbacks; }

    Task<> Init(AdvertisingManagerConfig config) override;
    // Gives true once the unit is loaded and false when the manager reports that the load failed,
    // which comes after its repeats.
    Task<bool> LoadUnit(const AdvertisingUnitModel& unit, const std::string& loadTrigger) override;
    bool IsUnitLoaded(const AdvertisingUnitModel& unit) override;
    Task<AsyncAdvertisingShowResult> ShowUnit(
        const AdvertisingUnitModel& unit, const std::string& displayTrigger) override;
    void HideUnit(const AdvertisingUnitModel& unit) override;
    void DestroyUnit(const AdvertisingUnitModel& unit) override;

private:
    template <class T>
    Task<T> AwaitFor(std::string key, std::function<void()> startAction);
    template <class T>
    void Finish(const std::string& key, T result);

    // Runs as the start action of ShowUnit, with the wait already in place.
    void StartShow(const AdvertisingUnitModel& unit, const std::string& displayTrigger);
    void OnUnitHidden(const std::string& id, AdvertisingType type);
    void OnUnitReceiveReward(const std::string& id, AdvertisingType);

    IAdvertisingManager& m_Manager;
    IAdvertisingManagerCallbacks& m_Callbacks;
    bool m_OneFrameDelay;
    // Must stay declared before m_WaitObjects, which is constructed from it.
    Logger m_Logger;
    std::unique_ptr<Utils::AsyncAdvertisingManagerWaitObjects> m_WaitObjects;
};

} // namespace Kestrel::Platform::Advertising
