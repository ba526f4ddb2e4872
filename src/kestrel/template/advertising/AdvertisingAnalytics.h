/*
 * Turns advertising callbacks into analytics in two separate ways behind one interface. One class
 * keeps a record for each unit id, so that a later step can be reported with the request id,
 * triggers and times of the earlier ones. The other keeps no record of units and deals with paid
 * revenue alone. Both hold their collaborators by reference, so those objects must outlive them.
 */
#pragma once

#include "hosted/analytics/IHostedAnalytics.h"
#include "kestrel/platform/advertising/IAdvertisingManager.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/advertising/IAdvertisingAnalytics.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

#include <map>

namespace Kestrel::Template::Advertising {

/// Follows each unit from its load request to its closing, with one event a step.
class AdvertisingAnalytics final : public Owner, public IAdvertisingAnalytics {
public:
    AdvertisingAnalytics(Logger logger, Platform::Analytics::IAnalyticsManager& analytics,
        Platform::AppTime::IAppTimeService& timeService, Platform::Advertising::IAsyncAdvertisingManager& asyncManager,
        Features::InternetConnection::IInternetConnectionService& internetConnectionService);

    void Init(IAdvertisingService& service) override;

private:
    /// What is known of a unit since its latest load request.
    struct AnalyticsEventState {
        // The default equals the first id that IdCreator hands out, so 0 can't be read as "no
        // request yet".
        std::int64_t RequestId = 0;
        std::string LoadTrigger = {};
        std::string DisplayTrigger = {};
        std::int64_t LoadRequestedTime = 0;
        std::int64_t DisplayRequestedTime = 0;
        bool LoadOnceReported = false;
    };
    // Only declared here, which is enough for the signatures below. The type must be complete
    // wherever BeginReport or a handler is defined or called.
    struct Report;
    class IdCreator {
    public:
        /// 0 first, then counting up.
        std::int64_t GetNewId() { return m_Counter++; }

    private:
        // Held in memory only: the ids are unique within one analytics object and start again from
        // 0 with the next.
        std::int64_t m_Counter = 0;
    };

    // Details is deduced from the event, so the same template takes callbacks that carry just the
    // id and type and those with further arguments.
    template <class... Details, class Handler>
    void Follow(Event<std::string, AdvertisingType, Details...>& callback, std::string_view name, Handler handler);
    // The result may be empty, so a caller has to test it before handing the report to a handler.
    std::optional<Report> BeginReport(const std::string& id, AdvertisingType type, std::string_view callbackName);

    // Takes the bare id and type, where the later steps take a Report.
    void OnUnitLoadRequested(const std::string& id, AdvertisingType type, const std::string& loadTrigger);
    void OnUnitLoadFail(Report& report);
    void OnUnitLoaded(Report& report);
    void OnUnitDisplayRequested(Report& report, const std::string& displayTrigger);
    void OnUnitDisplayFailed(Report& report);
    void OnUnitHidden(Report& report);
    void OnBannerResized(Report& report, std::string_view eventName, std::string_view callbackName);
    void OnPlaceInspected(const AdvertisingPlacementInspection& inspection);

    void Send(std::string_view eventName, const Report& report);
    void Log(std::string_view eventName, const Report& report) const;

    Logger m_Logger;
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    Platform::AppTime::IAppTimeService& m_TimeService;
    Platform::Advertising::IAsyncAdvertisingManager& m_Manager;
    Features::InternetConnection::IInternetConnectionService& m_InternetConnectionService;
    bool m_Subscribed = false;
    IdCreator m_RequestIdCreator;
    std::map<std::string, AnalyticsEventState> m_InfoPerAdUnit;
};

/// Reports each paid impression straight to the hosted analytics, in the form that it expects for ad revenue.
class FirebaseAdvertisingAnalytics final : public Owner, public IAdvertisingAnalytics {
public:
    // Stores the two references and subscribes to nothing; that is left to Init.
    FirebaseAdvertisingAnalytics(
        Platform::Advertising::IAsyncAdvertisingManager& manager, Hosted::Analytics::IHostedAnalytics& hostedAnalytics)
        : m_Manager(manager), m_HostedAnalytics(hostedAnalytics)
    {
    }

    void Init(IAdvertisingService&) override;

private:
    void OnRevenuePaid(const std::string& id, AdvertisingType, double revenue);

    Platform::Advertising::IAsyncAdvertisingManager& m_Manager;
    Hosted::Analytics::IHostedAnalytics& m_HostedAnalytics;
    bool m_Subscribed = false;
};

} // namespace Kestrel::Template::Advertising
