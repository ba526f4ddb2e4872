/*
 * Runs one place in the game where ads can appear: it loads the units, decides whether an ad may
 * be shown, picks the unit and records the result. InitTools must come first, then Init, which
 * subscribes to the manager's callbacks; from there loading keeps itself going, as a closed,
 * failed or expired ad leads to the next load. Views are counted when an ad is displayed, but
 * timeouts run from its closing. System places share one timeout and a session count, while other
 * places have their own timeout and daily limit.
 */
#include "kestrel/template/advertising/AdvertisingPlacement.h"

#include "engine/core/Random.h"
#include "kestrel/template/advertising/AdvertisingConstants.h"

#include <limits>

namespace Kestrel::Template::Advertising {

namespace LoadTriggers = AdvertisingConstants::LoadTriggers;
using AdvertisingConstants::SystemPlaceGeneralTimeoutName;
using enum AsyncAdvertisingShowResult;

// The configured percentage becomes a fraction and is held in range: 70 gives 0.7 and 150 gives 1.
AdvertisingPlacement::AdvertisingPlacement(const AdvertisingConfigPlacement& config,
    const IAdvertisingUnitsStorage& unitsStorage, const AdvertisingSystemPlacementsSettings& systemPlacementsSettings,
    Conditions::IConditionsService& conditionsService,
    Platform::SessionCounter::ISessionCounterService& sessionCounterService)
    : m_Config(config),
      m_SystemSettings(systemPlacementsSettings),
      m_ConditionsService(conditionsService),
      m_SessionCounterService(sessionCounterService),
      m_MainUnitWeight(static_cast<float>(std::clamp(config.MainUnitWeight, 0, 100)) / 100)
{
    // Removes empty rewards once, so that later loops such as the one in GetDebugString can
    // dereference each entry.
    std::erase(m_Config.Rewards, nullptr);
    for (const std::string& key : config.AdUnitsKeys) {
        // Keys that the storage doesn't know are skipped, so the main unit is the first one found,
        // not necessarily the first one configured.
        if (const AdvertisingUnitModel* unit = unitsStorage.GetUnit(key))
            m_AdUnits.push_back(*unit);
    }
    // Remembered by id, because ApplyProbability changes the order of the list.
    if (!m_AdUnits.empty())
        m_MainUnitId = m_AdUnits.front().UnitId;

    // One banner turns the whole place into a banner place: the first banner is kept and the other
    // units are dropped.
    const auto banner = std::ranges::find(m_AdUnits, AdvertisingType::Banner, &AdvertisingUnitModel::AdType);
    m_IsBanner = banner != m_AdUnits.end();
    if (m_IsBanner)
        m_AdUnits = std::vector{*banner};
}

void AdvertisingPlacement::InitTools(const AdvertisingTools& tools)
{
    if (m_Tools)
        throw InvalidOperationException("Can't initialize twice");
    m_Tools.emplace(tools);
}

void AdvertisingPlacement::Init(IAsyncAdvertisingManager& manager)
{
    if (m_Manager)
        throw InvalidOperationException("Can't initialize twice");
    // The callbacks below use the tools without testing for them, so they must be there before the
    // first subscription.
    if (!m_Tools)
        throw InvalidOperationException("Can't initialize before InitTools");
    m_Manager = &manager;

    const auto onLoaded = [this](const std::string& unitId, AdvertisingType) {
        if (HasAdUnit(unitId))
            m_Tools->FailedLoads.LoadSuccess(unitId);
    };
    // Tests for the unit being shown here, not merely listed, so a place that only lists the unit
    // doesn't react.
    const auto onDisplayFailed = [this](const std::string& unitId, AdvertisingType, const std::string&) {
        if (IsShowingUnit(unitId))
            Load(LoadTriggers::DisplayFailed);
    };
    const auto onLoadFail = [this](const std::string& unitId, AdvertisingType, const std::string&) {
        RepeatLoad(unitId, LoadTriggers::LoadFailed);
    };
    const auto onExpired = [this](const std::string& unitId, AdvertisingType) {
        RepeatLoad(unitId, LoadTriggers::AdExpired);
    };

    IAdvertisingManagerCallbacks& callbacks = manager.OriginalCallbacks();
    m_Subscriptions = {
        callbacks.AdUnitLoaded.Subscribe(this, onLoaded),
        callbacks.AdUnitDisplayed.Subscribe(this, &AdvertisingPlacement::OnUnitDisplayed),
        callbacks.AdUnitDisplayFailed.Subscribe(this, onDisplayFailed),
        callbacks.AdUnitLoadFail.Subscribe(this, onLoadFail),
        callbacks.AdUnitHidden.Subscribe(this, &AdvertisingPlacement::OnUnitHidden),
        callbacks.AdUnitExpired.Subscribe(this, onExpired),
    };
}

// Stops the callbacks and makes WaitForFirstSuccess give up at its next check. The manager stays
// set, so that a repeater which still holds this placement can go on loading.
void AdvertisingPlacement::Destroy()
{
    m_IsDestroyed = true;
    for (Subscription& subscription : m_Subscriptions)
        subscription.Cancel();
}

RewardsList AdvertisingPlacement::Rewards() const
{
    // Clones, because whoever collects a reward may change its amount.
    return m_IsBanner ? RewardsList() : m_Config.Rewards.Clone();
}

bool AdvertisingPlacement::HasAdUnit(const std::string& adUnitId) const
{
    return std::ranges::find(m_AdUnits, adUnitId, &AdvertisingUnitModel::UnitId) != m_AdUnits.end();
}

// True as soon as one unit is ready. Before Init, or without units, it is false.
bool AdvertisingPlacement::IsLoaded() const
{
    return m_Manager
        && std::ranges::any_of(m_AdUnits, [this](const auto& unit) { return m_Manager->IsUnitLoaded(unit); });
}

// True while at least one unit is missing, so with two units a place can be loaded and still
// loadable.
bool AdvertisingPlacement::CanBeLoaded() const
{
    return m_Manager
        && !std::ranges::all_of(m_AdUnits, [this](const auto& unit) { return m_Manager->IsUnitLoaded(unit); });
}

// Starts all missing units side by side and returns at the first success; the others go on
// loading. The trigger is taken by value because the coroutine may outlive the caller's string.
Task<bool> AdvertisingPlacement::Load(std::string loadTrigger)
{
    if (!m_Manager)
        co_return false;

    std::vector<Task<bool>> loads;
    for (const AdvertisingUnitModel& unit : m_AdUnits) {
        if (!m_Manager->IsUnitLoaded(unit))
            loads.push_back(m_Manager->LoadUnit(unit, loadTrigger));
    }
    if (loads.empty())
        co_return true;

    co_await WaitForFirstSuccess(std::move(loads));
    // Asks the manager again, since the wait also ends when every load failed or the placement was
    // destroyed.
    co_return IsLoaded();
}

Task<> AdvertisingPlacement::WaitForFirstSuccess(std::vector<Task<bool>> loads)
{
    while (!loads.empty() && !m_IsDestroyed) {
        // The copy has the same order as `loads`, so the index fits both.
        const int index = co_await WhenAny(std::vector<Task<>>(loads.begin(), loads.end()));
        const auto ended = loads.begin() + index;
        if (!ended->IsCanceled() && ended->Result())
            co_return;
        // A failed or cancelled load is taken out, or WhenAny would return it again at once.
        loads.erase(ended);
    }
}

bool AdvertisingPlacement::CanBeDisplayed() const
{
    // IsLoaded comes first for a reason: it is false before Init, so the checks that need the
    // tools aren't reached without them.
    return IsLoaded() && GetAvailableDailyViews() > 0 && GetDisplayTimeout() < 1 && IsPassedDisplayConditions();
}

bool AdvertisingPlacement::HasDailyViewsLimit() const
{
    return !m_IsBanner && !SystemPlace() && m_Config.DailyViewLimit != 0;
}

int AdvertisingPlacement::GetAvailableDailyViews() const
{
    constexpr int unlimited = std::numeric_limits<int>::max();
    if (!HasDailyViewsLimit())
        return unlimited;
    const std::int64_t views = m_Tools.value().DailyViews.DailyViewsForPlace(PlaceId());
    // Subtracts in 64 bits and clamps: a limit of 5 with 3 views leaves 2, and with 7 views leaves
    // 0.
    return static_cast<int>(std::clamp<std::int64_t>(m_Config.DailyViewLimit - views, 0, unlimited));
}

// Seconds until the next ad may be shown, 0 if it may be shown now. With a timeout of 30 and 12
// seconds passed it gives 18. If nothing was ever recorded, the passed time is the largest value
// and the result is held at 0. If the clock went back, the passed time is negative and the wait
// grows.
std::int64_t AdvertisingPlacement::GetDisplayTimeout() const
{
    const bool hasTimeout =
        SystemPlace() ? !m_SystemSettings.TimeoutBetweenPlacements.empty() : m_Config.ViewTimeout != 0;
    if (m_IsBanner || !hasTimeout)
        return 0;

    const std::int64_t timeout = SystemPlace() ? GetTimeoutBetweenSystemPlaces() : m_Config.ViewTimeout;
    const std::int64_t passed =
        m_Tools.value().Timeouts.PassedTimeForPlace(SystemPlace() ? SystemPlaceGeneralTimeoutName : PlaceId());
    return std::max<std::int64_t>(SaturatedDifference(timeout, passed), 0);
}

// Picks the settings in two steps. Take the entries (session 1, displays 0, timeout 60), (1, 3,
// 30) and (5, 0, 20) in session 3 after 4 views: the highest session start reached is 1, and
// within that group the last entry that fits gives 30.
int AdvertisingPlacement::GetTimeoutBetweenSystemPlaces() const
{
    const std::int64_t session = m_SessionCounterService.SessionNumber();
    std::optional<std::int64_t> group;
    for (const auto& entry : m_SystemSettings.TimeoutBetweenPlacements) {
        // An empty optional is less than any number, so the first entry that fits is taken.
        if (entry.SessionNumberFrom <= session && group < entry.SessionNumberFrom)
            group = entry.SessionNumberFrom;
    }

    const int views = m_Tools.value().SessionViews.GetViews();
    int timeout = 0;
    for (const auto& entry : m_SystemSettings.TimeoutBetweenPlacements) {
        // A later match overwrites an earlier one, so the entries of a group must be written with
        // rising display counts. Without a group nothing matches and the timeout is 0.
        if (entry.SessionNumberFrom == group && entry.AdDisplaysFrom <= views)
            timeout = entry.Timeout;
    }
    return timeout;
}

bool AdvertisingPlacement::IsPassedDisplayConditions() const
{
    // A system place has to pass its own conditions and the ones that all system places share.
    return m_ConditionsService.IsAnyConditionMet(m_Config.DisplayConditions)
        && (!SystemPlace() || m_ConditionsService.IsAnyConditionMet(m_SystemSettings.DisplayConditions));
}

Task<AsyncAdvertisingShowResult> AdvertisingPlacement::Display()
{
    // With two units the place is still loaded during its own ad, and a second press would start another.
    if (m_IsDisplaying || !CanBeDisplayed())
        co_return NotShown;

    if (m_IsBanner) {
        // A banner that is already up isn't shown again; the call just answers Shown.
        if (!m_IsBannerShowing)
            m_IsBannerShowing = co_await m_Manager->ShowUnit(m_AdUnits.front(), PlaceId()) != NotShown;
        co_return m_IsBannerShowing ? Shown : NotShown;
    }

    // Comes before the search, which takes the first loaded unit. The weight is thus a preference:
    // if the preferred unit isn't loaded, the other one is shown.
    ApplyProbability();
    const auto unit =
        std::ranges::find_if(m_AdUnits, [this](const auto& candidate) { return m_Manager->IsUnitLoaded(candidate); });
    if (unit == m_AdUnits.end())
        co_return NotShown;

    m_IsDisplaying = true;
    // Clears the flag however the show ends, even by an exception; otherwise the place could never
    // display again.
    ScopeGuard ended([this] { m_IsDisplaying = false; });
    co_return co_await m_Manager->ShowUnit(*unit, PlaceId());
}

void AdvertisingPlacement::HideBanner()
{
    if (!m_IsBannerShowing)
        return;
    m_Manager->HideUnit(m_AdUnits.front());
    m_IsBannerShowing = false;
}

void AdvertisingPlacement::ApplyProbability()
{
    if (m_AdUnits.size() != 2)
        return;
    const bool wantsMainFirst = Random::Shared().NextDouble() < m_MainUnitWeight;
    // The order is left over from the previous display, so the units are swapped only if it
    // differs from the one drawn. With a weight of 0.7, a draw of 0.4 puts the main unit first and
    // 0.85 the other.
    if (wantsMainFirst != (m_AdUnits.front().UnitId == m_MainUnitId))
        std::swap(m_AdUnits.front(), m_AdUnits.back());
}

float AdvertisingPlacement::GetUnitWeight(const std::string& unitId) const
{
    // With 70 per cent the main unit reports 0.7 and the other 0.3. A single unit gets the main
    // weight whatever its id, since a banner that was kept may not be the main unit.
    return m_AdUnits.size() == 1 || unitId == m_MainUnitId ? m_MainUnitWeight : 1 - m_MainUnitWeight;
}

void AdvertisingPlacement::OnUnitDisplayed(const std::string& unitId, AdvertisingType)
{
    if (!IsShowingUnit(unitId))
        return;
    // At most one of the two counts applies, as a system place has no daily limit.
    if (HasDailyViewsLimit())
        m_Tools->DailyViews.RecordView({PlaceId()});
    if (SystemPlace())
        m_Tools->SessionViews.AddView();
}

void AdvertisingPlacement::OnUnitHidden(const std::string& unitId, AdvertisingType)
{
    if (!IsShowingUnit(unitId))
        return;

    // A system place restarts only the shared timeout. Another place restarts its own, and the
    // shared one as well if the settings include all places.
    std::vector<std::string> timeouts;
    if (!SystemPlace())
        timeouts.push_back(PlaceId());
    if (SystemPlace() || m_SystemSettings.GlobalTimeoutIncludesAllPlaces)
        timeouts.push_back(SystemPlaceGeneralTimeoutName);

    // Even if the disk refuses the record: nothing else would load the unit again.
    ScopeGuard reload([this] { Load(LoadTriggers::AdHidden); });
    m_Tools->Timeouts.RecordView(timeouts);
}

void AdvertisingPlacement::RepeatLoad(const std::string& unitId, std::string loadTrigger)
{
    if (!HasAdUnit(unitId))
        return;
    IAdvertisingFailedLoadsRepeater& repeater = m_Tools->FailedLoads;
    // The first failure creates a repeater, which loads at once; later ones only schedule a delay.
    // The retries keep the trigger of that first event: after an expiry they still say
    // `ad_expired`, even if a load has failed since.
    if (repeater.HasRepeater(unitId))
        return repeater.LoadFailed(unitId);

    // The repeater keeps the placement alive, so that the retries go on after a new configuration has replaced it.
    repeater.NewRepeater(unitId, [self = shared_from_this(), loadTrigger] { self->Load(loadTrigger); });
}

AdvertisingPlacementInspection AdvertisingPlacement::Inspect() const
{
    // No unit list at all means that Init hasn't run; an empty list means that the place has no
    // units.
    AdvertisingPlacementInspection inspection{PlaceId(), std::nullopt};
    if (!m_Manager)
        return inspection;

    inspection.PlaceUnits.emplace();
    for (const AdvertisingUnitModel& unit : m_AdUnits)
        inspection.PlaceUnits->push_back(
            {unit.UnitId, unit.AdType, m_Manager->IsUnitLoaded(unit), GetUnitWeight(unit.UnitId)});
    return inspection;
}

std::vector<std::string> AdvertisingPlacement::GetAllAdUnits() const
{
    std::vector<std::string> ids;
    for (const AdvertisingUnitModel& unit : m_AdUnits)
        ids.push_back(unit.UnitId);
    return ids;
}

std::string AdvertisingPlacement::GetDebugString() const
{
    std::string text;
    const auto addLine = [&text](std::string_view name, const FormatArgument& value) {
        text += Format("{0} = {1}\n", name, value.ToString());
    };

    addLine("PlaceId", PlaceId());
    addLine("IsSystemPlace", m_Config.IsSystemPlace);
    addLine("MainUnitWeight", m_Config.MainUnitWeight);
    addLine("m_MainUnitId", m_MainUnitId);
    addLine("ViewTimeout", m_Config.ViewTimeout);
    addLine("DailyViewLimit", m_Config.DailyViewLimit);

    std::vector<std::string> units;
    for (const AdvertisingUnitModel& unit : m_AdUnits)
        units.push_back(Format("({0} - {1})", unit.UnitId, unit.AdType));
    addLine("AdUnits", "[\n" + Strings::Join("\n", units) + "\n]");

    std::vector<std::string> rewards;
    for (const RewardPtr& reward : m_Config.Rewards)
        rewards.push_back(Format("({0} = {1})", reward->Type, reward->Amount));
    if (!rewards.empty())
        addLine("Rewards", "[" + Strings::Join(",", rewards) + "]");
    if (!m_Config.CustomData.IsNull())
        addLine("CustomData", "[" + m_Config.CustomData.Dump() + "]");

    // For a system place the shared conditions are listed, while the passed flag also covers the
    // place's own.
    const auto& conditions = SystemPlace() ? m_SystemSettings.DisplayConditions : m_Config.DisplayConditions;
    if (!conditions.empty()) {
        addLine("DisplayConditionsPassed", IsPassedDisplayConditions());
        addLine("DisplayConditions", "[\n" + Strings::Join("\n", conditions) + "\n]");
    }
    return text;
}

} // namespace Kestrel::Template::Advertising
