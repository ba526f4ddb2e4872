/*
 * Sets up the platform services that belong to no feature, in small commands meant to run one
 * after another. `Install` comes before all of them; the commands then bind contracts in the
 * container or resolve what is already there, which is why their order matters. Only the backend
 * check has something to await; the others do their work at once and return an empty task.
 */
#include "game/startup/PlatformCommands.h"

#include "engine/scene/Screen.h"
#include "engine/scene/tweens/Tween.h"
#include "game/startup/Pipelines.h"
#include "hosted/backend/BackendApp.h"
#include "kestrel/platform/nativepopup/NativePopupSystem.h"
#include "kestrel/platform/navigator/NavigatorSystem.h"
#include "kestrel/platform/popupmanager/PopupManager.h"
#include "kestrel/platform/spotsystem/SpotSystem.h"

namespace Game::Initialization {

using namespace Kestrel::Platform::NativePopup;
using namespace Kestrel::Platform::Navigator;
using namespace Kestrel::Platform::PopupManager;
using namespace Kestrel::Platform::SpotSystem;

void GameInstaller::Install(Container& container)
{
    // `PopupManagerInitCommand` resolves this contract without binding it, so the binding has to
    // exist before the pipeline starts.
    container.Bind<IPopupManager>().To<PopupManager>();
}

Task<> ApplicationsSettingsInitCommand::ExecuteInternal()
{
    Screen::Current().SetTargetFrameRate(60);
    return {};
}

Task<> SignalsInitCommand::ExecuteInternal()
{
    Bind<SignalBus>().ToSelf();
    // Made before anything that uses it, so that it is the last to go.
    Resolve<SignalBus>();
    return {};
}

Task<> TweeningInitCommand::ExecuteInternal()
{
    Tweens::Init();
    return {};
}

Task<> NavigatorInitCommand::ExecuteInternal()
{
    Bind<INavigator>().To<NavigatorSystem>(NavigationConfig{.Name = "Preloader", .SceneName = "Preloader"});
    return {};
}

Task<> PopupManagerInitCommand::ExecuteInternal()
{
    auto& popups = Resolve<IPopupManager>();
    popups.AddLayer(PopupLayers::Game, 100);
    popups.AddLayer(PopupLayers::System, 1000);
    return {};
}

Task<> NativePopupInitCommand::ExecuteInternal()
{
    // No adapter is bound: the desktop has no dialog of its own, so every request is shown in the game.
    BindLogger<NativePopupSystem>("NativePopup");
    Bind<INativePopupSystem>().To<NativePopupSystem>();
    return {};
}

Task<> FirebaseAppInitCommand::ExecuteInternal()
{
    using namespace Hosted::Backend;
    const DependencyStatus status = co_await BackendApp::Current().CheckAndFixDependencies();
    if (status != DependencyStatus::Available)
        LoggerCreator::ForChannel("Initialization").Error("Could not resolve all Firebase dependencies: {0}", status);
}

Task<> SpotSystemInitCommand::ExecuteInternal()
{
    BindLogger<SpotSystem>("SpotSystem");
    Bind<ISpotSystem>().To<SpotSystem>();
    // Must follow the binding above, as it resolves the contract. Calling `Init` here has the
    // system ready before the feature pipelines, which come right after this command in the main
    // order.
    Resolve<ISpotSystem>().Init();
    return {};
}

} // namespace Game::Initialization
