/*
 * Declares the reporter that turns the service's stage events into analytics events, and the
 * record it sends. Init attaches it to the service, and from then on the events drive it.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/tutorial/ITutorialService.h"

namespace Kestrel::Template::Features::Tutorial {

// Filled by position from the event's arguments, so swapping TutorialName and StageName would
// still compile and silently mix up the two values.
struct TutorialAnalyticsModel {
    static constexpr std::string_view StartedEventName = "tutor_opened";
    static constexpr std::string_view FinishedEventName = "tutor_completed";

    std::string TutorialName;
    std::string StageName;
    // Counts from 0 within the tutorial or the route that holds the stage.
    int StageIndex = 0;
    // Empty for a stage that lies outside routes.
    std::string RouteName;

    RECORD(As("tutorial_name", TutorialName), As("stage_name", StageName), As("stage_num", StageIndex),
        As("route_name", RouteName))
};

class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;

    virtual void Init() = 0;
};

class TutorialAnalytics : public Owner, public ITutorialAnalytics {
public:
    TutorialAnalytics(Platform::Analytics::IAnalyticsManager& analytics, ITutorialService& service)
        : m_Analytics(analytics), m_Service(service)
    {
    }

    void Init() override;

private:
    void Report(ITutorialServiceTrackerEvents::TutorialTrackerDelegate& step, std::string_view eventName);

    Platform::Analytics::IAnalyticsManager& m_Analytics;
    ITutorialService& m_Service;
};

} // namespace Kestrel::Template::Features::Tutorial
