/*
 * Connects the update prompt's parts and registers the system for automatic display. The settings
 * are loaded first, because the dialog built from them is what the local update manager shows. The
 * Android adapter talks to that manager, so a check passes through it to the dialog.
 */
#include "kestrel/template/applicationupdater/ApplicationUpdaterInitCommand.h"

#include "engine/core/Resources.h"
#include "hosted/appupdate/LocalAppUpdateManager.h"
#include "kestrel/template/applicationupdater/ApplicationUpdaterSystem.h"

namespace Kestrel::Template::ApplicationUpdater {

using namespace Hosted::AppUpdate;

void ApplicationUpdaterInitCommand::BindDependencies()
{
    using Settings = ApplicationUpdaterSettings;
    const auto settings = Resources::Load<Settings>(Settings::SettingsResourcesPath);
    // Stops before anything is bound, so a missing resource is reported here and not as an empty
    // dialog later.
    if (!settings)
        throw Exception(Format(
            "Can't find ApplicationUpdaterSettings object at path = {0}.asset", Settings::SettingsResourcesPath));

    // A desktop has no store to show its own update screen, so the stand-in shows the dialog.
    auto& dialog = Create<ApplicationUpdaterAdapterDefault>(*settings);
    // The lambda holds the dialog by reference, so the dialog must live as long as the manager.
    Bind<IAppUpdateManager>().FromInstance(
        MakeShared<LocalAppUpdateManager>([&dialog] { return dialog.CheckForUpdate(); }));
    Bind<IApplicationUpdaterAdapter>().To<ApplicationUpdaterAdapterAndroid>();
    Bind<IApplicationUpdaterService>().To<ApplicationUpdaterService>();
    Bind<IApplicationUpdaterSystem>().To<ApplicationUpdaterSystem>();
}

Task<> ApplicationUpdaterInitCommand::InitSystems()
{
    Resolve<IApplicationUpdaterSystem>().Init();
    return {};
}

} // namespace Kestrel::Template::ApplicationUpdater
