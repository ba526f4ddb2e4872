#include "game/features/boostereightcell/EmptyBoosterEightCellService.h"
#include "game/features/boostermagnet/EmptyBoosterMagnetSystem.h"
#include "game/features/leagues/ILeaguesService.h"
#include "game/features/lives/ILivesService.h"
#include "game/startup/Pipelines.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"

namespace Game::Initialization {

namespace LiveOps = Kestrel::Template::Features::LiveOps;

void AddPendingScreens(Kestrel::Platform::Navigator::INavigator& navigator)
{
    navigator.AddConfig({.Name = "GameView", .SceneName = "Pending"});
    navigator.AddConfig({.Name = "GameLobby", .SceneName = "Pending"});
}

void BindPendingFeatures(Container& container)
{
    // One line a contract, such as `container.Bind<ILeaguesService>().To<EmptyLeaguesService>()`.
    // A feature removes its line when its command joins a pipeline.
    container.Bind<Features::BoosterEightCell::IBoosterEightCellService>()
        .To<Features::BoosterEightCell::EmptyBoosterEightCellService>();
    container.Bind<Features::BoosterMagnet::IBoosterMagnetSystem>()
        .To<Features::BoosterMagnet::EmptyBoosterMagnetSystem>();
    container.Bind<Features::Lives::ILivesService>().To<Features::Lives::EmptyLivesService>();
    container.Bind<Features::Leagues::ILeaguesService>().To<Features::Leagues::EmptyLeaguesService>();
    container.Bind<LiveOps::Activation::ILiveOpsActivationService>()
        .To<LiveOps::Activation::EmptyLiveOpsActivationService>();
}

} // namespace Game::Initialization
