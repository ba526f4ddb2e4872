/*
 * Passes the configuration service's update event on to the registered listeners, one by one.
 * Nothing arrives before Init has subscribed.
 */
#include "kestrel/template/liveops/configsautoupdate/LiveOpsConfigsAutoUpdateService.h"

#include "engine/core/AddOnce.h"

namespace Kestrel::Template::Features::LiveOps::ConfigsAutoUpdate {

void LiveOpsConfigsAutoUpdateService::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &LiveOpsConfigsAutoUpdateService::UpdateListeners);
}

void LiveOpsConfigsAutoUpdateService::AddListener(ILiveOpsConfigsAutoUpdateListener& listener)
{
    AddOnce(m_Listeners, listener);
}

void LiveOpsConfigsAutoUpdateService::UpdateListeners()
{
    m_Logger.Information("Configs will be updated, listeners count = {0}", m_Listeners.size());
    // Walks a copy, so a listener may add another during its call; the new one is first told at
    // the next update.
    for (ILiveOpsConfigsAutoUpdateListener* listener : std::vector(m_Listeners)) {
        // Caught per listener, so that one failure doesn't keep the update from the rest.
        try {
            listener->ConfigsUpdated();
        } catch (const std::exception& error) {
            m_Logger.Warning(
                "Exception while updating config, message = {0}, stack = {1}", error.what(), Describe(error));
        }
    }
}

} // namespace Kestrel::Template::Features::LiveOps::ConfigsAutoUpdate
