/*
 * Turns the manager's calls and the events that answer them into tasks a caller can await.
 * AwaitFor registers a wait under a key and then starts the operation; the callbacks subscribed in
 * the constructor build the same key and finish the wait with a result. The wait has to be
 * registered first, since the answer may come during the call itself. Load and show have separate
 * keys for each unit, and callers who ask for the same operation share one wait.
 */
#include "kestrel/platform/advertising/AsyncAdvertisingManager.h"

namespace Kestrel::Platform::Advertising {

namespace WaitKeys = Utils::AsyncAdvertisingManagerWaitKeys;
using enum AsyncAdvertisingShowResult;

namespace {

/// The result of a wait that has none.
struct Untyped {};

// Unit "a1" and the key "LoadUnit" give "a1_LoadUnit".
std::string AwaiterKey(const std::string& adUnitId, const std::string& key)
{
    return adUnitId + "_" + key;
}

} // namespace

// When a wait for the key is still running, the caller joins it and startAction is not called. Two
// LoadUnit calls for one unit thus lead to one call on the manager, and both get its result.
template <class T>
Task<T> AsyncAdvertisingManager::AwaitFor(std::string key, std::function<void()> startAction)
{
    T result{};
    if (const auto previous = m_WaitObjects->GetAwaiter<T>(key); previous && previous->IsWaiting()) {
        m_Logger.Information(std::is_same_v<T, Untyped> ? "AwaitFor: previous awaiter is re-used for key: {0}"
                                                        : "AwaitFor<T>: previous awaiter is reused for key: {0}",
            key);
        // The typed wait would reset the result, and with it a reward that has already been earned.
        co_await previous->WaitObject::Wait();
        result = previous->Result();
    } else {
        const Task<T> answer = m_WaitObjects->Await<T>(key);
        try {
            startAction();
        } catch (...) {
            // No callback will come, so nobody may join this wait.
            m_WaitObjects->GetAwaiter<T>(key).value().Interrupt();
            throw;
        }
        result = co_await answer;
    }

    // Lets the caller go on in the next frame instead of inside the callback that finished the
    // wait. This holds for joined waits too.
    if (m_OneFrameDelay)
        co_await Wait::NextFrame();
    co_return result;
}

// An event nobody waits for, such as one from a load started directly on the original manager, is
// ignored. T must be the type the wait was made with, because GetAwaiter throws on another.
template <class T>
void AsyncAdvertisingManager::Finish(const std::string& key, T result)
{
    if (const auto awaiter = m_WaitObjects->GetAwaiter<T>(key))
        awaiter->Finish(result);
}

AsyncAdvertisingManager::AsyncAdvertisingManager(IAdvertisingManager& originalManager,
    IAdvertisingManagerCallbacks& originalCallbacks, bool oneFrameDelay, Logger logger)
    : m_Manager(originalManager),
      m_Callbacks(originalCallbacks),
      m_OneFrameDelay(oneFrameDelay),
      m_Logger(std::move(logger)),
      m_WaitObjects(std::make_unique<Utils::AsyncAdvertisingManagerWaitObjects>(m_Logger))
{
    m_Callbacks.ManagerInitialized.Subscribe(this, [this] { Finish(WaitKeys::Init, Untyped()); });
    m_Callbacks.AdUnitLoaded.Subscribe(
        this, [this](const auto& id, auto) { Finish(AwaiterKey(id, WaitKeys::LoadUnit), true); });
    m_Callbacks.AdUnitLoadFail.Subscribe(
        this, [this](const auto& id, auto, auto) { Finish(AwaiterKey(id, WaitKeys::LoadUnit), false); });
    // A banner has no hidden event to end its show, so the request itself counts as the answer.
    // The manager raises it during ShowUnit, when the wait is already registered.
    m_Callbacks.AdUnitDisplayRequested.Subscribe(this, [this](const auto& id, AdvertisingType type, auto) {
        if (type == AdvertisingType::Banner)
            Finish(AwaiterKey(id, WaitKeys::ShowUnit), Shown);
    });
    m_Callbacks.AdUnitDisplayFailed.Subscribe(
        this, [this](const auto& id, auto, auto) { Finish(AwaiterKey(id, WaitKeys::ShowUnit), NotShown); });
    m_Callbacks.AdUnitHidden.Subscribe(this, &AsyncAdvertisingManager::OnUnitHidden);
    m_Callbacks.AdUnitReceiveReward.Subscribe(this, &AsyncAdvertisingManager::OnUnitReceiveReward);
}

// A second call during initialization joins the first and its config goes unused. Once that wait
// is over, the manager's exception for a second Init reaches the caller.
Task<> AsyncAdvertisingManager::Init(AdvertisingManagerConfig config)
{
    return AwaitFor<Untyped>(WaitKeys::Init, [this, config] { m_Manager.Init(config); });
}

Task<bool> AsyncAdvertisingManager::LoadUnit(const AdvertisingUnitModel& unit, const std::string& loadTrigger)
{
    // The manager ignores a load for a loaded unit and raises no event, so a wait for it would not
    // end.
    if (IsUnitLoaded(unit))
        return TaskFromResult(true);
    m_Logger.Information("LoadUnit: unit = {0}, trigger = {1}", unit.UnitId, loadTrigger);
    return AwaitFor<bool>(AwaiterKey(unit.UnitId, WaitKeys::LoadUnit),
        [this, unit, loadTrigger] { m_Manager.LoadUnit(unit, loadTrigger); });
}

bool AsyncAdvertisingManager::IsUnitLoaded(const AdvertisingUnitModel& unit)
{
    return m_Manager.IsUnitLoaded(unit);
}

// For a full-screen ad the task ends when the ad is hidden or fails to display, not when it
// appears.
Task<AsyncAdvertisingShowResult> AsyncAdvertisingManager::ShowUnit(
    const AdvertisingUnitModel& unit, const std::string& displayTrigger)
{
    if (!IsUnitLoaded(unit))
        return TaskFromResult(NotShown);
    m_Logger.Information("ShowUnit: unit = {0}, trigger = {1}", unit.UnitId, displayTrigger);
    return AwaitFor<AsyncAdvertisingShowResult>(
        AwaiterKey(unit.UnitId, WaitKeys::ShowUnit), [this, unit, displayTrigger] { StartShow(unit, displayTrigger); });
}

void AsyncAdvertisingManager::HideUnit(const AdvertisingUnitModel& unit)
{
    m_Logger.Information("HideUnit: unit = {0}", unit.UnitId);
    m_Manager.HideUnit(unit);
}

void AsyncAdvertisingManager::DestroyUnit(const AdvertisingUnitModel& unit)
{
    m_Logger.Information("DestroyUnit: unit = {0}", unit.UnitId);
    m_Manager.DestroyUnit(unit);
}

void AsyncAdvertisingManager::StartShow(const AdvertisingUnitModel& unit, const std::string& displayTrigger)
{
    // The manager checks the unit once more. If it has expired since, that is the only callback there will be.
    Subscription expiry = m_Callbacks.AdUnitExpired.Subscribe(this, [&](const std::string& id, AdvertisingType) {
        // The event is shared by all units, so the id has to match.
        if (id == unit.UnitId)
            Finish(AwaiterKey(id, WaitKeys::ShowUnit), NotShown);
    });
    // The lambda refers to this call's parameters, so the subscription must end with the call,
    // even if ShowUnit throws.
    ScopeGuard stopListening([&] { expiry.Cancel(); });
    m_Manager.ShowUnit(unit, displayTrigger);
}

void AsyncAdvertisingManager::OnUnitHidden(const std::string& id, AdvertisingType type)
{
    if (const auto awaiter =
            m_WaitObjects->GetAwaiter<AsyncAdvertisingShowResult>(AwaiterKey(id, WaitKeys::ShowUnit))) {
        // A reward arrives before the hidden event and leaves Shown as the result. A rewarded
        // video hidden without one gives ShownWithoutReward; an interstitial gives Shown either
        // way.
        const bool missedReward = type == AdvertisingType::RewardedVideo && awaiter->Result() != Shown;
        awaiter->Finish(missedReward ? ShownWithoutReward : Shown);
    }
}

void AsyncAdvertisingManager::OnUnitReceiveReward(const std::string& id, AdvertisingType)
{
    // Sets the result without finishing the wait, which goes on until the ad is hidden.
    if (const auto awaiter = m_WaitObjects->GetAwaiter<AsyncAdvertisingShowResult>(AwaiterKey(id, WaitKeys::ShowUnit)))
        awaiter->SetResult(Shown);
}

} // namespace Kestrel::Platform::Advertising
