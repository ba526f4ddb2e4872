/*
 * Declares the service that times scene transitions and the two records it logs. The start record
 * is written when a navigation begins, the end record when its loader completes, and both carry
 * the name and parameters of the state. The quoted names in each RECORD are the JSON keys that
 * readers of the log see.
 */
#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/scenetransitionmonitoring/ISceneTransitionMonitoringService.h"

#include <map>

namespace Kestrel::Template::Features::SceneTransitionMonitoring {

struct SceneTransitionMonitoringStartAction {
    static constexpr std::string_view ActionName = "scene_transition_monitoring_start";

    std::string Name;
    Json Params;
    float StartTime = 0;

    RECORD(As("name", Name), As("params", Params), As("start_time", StartTime))
};

struct SceneTransitionMonitoringEndAction {
    static constexpr std::string_view ActionName = "scene_transition_monitoring_end";

    std::string Name;
    Json Params;
    float EndTime = 0;
    /// Each stage reached, by its name, with its time, in the order of the stages.
    OrderedMap<std::string, float> DetailedInfo;

    RECORD(As("name", Name), As("params", Params), As("end_time", EndTime), As("detailed_info", DetailedInfo))
};

class SceneTransitionMonitoringService : public ISceneTransitionMonitoringService, public Owner {
public:
    using NavigateProgress = Platform::Navigator::NavigateProgress;

    SceneTransitionMonitoringService(Platform::Navigator::INavigator& navigator, Logger logger);

    void Init() override;

    /// The parameters as JSON: what JSON can't hold appears by its type.
    static Json Describe(const ParamMap& params);

private:
    void OnProgress(const Platform::Navigator::INavigateState& state, NavigateProgress progress);
    template <class Action>
    void Log(const Action& action) const;

    Platform::Navigator::INavigator& m_Navigator;
    Logger m_Logger;
    // Running navigations by state name, then stage by stage. The inner map sorts by enum value,
    // which gives DetailedInfo its order. Two navigations to the same name share one entry, and
    // the later start empties it.
    std::map<std::string, std::map<NavigateProgress, float>> m_NavigationProgressTime;
};

} // namespace Kestrel::Template::Features::SceneTransitionMonitoring
