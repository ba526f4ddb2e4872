/*
 * Turns the navigator's progress updates into two log entries per scene transition, one at the
 * start and one at the end. After Init has subscribed, OnProgress receives each update and keeps
 * the time of every stage in a map under the state's name. The entry begins with PreNavigating and
 * is erased once NavigationLoaderCompleted has been reported, so stages that come later find
 * nothing to add to. Log is the shared way out, and Describe makes the parameters fit for JSON.
 */
#include "kestrel/template/scenetransitionmonitoring/SceneTransitionMonitoringService.h"

namespace Kestrel::Template::Features::SceneTransitionMonitoring {
namespace {

// Tries the types from left to right and keeps the first match. any_cast matches the exact type
// only, with no conversion, so a type missing from the list gives nullopt.
template <class... Types>
std::optional<Json> AsJson(const std::any& value)
{
    std::optional<Json> json;
    (
        [&] {
            if (const auto* held = std::any_cast<Types>(&value); held && !json)
                json = Json(*held);
        }(),
        ...);
    return json;
}

} // namespace

SceneTransitionMonitoringService::SceneTransitionMonitoringService(
    Platform::Navigator::INavigator& navigator, Logger logger)
    : m_Navigator(navigator), m_Logger(std::move(logger))
{
}

void SceneTransitionMonitoringService::Init()
{
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this, &SceneTransitionMonitoringService::OnProgress);
}

Json SceneTransitionMonitoringService::Describe(const ParamMap& params)
{
    Json json = Json::Object();
    for (const auto& key : params.Keys()) {
        const std::any& value = *params.FindAny(key);
        json[key] =
            AsJson<std::string, bool, int, std::int64_t, float, double>(value).value_or(Json(TypeName(value.type())));
    }
    return json;
}

void SceneTransitionMonitoringService::OnProgress(
    const Platform::Navigator::INavigateState& state, NavigateProgress progress)
{
    const auto now = static_cast<float>(Time::Now());
    if (progress == NavigateProgress::PreNavigating) {
        m_NavigationProgressTime[state.Name()] = {};
        Log(SceneTransitionMonitoringStartAction{state.Name(), Describe(state.Params()), now});
    }
    // Runs before the completion check below, so the completing stage is itself among the times
    // that the end action lists.
    if (const auto times = m_NavigationProgressTime.find(state.Name()); times != m_NavigationProgressTime.end())
        times->second[progress] = now;
    if (progress == NavigateProgress::NavigationLoaderCompleted) {
        const auto times = m_NavigationProgressTime.find(state.Name());
        if (times == m_NavigationProgressTime.end())
            throw KeyNotFoundException(Format("The navigation {0} completed without having started", state.Name()));
        SceneTransitionMonitoringEndAction action{state.Name(), Describe(state.Params()), now, {}};
        for (const auto& [stage, time] : times->second)
            action.DetailedInfo[EnumName(stage)] = time;
        // Erasing here makes a second completion without a new start throw above instead of
        // reporting old times.
        m_NavigationProgressTime.erase(times);
        Log(action);
    }
}

template <class Action>
void SceneTransitionMonitoringService::Log(const Action& action) const
{
    m_Logger.Information("Action: {0} \n Data: {1}", action.ActionName, Serialize(action));
}

} // namespace Kestrel::Template::Features::SceneTransitionMonitoring
