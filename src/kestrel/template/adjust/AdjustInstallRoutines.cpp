/*
 * Puts the install id, the user id and the push token into the Adjust tracker around the start of
 * the SDK. Bind commands register the routines and the parameter modifier in the container, and
 * two run commands later resolve the routines by interface and execute them, so a routine that is
 * not bound by then does not run. The routines keep no id of their own and read it afresh on each
 * run.
 */
#include "kestrel/template/adjust/AdjustInstallRoutines.h"

namespace Kestrel::Template::Features::Adjust {

using namespace Platform::Adjust;

void AdjustClientIdPreInstallRoutine::Execute()
{
    m_Tracker.AddSessionCallbackParameter(AdjustTrackerConstants::ClientInstallIdParameter, m_Install.GetInstallId());
}

void AdjustUserIdPreInstallRoutine::Execute()
{
    m_Tracker.AddSessionCallbackParameter(AdjustTrackerConstants::AdjustUserIdParameter, m_User.UserId());
}

void AdjustPushTokenPostInstallRoutine::ExecuteRoutine()
{
    // The callback holds this, so the routine has to live as long as the notifier may call it.
    m_Notifier.NotifyOnTokenReceive([this](const std::string& token) { m_Tracker.SetPushToken(token); });
}

std::optional<AdjustTrackerParams> AdjustTrackerClientIdParametersModifier::ModifyParams(
    std::optional<AdjustTrackerParams> params)
{
    // An event sent without parameters gets an empty set first. Entries already there stay, and
    // only a value under the same key is replaced.
    if (!params)
        params.emplace();
    if (!params->CallbackParameters)
        params->CallbackParameters.emplace();
    (*params->CallbackParameters)[AdjustTrackerConstants::ClientInstallIdParameter] = m_Install.GetInstallId();
    return params;
}

Task<> AdjustBindPreInstallRoutinesInitCommand::ExecuteInternal()
{
    Bind<IAdjustPreInstallRoutine>().To<AdjustClientIdPreInstallRoutine>();
    Bind<IAdjustPreInstallRoutine>().To<AdjustUserIdPreInstallRoutine>();
    return {};
}

Task<> AdjustBindPostInstallRoutinesInitCommand::ExecuteInternal()
{
    Bind<IAdjustPostInstallRoutine>().To<AdjustPushTokenPostInstallRoutine>();
    return {};
}

Task<> AdjustTrackerParamsModifierInitCommand::ExecuteInternal()
{
    Bind<IAdjustTrackerParametersModifier>().To<AdjustTrackerClientIdParametersModifier>();
    return {};
}

Task<> AdjustPreInstallRoutinesInitCommand::ExecuteInternal()
{
    for (IAdjustPreInstallRoutine* routine : GetContainer().ResolveAll<IAdjustPreInstallRoutine>())
        routine->ExecuteRoutine();
    return {};
}

Task<> AdjustPostInstallRoutinesInitCommand::ExecuteInternal()
{
    for (IAdjustPostInstallRoutine* routine : GetContainer().ResolveAll<IAdjustPostInstallRoutine>())
        routine->ExecuteRoutine();
    return {};
}

} // namespace Kestrel::Template::Features::Adjust
