/*
 * Reports the life of each ad unit, from load request through display to reward, click and hiding,
 * to analytics. A load request creates the unit's entry in m_InfoPerAdUnit; later callbacks look
 * it up through BeginReport, add their own parameters to the resulting Report and pass it to Send
 * or Log. The entry carries request id, triggers and start times from one callback to the next, so
 * a callback for a unit without a load request only logs a warning. A second class sends paid
 * impressions to Firebase, independently of that state. Both accept Init once and throw on a
 * second call.
 */
#include "kestrel/template/advertising/AdvertisingAnalytics.h"

#include "engine/device/Network.h"
#include "kestrel/template/advertising/AdvertisingAnalyticsConstants.h"

namespace Kestrel::Template::Advertising {

using namespace AdvertisingAnalyticsConstants;
using namespace Platform::Advertising;
using Platform::Analytics::AnalyticsParams;

namespace {

// The waterfall text goes only with the load results, loaded and failed; elsewhere it is left out.
enum class Waterfall { Omit, Include };

namespace AdvertisingAnalyticsModels {

// Describes one unit of a place that had nothing to show. The defaults stand for a unit never
// requested: request id and time are -1 and the trigger is empty.
struct UnitNotLoaded {
    std::int64_t RequestId = -1;
    std::string UnitType = {};
    int UnitWeight = 0;
    std::string RequestTrigger = {};
    std::int64_t TimeSinceRequest = -1;

    RECORD(As("requestId", RequestId), As("type", UnitType), As("weight", UnitWeight),
        As("requestTrigger", RequestTrigger), As("secondsSinceRequest", TimeSinceRequest))
};

struct PlacementNotLoaded {
    static constexpr std::string_view EventName = "ad_not_prepared";

    std::string Place;
    int Reachability = 0;
    float PingTime = 0;
    OrderedMap<std::string, UnitNotLoaded> Units = {};

    RECORD(As("ad_display_trigger", Place), Reachability, PingTime, As("ad_units", Units))
};

} // namespace AdvertisingAnalyticsModels

namespace AdvertisingAnalyticsExtensions {

// Info and error both have a WaterfallInfo, and the prefixes keep such names apart when both are
// merged into one event: ad_WaterfallInfo and adEr_WaterfallInfo.
inline constexpr auto PrefixInfo = "ad_";
inline constexpr auto PrefixError = "adEr_";

std::string ParamNameI(std::string_view name)
{
    return PrefixInfo + std::string(name);
}

std::string ParamNameE(std::string_view name)
{
    return PrefixError + std::string(name);
}

AnalyticsParams ToAnalyticsDictionary(const std::optional<AdvertisingCallbackInfoModel>& info, Waterfall waterfall)
{
    if (!info)
        return {};
    AnalyticsParams params{{ParamNameI("NetworkName"), info->NetworkName},
        {ParamNameI("CreativeIdentifier"), info->CreativeIdentifier}, {ParamNameI("Revenue"), ToText(info->Revenue)},
        {ParamNameI("RevenuePrecision"), info->RevenuePrecision}, {ParamNameI("DspName"), info->DspName},
        {ParamNameI(Params::LatencyInfo), ToText(info->WaterfallLatencyMillis)}};
    if (waterfall == Waterfall::Include)
        params[ParamNameI("WaterfallInfo")] = info->WaterfallInfo;
    return params;
}

AnalyticsParams ToAnalyticsDictionary(const std::optional<AdvertisingCallbackErrorModel>& error, Waterfall waterfall)
{
    if (!error)
        return {};
    AnalyticsParams params{{ParamNameE("Message"), error->Message},
        {ParamNameE("MediatedNetworkErrorCode"), ToText(error->MediatedNetworkErrorCode)},
        {ParamNameE("MediatedNetworkErrorMessage"), error->MediatedNetworkErrorMessage},
        {ParamNameE(Params::LatencyError), ToText(error->WaterfallLatencyMillis)}};
    if (waterfall == Waterfall::Include)
        params[ParamNameE("WaterfallInfo")] = error->WaterfallInfo;
    return params;
}

} // namespace AdvertisingAnalyticsExtensions

void MarkSubscribed(bool& subscribed)
{
    // The exchange returns the old flag and sets it in one step: the first call sees false and
    // passes, the second sees true and throws before it can subscribe.
    if (std::exchange(subscribed, true))
        throw InvalidOperationException("Can't subscribe for events twice");
}

} // namespace

/// The parameters of one event, in the order in which they are added. It begins with the unit's type and id.
struct AdvertisingAnalytics::Report {
    // BeginReport fills these fields by position, so their order matters.
    AdvertisingType Type;
    // Refers to the unit's entry in m_InfoPerAdUnit, so what a handler writes here is seen by
    // later callbacks.
    AnalyticsEventState& State;
    AdvertisingCallbacksModelsCache Models;
    std::int64_t Now;
    AnalyticsParams Values = {};

    Report& Add(const std::string& name, const FormatArgument& value)
    {
        Values[name] = value.ToString();
        return *this;
    }
    Report& Add(const AnalyticsParams& params)
    {
        for (const auto& [name, value] : params)
            Values[name] = value;
        return *this;
    }

    Report& Request() { return Add(Params::RequestId, State.RequestId).Add(Params::RequestTrigger, State.LoadTrigger); }
    Report& Display() { return Request().Add(Params::DisplayTrigger, State.DisplayTrigger); }
    // The time from load request to this callback: a request at 100 and a result at 103 give 3. A
    // new load request resets the start.
    Report& LoadTime() { return Add(Params::LoadTime, Now - State.LoadRequestedTime); }
    Report& DisplayTime() { return Add(Params::DisplayTime, Now - State.DisplayRequestedTime); }
    Report& ErrorCode() { return Models.Error ? Add(Params::ErrorCode, Models.Error->Code) : *this; }
    Report& Info(Waterfall waterfall = Waterfall::Omit)
    {
        return Add(AdvertisingAnalyticsExtensions::ToAnalyticsDictionary(Models.Info, waterfall));
    }
    Report& Error(Waterfall waterfall = Waterfall::Omit)
    {
        return Add(AdvertisingAnalyticsExtensions::ToAnalyticsDictionary(Models.Error, waterfall));
    }
};

AdvertisingAnalytics::AdvertisingAnalytics(Logger logger, Platform::Analytics::IAnalyticsManager& analytics,
    Platform::AppTime::IAppTimeService& timeService, IAsyncAdvertisingManager& asyncManager,
    Features::InternetConnection::IInternetConnectionService& internetConnectionService)
    : m_Logger(std::move(logger)),
      m_Analytics(analytics),
      m_TimeService(timeService),
      m_Manager(asyncManager),
      m_InternetConnectionService(internetConnectionService)
{
}

// Wraps a callback in the common start: the report is begun first, and the handler runs only if
// the unit is known. Details stands for the arguments after id and type, so the handler has to
// accept the report and then those. The report lives just for the call, and a handler must not
// keep a reference to it. The name is captured as a view and has to outlive the subscription, as
// string literals do.
template <class... Details, class Handler>
void AdvertisingAnalytics::Follow(
    Event<std::string, AdvertisingType, Details...>& callback, std::string_view name, Handler handler)
{
    callback.Subscribe(
        this, [this, name, handler](const std::string& id, AdvertisingType type, const Details&... details) {
            if (auto report = BeginReport(id, type, name))
                handler(*report, details...);
        });
}

void AdvertisingAnalytics::Init(IAdvertisingService& service)
{
    MarkSubscribed(m_Subscribed);

    IAdvertisingManagerCallbacks& on = m_Manager.OriginalCallbacks();
    // Subscribed directly, as this callback creates the entry that Follow would look for.
    on.AdUnitLoadRequested.Subscribe(this, &AdvertisingAnalytics::OnUnitLoadRequested);
    Follow(on.AdUnitLoadFail, "OnUnitLoadFail", [this](Report& report, auto) { OnUnitLoadFail(report); });
    Follow(on.AdUnitLoaded, "OnUnitLoaded", [this](Report& report) { OnUnitLoaded(report); });
    Follow(on.AdUnitDisplayRequested, "OnUnitDisplayRequested",
        [this](Report& report, const std::string& trigger) { OnUnitDisplayRequested(report, trigger); });
    Follow(on.AdUnitDisplayed, "OnUnitDisplayed",
        [this](Report& report) { Send(Events::DisplayStarted, report.Display().Info()); });
    Follow(
        on.AdUnitDisplayFailed, "OnUnitDisplayFailed", [this](Report& report, auto) { OnUnitDisplayFailed(report); });
    Follow(on.AdUnitReceiveReward, "OnUnitReceiveReward",
        [this](Report& report) { Send(Events::Rewarded, report.Display().DisplayTime().Info()); });
    Follow(
        on.AdUnitClicked, "OnUnitClicked", [this](Report& report) { Send(Events::Clicked, report.Display().Info()); });
    Follow(on.AdUnitHidden, "OnUnitHidden", [this](Report& report) { OnUnitHidden(report); });
    Follow(on.AdUnitRevenuePaidMainThreaded, "OnUnitRevenuePaidMainThreaded",
        [this](Report& report, double) { Log(Events::RevenuePaid, report.Display()); });
    // Hiding on request is reported for banners only. The type is checked before BeginReport, so
    // other units cause neither an event nor a warning.
    on.AdUnitHideRequested.Subscribe(this, [this](const std::string& id, AdvertisingType type) {
        if (type != AdvertisingType::Banner)
            return;
        if (auto report = BeginReport(id, type, "OnUnitHideRequested"))
            Send(Events::Hidden, report->Display().Info());
    });
    Follow(on.BannerExpanded, "OnBannerExpanded",
        [this](Report& report) { OnBannerResized(report, Events::BannerExpanded, "OnBannerExpanded"); });
    Follow(on.BannerCollapsed, "OnBannerCollapsed",
        [this](Report& report) { OnBannerResized(report, Events::BannerCollapsed, "OnBannerCollapsed"); });
    service.PlaceInspected.Subscribe(this, &AdvertisingAnalytics::OnPlaceInspected);
}

std::optional<AdvertisingAnalytics::Report> AdvertisingAnalytics::BeginReport(
    const std::string& id, AdvertisingType type, std::string_view callbackName)
{
    const auto found = m_InfoPerAdUnit.find(id);
    if (found == m_InfoPerAdUnit.end()) {
        m_Logger.Warning("Can't find analytics info for adUnitId = {0} in callback = {1}", id, callbackName);
        return std::nullopt;
    }

    // A unit with no cached models gets empty ones; Info, Error and ErrorCode then add nothing,
    // and the event still goes out.
    const auto models = m_Manager.OriginalManager().GetCallbackModelsCache(id);
    Report report{
        type, found->second, models.value_or(AdvertisingCallbacksModelsCache()), m_TimeService.GetCurrentTimestamp()};
    return report.Add(Params::Type, type).Add(Params::AdUnit, id);
}

void AdvertisingAnalytics::OnUnitLoadRequested(
    const std::string& id, AdvertisingType type, const std::string& loadTrigger)
{
    // Each request starts a fresh entry with a new id, and the assignment resets the display data
    // and LoadOnceReported of the previous one.
    m_InfoPerAdUnit[id] = {.RequestId = m_RequestIdCreator.GetNewId(),
        .LoadTrigger = loadTrigger,
        .LoadRequestedTime = m_TimeService.GetCurrentTimestamp()};
    // The entry was written just above, so BeginReport finds it and the result can be used without
    // a check.
    Send(Events::LoadRequest, BeginReport(id, type, "OnUnitLoadRequested")->Request());
}

void AdvertisingAnalytics::OnUnitLoadFail(Report& report)
{
    Send(Events::LoadFailed, report.ErrorCode().Request().LoadTime().Error(Waterfall::Include));
}

void AdvertisingAnalytics::OnUnitLoaded(Report& report)
{
    // A banner that reports another load without a new request has refreshed itself. Its trigger
    // is then replaced by the auto-refresh value, and no load time is added, since the stored
    // request time belongs to the first load. Request has to come first, or it would put the old
    // trigger back.
    const bool wasReported = std::exchange(report.State.LoadOnceReported, true);
    report.Request().Info(Waterfall::Include);
    if (wasReported && report.Type == AdvertisingType::Banner)
        report.Add(Params::RequestTrigger, ParamsPredefinedValues::BannerAutoRefresh);
    else
        report.LoadTime();
    Send(Events::LoadCompleted, report);
}

void AdvertisingAnalytics::OnUnitDisplayRequested(Report& report, const std::string& displayTrigger)
{
    // Stored before Display is called, which reads the trigger back from the state. Reward and
    // hide callbacks later measure their display time from the moment saved here.
    report.State.DisplayTrigger = displayTrigger;
    report.State.DisplayRequestedTime = report.Now;
    // A banner has no callback for being displayed.
    if (report.Type == AdvertisingType::Banner)
        Send(Events::DisplayStarted, report.Display());
    else
        Send(Events::DisplayRequested, report.Display().Info());
}

void AdvertisingAnalytics::OnUnitDisplayFailed(Report& report)
{
    Send(Events::DisplayFailed, report.ErrorCode().Display().Info().Error());
}

// An interstitial's hiding also marks its display as completed, which goes to the log only. The
// info is added after that, because Log prints it separately.
void AdvertisingAnalytics::OnUnitHidden(Report& report)
{
    report.Display().DisplayTime();
    if (report.Type == AdvertisingType::Interstitial)
        Log(Events::DisplayCompleted, report);
    Send(Events::Hidden, report.Info());
}

void AdvertisingAnalytics::OnBannerResized(Report& report, std::string_view eventName, std::string_view callbackName)
{
    try {
        Send(eventName, report.Request().Info());
    } catch (const std::exception& error) {
        m_Logger.Error("{0}: Exception: {1}", callbackName, error.what());
    }
}

void AdvertisingAnalytics::OnPlaceInspected(const AdvertisingPlacementInspection& inspection)
{
    // Only a place with no loaded unit is reported. An empty list has no loaded unit either, so it
    // gives an event without units, while a missing list gives none.
    if (!inspection.PlaceUnits
        || std::ranges::any_of(*inspection.PlaceUnits, &AdvertisingPlacementInspection::UnitInspection::Loaded))
        return;

    AdvertisingAnalyticsModels::PlacementNotLoaded action{
        inspection.PlaceName, static_cast<int>(Network::Reachability()), m_InternetConnectionService.GooglePingTime()};
    for (const auto& inspected : *inspection.PlaceUnits) {
        // The weight is sent in whole hundredths, with any fraction dropped: 0.125 becomes 12.
        AdvertisingAnalyticsModels::UnitNotLoaded unit{
            .UnitType = EnumName(inspected.UnitType), .UnitWeight = static_cast<int>(inspected.UnitWeight * 100)};
        // Looked up with find and not with operator[], which would create an entry for a unit that
        // was never requested and hide it from the check in BeginReport.
        if (const auto found = m_InfoPerAdUnit.find(inspected.UnitId); found != m_InfoPerAdUnit.end()) {
            unit.RequestId = found->second.RequestId;
            unit.RequestTrigger = found->second.LoadTrigger;
            unit.TimeSinceRequest = m_TimeService.GetCurrentTimestamp() - found->second.LoadRequestedTime;
        }
        action.Units[inspected.UnitId] = unit;
    }
    m_Analytics.Send(action);
}

void AdvertisingAnalytics::Send(std::string_view eventName, const Report& report)
{
    m_Analytics.GetNewEvent(eventName)->AddStringParameters(report.Values).Send();
}

void AdvertisingAnalytics::Log(std::string_view eventName, const Report& report) const
{
    m_Logger.Information("Event: {0} \n Data: {1} \n UnitInfo: {2}", eventName, Serialize(report.Values),
        Serialize(AdvertisingAnalyticsExtensions::ToAnalyticsDictionary(report.Models.Info, Waterfall::Omit)));
}

void FirebaseAdvertisingAnalytics::Init(IAdvertisingService&)
{
    MarkSubscribed(m_Subscribed);
    m_Manager.OriginalCallbacks().AdUnitRevenuePaidMainThreaded.Subscribe(
        this, &FirebaseAdvertisingAnalytics::OnRevenuePaid);
}

void FirebaseAdvertisingAnalytics::OnRevenuePaid(const std::string& id, AdvertisingType, double revenue)
{
    // Network, format and unit name come from the cached info, and a payment for a unit without it
    // is not reported. The amount is taken from the callback.
    const auto models = m_Manager.OriginalManager().GetCallbackModelsCache(id);
    if (!models || !models->Info)
        return;
    const AdvertisingCallbackInfoModel& info = *models->Info;
    m_HostedAnalytics.LogEvent("ad_impression",
        {{"ad_platform", "AppLovin"}, {"ad_source", info.NetworkName}, {"ad_unit_name", info.AdUnitIdentifier},
            {"ad_format", info.AdFormat}, {"value", revenue}, {"currency", "USD"}});
}

} // namespace Kestrel::Template::Advertising
