/*
 * Sets up the game view: the system that announces a prepared level, the signal for a level about
 * to load, and the navigation entry that leads to the game scene.
 */
#include "game/features/mahjonggameview/MahjongGameViewInitCommand.h"

#include "engine/core/SignalBus.h"
#include "game/features/mahjonggameview/IMahjongGameViewSystem.h"
#include "game/features/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/mahjonggameview/MahjongGameViewSignals.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MahjongGameView {
namespace {

class MahjongGameViewSystem final : public IMahjongGameViewSystem {
public:
    // Raises the event on every call; no flag holds back a second one, so the caller decides that
    // it comes once per level.
    void FinishLevelPreparation() override { LevelPrepared.Invoke(); }
};

} // namespace

void MahjongGameViewInitCommand::BindDependencies()
{
    Bind<IMahjongGameViewSystem>().To<MahjongGameViewSystem>();

    auto& signalBus = Resolve<SignalBus>();
    // The bus is shared and the signal may be declared there already; the check keeps it from
    // being declared twice.
    if (!signalBus.IsSignalDeclared<MahjongGameViewSignals::LevelPreLoading>())
        signalBus.DeclareSignal<MahjongGameViewSignals::LevelPreLoading>();
}

void MahjongGameViewInitCommand::InitNavigation(INavigator& navigator)
{
    using Kestrel::Platform::LoadType;
    // The part before the navigation loads silently, while the view arrived at loads behind the
    // custom loader.
    navigator.AddConfig({
        .Name = MahjongGameViewConstants::NavigationName,
        .SceneName = MahjongGameViewConstants::SceneName,
        .PreNavigationLoadType = LoadType::Silent,
        .NavigatedViewLoadType = LoadType::WithLoader,
        .CustomLoader = MahjongGameViewConstants::GameLoader,
    });
}

} // namespace Features::MahjongGameView
