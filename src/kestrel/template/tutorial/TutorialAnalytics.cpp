/*
 * Subscribes to the service's two stage events and sends each one on as an analytics event with
 * the same four values.
 */
#include "kestrel/template/tutorial/TutorialAnalytics.h"

namespace Kestrel::Template::Features::Tutorial {

void TutorialAnalytics::Init()
{
    // The events belong to a separate interface; a service that does not implement it goes
    // unreported without an error.
    if (auto* tracker = dynamic_cast<ITutorialServiceTrackerEvents*>(&m_Service)) {
        Report(tracker->TrackTutorialStageStartedEvent, TutorialAnalyticsModel::StartedEventName);
        Report(tracker->TrackTutorialStageFinishedEvent, TutorialAnalyticsModel::FinishedEventName);
    }
}

void TutorialAnalytics::Report(ITutorialServiceTrackerEvents::TutorialTrackerDelegate& step, std::string_view eventName)
{
    // The lambda keeps only a view of the name, so pass text that outlives the subscription, as
    // the model's constants do.
    step.Subscribe(this,
        [this, eventName](
            const std::string& levelId, const std::string& stageId, int index, const std::string& routeId) {
            m_Analytics.Send(eventName, TutorialAnalyticsModel{levelId, stageId, index, routeId});
        });
}

} // namespace Kestrel::Template::Features::Tutorial
