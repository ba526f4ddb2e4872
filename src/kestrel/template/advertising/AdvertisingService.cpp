/*
 * Builds the advertising places from a configuration, then shows, hides and loads them and answers
 * questions about their limits. `Construct` has to run before `Init`, which builds the places and
 * leaves the manager, the analytics and the first loads to `Proceed`. Requests that find their
 * place through `ReadyPlace` get null until `m_Initialized` is set, so they are refused rather
 * than queued. One banner at most is in use, held in `m_BannerPlacement`. `UpdateConfigs` swaps
 * all the places at once, after waiting for displays to end.
 */
#include "kestrel/template/advertising/AdvertisingService.h"

#include "kestrel/template/advertising/AdvertisingConstants.h"

namespace Kestrel::Template::Advertising {

using enum AsyncAdvertisingShowResult;

namespace {

// Finds the entry with the highest session not above the given one. With 60 seconds from session 1
// and 30 from session 5, session 3 gives 60, session 5 or later gives 30, and session 0 gives no
// wait. The loop needs the entries in ascending order of session.
int LaunchTimeoutFor(std::int64_t session, const LaunchTimeouts& timeouts)
{
    if (timeouts.empty())
        return 0;
    const auto last = std::ranges::max_element(timeouts, {}, &LaunchTimeouts::value_type::first);
    if (session >= last->first)
        return last->second;
    // The loop below stops at an equal session without taking its value, so an exact match has to
    // be caught here.
    if (const int* exact = timeouts.TryGet(session))
        return *exact;

    int timeout = 0;
    for (const auto& [fromSession, seconds] : timeouts) {
        if (fromSession >= session)
            break;
        timeout = seconds;
    }
    return timeout;
}

} // namespace

AdvertisingService::AdvertisingService(IAsyncAdvertisingManager& manager) : m_Manager(manager)
{
}

void AdvertisingService::Construct(Logger logger, IAdvertisingUserIdProvider& userIdProvider, AdvertisingTools tools,
    IAdvertisingServiceConfigParser& configParser, std::vector<IAdvertisingAnalytics*> analytics,
    Platform::SessionCounter::ISessionCounterService& sessionCounter, Platform::AppTime::IAppTimeService& appTime,
    Features::RewardsService::IRewardsService& rewardsService)
{
    m_Logger = std::move(logger);
    m_UserIdProvider = &userIdProvider;
    m_Tools.emplace(tools);
    m_ConfigParser = &configParser;
    m_Analytics = std::move(analytics);
    m_SessionCounter = &sessionCounter;
    m_AppTime = &appTime;
    m_RewardsService = &rewardsService;
}

// `Construct` sets all of these together, so a throw here means that it has not run. An empty
// analytics list counts as present.
void AdvertisingService::CheckDependencies() const
{
    const std::pair<bool, const char*> dependencies[] = {
        {m_Analytics.has_value(), "m_Analytics"},
        {m_UserIdProvider != nullptr, "m_UserIdProvider"},
        {m_Tools.has_value(), "m_TimeoutsContainer"},
        {m_SessionCounter != nullptr, "m_SessionCounter"},
        {m_AppTime != nullptr, "m_AppTime"},
        {m_RewardsService != nullptr, "m_RewardsService"},
        {m_ConfigParser != nullptr, "m_ConfigParser"},
    };
    for (const auto& [present, name] : dependencies) {
        if (!present)
            throw ArgumentNullException(name);
    }
}

Task<> AdvertisingService::Init(std::shared_ptr<const AdvertisingConfigModel> config)
{
    if (m_Initialized)
        throw InvalidOperationException("Can't initialize twice");
    CheckDependencies();

    m_Tools->SessionViews.TryCheckSessionNumberChanges(m_SessionCounter->SessionNumber());
    m_Places = BuildPlaces(config.get());
    m_Tools->DailyViews.CheckNewDay();

    // Without `AwaitFullInitialization`, `Init` returns while the manager may still be starting;
    // until `Proceed` sets `m_Initialized`, the places are built but not served.
    const Task<> ready = Proceed(m_ConfigParser->ExtractManagerConfig(m_UserIdProvider->UserId()));
    if (config->AwaitFullInitialization)
        co_await ready;
}

Task<> AdvertisingService::Proceed(AdvertisingManagerConfig managerConfig)
{
    co_await m_Manager.Init(managerConfig);
    for (IAdvertisingAnalytics* analytics : *m_Analytics)
        analytics->Init(*this);
    StartPlaces();
    // Comes after the places have their manager and before `SetMuted`, which does nothing while
    // this is false.
    m_Initialized = true;

    if (const auto muted = m_ConfigParser->MuteAds())
        SetMuted(*muted);
    LoadAllUnits();
}

void AdvertisingService::UpdateConfigs(std::shared_ptr<const AdvertisingConfigModel> config)
{
    if (m_Initialized)
        ReplacePlaces(std::move(config), m_PendingUpdate.Restart());
}

Task<> AdvertisingService::ReplacePlaces(
    std::shared_ptr<const AdvertisingConfigModel> config, CancellationToken superseded)
{
    // The token reaches only this wait; once past it, the swap is not cancelled through it.
    // Dividing by 1000.0 turns milliseconds into seconds without losing the fraction.
    while (IsAnyDisplayUnderWay())
        co_await Wait::RealSeconds(AdvertisingConstants::UpdateConfigDelayTimeIntervalMS / 1000.0, superseded);

    // Built aside first, so that a configuration that throws leaves `m_Places` running.
    AdvertisingPlaces places;
    try {
        places = BuildPlaces(config.get());
    } catch (const std::exception& error) {
        m_Logger.Error(error, "The new configuration is rejected; the places stay as they are");
        co_return;
    }

    // Has to happen before `StartPlaces`, which points `m_BannerPlacement` at the new banner; the
    // old one could not be hidden through it afterwards.
    const bool bannerWasShowing = IsBannerShowing();
    if (bannerWasShowing)
        HideBanner();
    for (const auto& [id, place] : m_Places)
        place->Destroy();

    m_Places = std::move(places);
    StartPlaces();
    LoadAllUnits();
    if (bannerWasShowing)
        co_await ShowBanner();
}

AdvertisingPlaces AdvertisingService::BuildPlaces(const AdvertisingConfigModel* config)
{
    m_ConfigParser->Parse(config);
    AdvertisingPlaces places = m_ConfigParser->ExtractPlaces();
    for (const auto& [id, place] : places)
        place->InitTools(*m_Tools);
    return places;
}

void AdvertisingService::StartPlaces()
{
    // Cleared first, so a configuration without a banner leaves none behind. Of several banners,
    // the first one met is used.
    m_BannerPlacement = nullptr;
    for (const auto& [id, place] : m_Places) {
        place->Init(m_Manager);
        if (place->IsBanner() && !m_BannerPlacement)
            m_BannerPlacement = place;
    }

    const auto& settings = m_ConfigParser->SystemPlacementsSettings();
    const std::int64_t session = m_SessionCounter->SessionNumber();
    m_LaunchTimeout = LaunchTimeoutFor(session, settings.LaunchDisplayTimeoutsPerSession);
    m_BannerLaunchTimeout = LaunchTimeoutFor(session, settings.LaunchDisplayBannerTimeoutsPerSession);
}

void AdvertisingService::LoadAllUnits()
{
    for (const AdvertisingUnitModel& unit : m_ConfigParser->UnitsStorage().GetAllUnits())
        m_Manager.LoadUnit(unit, AdvertisingConstants::LoadTriggers::InitApp);
}

bool AdvertisingService::IsAnyDisplayUnderWay() const
{
    // A banner that appeared for a replaced placement could never be hidden again.
    const auto isFullScreen = [](const auto& entry) {
        // A banner counts as displaying for as long as it stands on screen, which would hold up an
        // update indefinitely.
        return !entry.second->IsBanner() && entry.second->IsDisplaying();
    };
    return m_BannerDisplaysUnderWay > 0 || std::ranges::any_of(m_Places, isFullScreen);
}

AdvertisingService::PlacePtr AdvertisingService::ReadyPlace(const std::string& placeName) const
{
    // The caller's shared pointer keeps the placement alive across an await, even if the places
    // are replaced meanwhile.
    return m_Initialized ? m_Places.GetOr(placeName) : nullptr;
}

Task<AsyncAdvertisingShowResult> AdvertisingService::ShowPlace(std::string placeName, CallbackWithReward callback)
{
    const PlacePtr place = ReadyPlace(placeName);
    if (!place)
        co_return NotShown;
    if (place == m_BannerPlacement)
        co_return co_await ShowBanner() ? Shown : NotShown;
    if (!place->IsLoaded() || GetTimeoutForPlace(placeName) > 0 || !place->CanBeDisplayed())
        co_return NotShown;

    const AsyncAdvertisingShowResult result = co_await place->Display();
    if (result == Shown && place->HasReward()) {
        // A callback takes the rewards over: nothing is collected here, and granting them is up to
        // the caller. The event follows in both cases.
        if (callback)
            callback(placeName, place->Rewards());
        else
            GiveReward(placeName, place->Rewards());
        PlaceWasRewarded.SafeInvoke(placeName);
    }
    co_return result;
}

void AdvertisingService::GiveReward(const std::string& placeId, const RewardsList& rewards)
{
    for (const RewardPtr& reward : rewards)
        m_Logger.Information("{0}: add currency = {1}, amount = {2}", "GiveReward", reward->Type, reward->Amount);
    m_RewardsService->Collect(AdvertisingConstants::AdvertisingRewardReason, rewards, placeId);
}

Task<bool> AdvertisingService::ShowBanner()
{
    const PlacePtr banner = m_BannerPlacement;
    if (!banner)
        co_return false;
    if (banner->IsBannerShowing())
        co_return true;
    if (!banner->IsLoaded() || RemainingLaunchTimeout(m_BannerLaunchTimeout) > 0 || !banner->CanBeDisplayed())
        co_return false;
    // The banner is only noted as showing, so that it can be displayed when the console closes.
    if (m_BannerHiddenByConsole) {
        m_BannerShowing = true;
        co_return true;
    }

    // `HideBanner` clears this if it is called during the display, when there is nothing on screen
    // to hide yet; the check after the await then hides the banner.
    m_BannerIsNeeded = true;
    ++m_BannerDisplaysUnderWay;
    // Counts down on an exception too, or a configuration update would wait for ever.
    ScopeGuard ended([this] { --m_BannerDisplaysUnderWay; });
    co_await banner->Display();

    m_BannerShowing = banner->IsBannerShowing();
    if (!m_BannerIsNeeded)
        HideBanner();
    co_return m_BannerShowing;
}

void AdvertisingService::HideBanner()
{
    if (!m_BannerPlacement)
        return;
    m_BannerIsNeeded = false;
    // Under the console the banner is already off screen, but `m_BannerShowing` must still be
    // cleared, or closing the console would bring it back.
    if (IsBannerShowing() || m_BannerHiddenByConsole) {
        m_BannerPlacement->HideBanner();
        m_BannerShowing = false;
    }
}

void AdvertisingService::HideBannerBecauseOfConsole(bool hide)
{
    m_BannerHiddenByConsole = hide;
    if (!m_BannerShowing || !m_BannerPlacement)
        return;
    // Goes to the placement directly and leaves `m_BannerShowing` true, which is how the closing
    // of the console knows to show the banner again.
    if (hide)
        m_BannerPlacement->HideBanner();
    else
        ShowBanner();
}

bool AdvertisingService::IsBannerShowing() const
{
    return m_BannerPlacement && m_BannerPlacement->IsBannerShowing();
}

float AdvertisingService::GetBannerHeight() const
{
    return m_Initialized ? m_Manager.OriginalManager().GetBannerHeight() : 0;
}

void AdvertisingService::SetMuted(bool muted)
{
    if (m_Initialized)
        m_Manager.OriginalManager().SetMuted(muted);
}

float AdvertisingService::GetScreenDensity() const
{
    return m_Initialized ? m_Manager.OriginalManager().GetScreenDensity() : 0;
}

bool AdvertisingService::IsPlaceExists(const std::string& placeName) const
{
    // Needs no finished initialization: true as soon as the places are built, while
    // `IsPlaceLoaded` still answers false.
    return m_Places.contains(placeName);
}

bool AdvertisingService::IsPlaceLoaded(const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    return place && place->IsLoaded();
}

void AdvertisingService::InspectPlace(const std::string& placeName)
{
    if (const PlacePtr place = ReadyPlace(placeName); place && PlaceInspected.HasSubscribers())
        PlaceInspected.SafeInvoke(place->Inspect());
}

bool AdvertisingService::IsAdUnitFromPlace(const std::string& adUnitId, const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    return place && place->HasAdUnit(adUnitId);
}

bool AdvertisingService::IsPlaceCanBeDisplayed(const std::string& placeName) const
{
    // An unknown place has 0 daily views, so the limits fail first and the null pointer is not
    // dereferenced.
    return IsPlaceAvailableByLimits(placeName) && ReadyPlace(placeName)->CanBeDisplayed();
}

bool AdvertisingService::IsPlaceAvailableByLimits(const std::string& placeName) const
{
    return GetDailyViewsForPlace(placeName) > 0 && GetTimeoutForPlace(placeName) < 1;
}

bool AdvertisingService::HasDailyViewsLimitForPlace(const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    return place && place->HasDailyViewsLimit();
}

int AdvertisingService::GetDailyViewsForPlace(const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    return place ? place->GetAvailableDailyViews() : 0;
}

std::int64_t AdvertisingService::GetTimeoutForPlace(const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    if (!place)
        return 0;
    // A banner waits only for its launch timeout. A system place waits for the longer one: 10
    // seconds of its own and 25 left since launch give 25.
    if (place->IsBanner())
        return RemainingLaunchTimeout(m_BannerLaunchTimeout);
    if (place->SystemPlace())
        return std::max(place->GetDisplayTimeout(), RemainingLaunchTimeout(m_LaunchTimeout));
    return place->GetDisplayTimeout();
}

std::int64_t AdvertisingService::RemainingLaunchTimeout(int timeout) const
{
    if (timeout == 0)
        return 0;
    // Adding 0.5 before the cut to whole seconds rounds to the nearest: 30 with 12.25 seconds
    // played is 18.25, so 18. Past the end the difference turns negative and becomes 0.
    return std::max<std::int64_t>(static_cast<std::int64_t>(timeout + 0.5 - m_AppTime->GetPlayTime()), 0);
}

bool AdvertisingService::IsPassedDisplayConditionsForPlace(const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    return place && place->IsPassedDisplayConditions();
}

std::shared_ptr<const IAdvertisingPlacementFacade> AdvertisingService::GetPlaceFacade(
    const std::string& placeName) const
{
    // Not held back until initialization. A caller that keeps the facade keeps the old placement
    // after an update, not its successor.
    return m_Places.GetOr(placeName);
}

Task<bool> AdvertisingService::LoadPlace(std::string placeName, std::string loadTrigger)
{
    const PlacePtr place = ReadyPlace(placeName);
    if (!place)
        co_return false;
    if (place->IsLoaded())
        co_return true;
    if (!place->CanBeLoaded())
        co_return false;
    co_return co_await place->Load(loadTrigger);
}

Task<bool> AdvertisingService::LoadBanner(std::string loadTrigger)
{
    return m_BannerPlacement ? LoadPlace(m_BannerPlacement->PlaceId(), std::move(loadTrigger)) : TaskFromResult(false);
}

std::optional<std::string> AdvertisingService::GetBannerPlace() const
{
    return m_BannerPlacement ? std::optional(m_BannerPlacement->PlaceId()) : std::nullopt;
}

std::optional<std::vector<std::string>> AdvertisingService::GetAdUnitsForPlace(const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    return place ? std::optional(place->GetAllAdUnits()) : std::nullopt;
}

std::optional<std::vector<std::string>> AdvertisingService::GetAllPlaces() const
{
    return m_Initialized ? std::optional(m_Places.Keys()) : std::nullopt;
}

std::optional<std::string> AdvertisingService::GetDetailedPlaceInfo(const std::string& placeName) const
{
    const PlacePtr place = ReadyPlace(placeName);
    return place ? std::optional(place->GetDebugString()) : std::nullopt;
}

void AdvertisingService::ShowSdkDebugger()
{
    if (auto* debugger = dynamic_cast<IAdvertisingManagerDebugger*>(&m_Manager.OriginalManager());
        debugger && m_Initialized)
        debugger->ShowSdkDebugger();
}

void AdvertisingService::ResetAllLimits()
{
    if (!m_Initialized)
        return;
    // The containers are shared, so this clears all places at once. The launch timeouts are not
    // kept there and run on.
    m_Tools->DailyViews.Reset();
    m_Tools->Timeouts.Reset();
    m_Tools->SessionViews.Reset();
    OnResetLimits.Invoke();
}

} // namespace Kestrel::Template::Advertising
