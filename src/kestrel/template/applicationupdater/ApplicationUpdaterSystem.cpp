/*
 * Joins the service's decision and the adapter's prompt into a participant of the automatic
 * display, and remembers that the prompt has been shown.
 */
#include "kestrel/template/applicationupdater/ApplicationUpdaterSystem.h"

#include "engine/device/AppInfo.h"

namespace Kestrel::Template::ApplicationUpdater {

ApplicationUpdaterSystem::ApplicationUpdaterSystem(IApplicationUpdaterService& service,
    IApplicationUpdaterAdapter& adapter, ILiveOpsAutomaticDisplaySystem& automaticDisplay)
    : m_Service(service), m_Adapter(adapter), m_AutomaticDisplay(automaticDisplay)
{
}

bool ApplicationUpdaterSystem::CanBeDisplayed(const std::string& displayPlace) const
{
    // The flag is tested first, so the config is no longer consulted after a prompt.
    return !m_IsAlreadyShowed && m_Service.CanDisplayInPlace(displayPlace, AppInfo::Version());
}

Task<LiveOpsAutomaticDisplayResult> ApplicationUpdaterSystem::Display(std::string)
{
    co_await m_Adapter.CheckForUpdate();
    // Set once the check has ended, whatever the player answered; an exception from the check
    // leaves it unset.
    m_IsAlreadyShowed = true;
    co_return LiveOpsAutomaticDisplayResult{LiveOpsId(), true, false};
}

} // namespace Kestrel::Template::ApplicationUpdater
