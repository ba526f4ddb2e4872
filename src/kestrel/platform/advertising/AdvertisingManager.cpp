/*
 * Stands between the game's calls and one advertising adapter, and tracks by unit id what is
 * loading and what is loaded. Apart from Init and the debugger, calls pass MayCall first, so until
 * the adapter reports that it is initialized they do nothing or return an empty answer.
 * Interstitial and rewarded loads go out through the repeater, banner loads straight to the
 * adapter, and the answers come back through the handlers set up in SubscribeToAdapter. A handler
 * that reports on a unit updates the load state if it changes, then the callback cache, and only
 * then raises the manager's own event, so listeners see the new state.
 */
#include "kestrel/platform/advertising/AdvertisingManager.h"

namespace Kestrel::Platform::Advertising {

using namespace AdvertisingAdapterDelegates;
using enum AdvertisingType;

namespace {

/// A configuration can give any number as a unit's type.
AdvertisingType KnownTypeOf(const AdvertisingUnitModel& unit)
{
    if (unit.AdType != Interstitial && unit.AdType != Banner && unit.AdType != RewardedVideo)
        throw ArgumentOutOfRangeException(Format("AdType: {0}", unit.AdType));
    return unit.AdType;
}

} // namespace

AdvertisingManager::AdvertisingManager(
    IAdvertisingAdapter& adapter, IAdvertisingRequestsRepeater& requestsRepeater, Logger logger)
    : m_Adapter(adapter), m_RequestsRepeater(requestsRepeater), m_Logger(std::move(logger))
{
}

void AdvertisingManager::Init(const AdvertisingManagerConfig& config)
{
    if (m_InitState != ManagerInitState::None)
        throw InvalidOperationException("Can't init AdvertisingManager twice");
    // Set before the adapter is called, so a second Init is refused even while the first still
    // waits for its answer.
    m_InitState = ManagerInitState::Initializing;
    // Subscribing comes before the adapter's Init, so that an adapter which reports back during
    // that very call is heard.
    SubscribeToAdapter();
    m_Adapter.Init(config.AdapterConfig);
}

void AdvertisingManager::LoadUnit(const AdvertisingUnitModel& unit, const std::string& loadTrigger)
{
    const std::string id = unit.UnitId;
    // The insert comes last, so a refused or already loaded unit isn't marked as loading. It also
    // drops duplicates: a second LoadUnit for an id whose load is still running ends here without
    // an event. If CheckLoaded finds that the unit has expired, AdUnitExpired is raised and a new
    // load begins.
    if (!MayCall("LoadUnit") || CheckLoaded(unit) || !m_LoadingAdUnits.insert(id).second)
        return;

    AdUnitLoadRequested.Invoke(id, unit.AdType, loadTrigger);
    switch (KnownTypeOf(unit)) {
    case Banner:
        if (!unit.Parameters)
            throw ArgumentNullException("Parameters");
        return m_Adapter.LoadBanner(id, unit.Parameters->Position);
    // The repeater runs the lambda at once and again for each repeat, after this call has
    // returned, so the lambda holds its own copy of the id.
    case Interstitial: return m_RequestsRepeater.CreateRequest(id, [this, id] { m_Adapter.LoadInterstitial(id); });
    case RewardedVideo: return m_RequestsRepeater.CreateRequest(id, [this, id] { m_Adapter.LoadRewardedVideo(id); });
    }
}

// More than a query: through CheckLoaded it can drop an expired unit and raise AdUnitExpired.
bool AdvertisingManager::IsUnitLoaded(const AdvertisingUnitModel& unit)
{
    return MayCall("IsUnitLoaded") && CheckLoaded(unit);
}

void AdvertisingManager::ShowUnit(const AdvertisingUnitModel& unit, const std::string& displayTrigger)
{
    if (!MayCall("ShowUnit") || !CheckLoaded(unit))
        return;

    AdUnitDisplayRequested.Invoke(unit.UnitId, unit.AdType, displayTrigger);
    // A banner stays in the loaded set, so it can be hidden and shown again without a new load.
    if (unit.AdType == Banner)
        return m_Adapter.ShowBanner(unit.UnitId);

    // One display uses up an interstitial or rewarded video. The id leaves the set before the
    // adapter is called, so a listener that answers a display callback with LoadUnit isn't turned
    // away as already loaded.
    m_LoadedAdUnits.erase(unit.UnitId);
    if (unit.AdType == Interstitial)
        m_Adapter.ShowInterstitial(unit.UnitId);
    else
        m_Adapter.ShowRewardedVideo(unit.UnitId);
}

void AdvertisingManager::HideUnit(const AdvertisingUnitModel& unit)
{
    // Looks in the set directly instead of calling CheckLoaded, so hiding doesn't raise
    // AdUnitExpired.
    if (!MayCall("HideUnit") || !m_LoadedAdUnits.contains(unit.UnitId))
        return;
    AdUnitHideRequested.Invoke(unit.UnitId, unit.AdType);
    if (KnownTypeOf(unit) == Banner)
        m_Adapter.HideBanner(unit.UnitId);
}

void AdvertisingManager::DestroyUnit(const AdvertisingUnitModel& unit)
{
    if (!MayCall("DestroyUnit") || !m_LoadedAdUnits.contains(unit.UnitId) || KnownTypeOf(unit) != Banner)
        return;
    m_LoadedAdUnits.erase(unit.UnitId);
    m_Adapter.DestroyBanner(unit.UnitId);
}

float AdvertisingManager::GetBannerHeight()
{
    return MayCall("GetBannerHeight") ? m_Adapter.GetBannerHeight() : 0;
}

void AdvertisingManager::SetMuted(bool muted)
{
    if (MayCall("SetMuted"))
        m_Adapter.SetMuted(muted);
}

float AdvertisingManager::GetScreenDensity()
{
    return MayCall("GetScreenDensity") ? m_Adapter.GetScreenDensity() : 0;
}

std::optional<AdvertisingCallbacksModelsCache> AdvertisingManager::GetCallbackModelsCache(
    const std::string& adUnit) const
{
    if (!MayCall("GetCallbackModelsCache"))
        return std::nullopt;
    // The entry is copied while the lock is held, since a callback on another thread may replace
    // it right afterwards.
    const std::lock_guard lock(m_CacheMutex);
    const auto found = m_CachedCallbackModels.find(adUnit);
    return found == m_CachedCallbackModels.end() ? std::nullopt : std::optional(found->second);
}

void AdvertisingManager::ShowSdkDebugger()
{
    // Needs no finished Init, and does nothing when the adapter offers no debugger.
    if (auto* debugger = dynamic_cast<IAdvertisingAdapterDebugger*>(&m_Adapter))
        debugger->ShowAdapterDebugger();
}

bool AdvertisingManager::MayCall(std::string_view operation) const
{
    if (m_InitState == ManagerInitState::Initialized)
        return true;
    m_Logger.Information("Can't call {0} until manager is initialized", operation);
    return false;
}

// Asks the manager's set first and the adapter second. A full-screen ad can expire after it has
// loaded, so the set alone isn't enough: when the adapter no longer has the ad, the id is erased
// and AdUnitExpired raised. For a banner the set decides alone.
bool AdvertisingManager::CheckLoaded(const AdvertisingUnitModel& unit)
{
    const std::string& id = unit.UnitId;
    if (!m_LoadedAdUnits.contains(id))
        return false;
    if (KnownTypeOf(unit) == Banner)
        return true;
    if (unit.AdType == Interstitial ? m_Adapter.IsInterstitialLoaded(id) : m_Adapter.IsRewardedVideoLoaded(id))
        return true;

    m_LoadedAdUnits.erase(id);
    AdUnitExpired.Invoke(id, unit.AdType);
    return false;
}

void AdvertisingManager::SubscribeToAdapter()
{
    m_Adapter.AdapterInitialized.Subscribe(this, [this] {
        m_InitState = ManagerInitState::Initialized;
        ManagerInitialized.Invoke();
    });

    HandleLoads(Interstitial, m_Adapter.InterstitialLoaded, m_Adapter.InterstitialLoadFailed);
    HandleDisplayFailure(Interstitial, m_Adapter.InterstitialDisplayFailed);
    HandleRevenue(Interstitial, m_Adapter.InterstitialRevenuePaid);
    Relay(Interstitial, m_Adapter.InterstitialDisplayed, AdUnitDisplayed);
    Relay(Interstitial, m_Adapter.InterstitialClicked, AdUnitClicked);
    Relay(Interstitial, m_Adapter.InterstitialHidden, AdUnitHidden);

    // No display, hidden or display failure events are relayed for banners, so a listener has to
    // go by AdUnitDisplayRequested.
    HandleLoads(Banner, m_Adapter.BannerLoaded, m_Adapter.BannerLoadFailed);
    HandleRevenue(Banner, m_Adapter.BannerRevenuePaid);
    Relay(Banner, m_Adapter.BannerClicked, AdUnitClicked);
    Relay(Banner, m_Adapter.BannerExpanded, BannerExpanded);
    Relay(Banner, m_Adapter.BannerCollapsed, BannerCollapsed);

    HandleLoads(RewardedVideo, m_Adapter.RewardedVideoLoaded, m_Adapter.RewardedVideoLoadFailed);
    HandleDisplayFailure(RewardedVideo, m_Adapter.RewardedVideoFailedToDisplay);
    HandleRevenue(RewardedVideo, m_Adapter.RewardedVideoRevenuePaid);
    Relay(RewardedVideo, m_Adapter.RewardedVideoDisplayed, AdUnitDisplayed);
    Relay(RewardedVideo, m_Adapter.RewardedVideoClicked, AdUnitClicked);
    Relay(RewardedVideo, m_Adapter.RewardedVideoHidden, AdUnitHidden);
    m_Adapter.RewardedVideoReceivedReward.Subscribe(this, [this](const auto& id, const auto& info, const auto& reward) {
        CacheAdCallbackModels(id, {.Info = info, .Reward = reward});
        AdUnitReceiveReward.Invoke(id, RewardedVideo);
    });
}

void AdvertisingManager::HandleLoads(
    AdvertisingType type, CallbackWithIdAndData& loaded, CallbackWithIdAndError& failed)
{
    // Banners never have a request with the repeater, so their failures are reported at once.
    loaded.Subscribe(this, [this, type](const auto& id, const auto& info) {
        // All state is settled before AdUnitLoaded is raised, so a listener may call ShowUnit from
        // inside the event.
        m_RequestsRepeater.RemoveRequest(id);
        m_LoadingAdUnits.erase(id);
        m_LoadedAdUnits.insert(id);
        CacheAdCallbackModels(id, {.Info = info});
        AdUnitLoaded.Invoke(id, type);
    });
    failed.Subscribe(this, [this, type](const auto& id, const auto& error) {
        // While repeats are left, a failure stays inside the manager: no event, no cache entry,
        // and the id keeps its loading mark. Only the last failure clears the mark and is
        // reported, and from then on LoadUnit is accepted again.
        if (m_RequestsRepeater.CanRepeat(id))
            return m_RequestsRepeater.Repeat(id);
        m_RequestsRepeater.RemoveRequest(id);
        m_LoadingAdUnits.erase(id);
        CacheAdCallbackModels(id, {.Error = error});
        AdUnitLoadFail.Invoke(id, type, error.Description());
    });
}

// Leaves the load state alone, because ShowUnit has already taken the id out of the loaded set.
void AdvertisingManager::HandleDisplayFailure(AdvertisingType type, CallbackWithIdAndErrorAndData& source)
{
    source.Subscribe(this, [this, type](const auto& id, const auto& error, const auto& info) {
        CacheAdCallbackModels(id, {.Info = info, .Error = error});
        AdUnitDisplayFailed.Invoke(id, type, error.Description());
    });
}

void AdvertisingManager::HandleRevenue(AdvertisingType type, CallbackWithIdAndData& source)
{
    source.Subscribe(this, [this, type](const std::string& id, const AdvertisingCallbackInfoModel& info) {
        CacheAdCallbackModels(id, {.Info = info});
        AdUnitRevenuePaid.Invoke(id, type, info.Revenue);
        // The first event is raised on the reporting thread; this one is posted. The manager may
        // be gone when the posted call runs, so the call holds the lifetime and checks it before
        // touching any member, and it carries copies of the values.
        Runtime::Post([this, lifetime = GetLifetime(), id, type, revenue = info.Revenue] {
            if (!lifetime->Ended)
                AdUnitRevenuePaidMainThreaded.Invoke(id, type, revenue);
        });
    });
}

void AdvertisingManager::Relay(
    AdvertisingType type, CallbackWithIdAndData& source, AdvertisingManagerDelegates::CallbackWithUnitId& target)
{
    // The target is captured by reference, so it must live as long as the subscription; the
    // callers pass the manager's own events.
    source.Subscribe(this, [this, type, &target](const auto& id, const auto& info) {
        CacheAdCallbackModels(id, {.Info = info});
        target.Invoke(id, type);
    });
}

// Replaces the whole entry, so a click after a failed load leaves Info set and Error empty. The
// lock is released on return, before the caller raises its event, and a listener can therefore
// call GetCallbackModelsCache without a deadlock.
void AdvertisingManager::CacheAdCallbackModels(const std::string& id, AdvertisingCallbacksModelsCache models)
{
    const std::lock_guard lock(m_CacheMutex);
    m_CachedCallbackModels[id] = std::move(models);
}

} // namespace Kestrel::Platform::Advertising
