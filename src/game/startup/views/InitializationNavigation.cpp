#include "game/startup/views/InitializationNavigation.h"

#include "engine/scene/Stage.h"

#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/shell/lobby/LobbyConstants.h"
#include "game/startup/TestLobbyInitCommand.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"

namespace Game::Initialization {

using Kestrel::Platform::Navigator::INavigator;

REGISTER_QML_TYPE(GameInitializationNavigation)
REGISTER_QML_TYPE(TestLobbyInitializationNavigation)

void GameInitializationNavigation::Navigate(INavigator& navigator)
{
    using namespace Features::Lobby;
    emit beforeNavigation();

    Container& services = Object().GetContainer();
    const bool canPlay = services.Resolve<Features::Lives::ILivesService>().CanStartLevel();
    if (services.Resolve<Features::Leagues::ILeaguesService>().Available() || !canPlay) {
        navigator.Navigate(LobbyConstants::Navigation::Name,
            {{LobbyConstants::EnterToLobbyReasonParam, EnterToLobbyReason::Preloader}});
        return;
    }

    // The lobby, which would do this, is skipped.
    services.Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
    navigator.Navigate(Features::MahjongGameView::MahjongGameViewConstants::NavigationName);
}

void GameInitializationNavigation::PrepareScreens()
{
    Stage::Current().PrepareTemplate(Features::Lobby::LobbyConstants::Navigation::SceneName);
    Stage::Current().PrepareTemplate(Features::MahjongGameView::MahjongGameViewConstants::SceneName);
}

bool GameInitializationNavigation::NavigateAfterFailure(INavigator& navigator)
{
    using namespace Features::Lobby;
    if (navigator.CurrentState()->Name() == LobbyConstants::Navigation::Name)
        return false;
    Kestrel::Platform::Navigator::NavigateWhenFree(&navigator, LobbyConstants::Navigation::Name,
        {{LobbyConstants::EnterToLobbyReasonParam, EnterToLobbyReason::Preloader}});
    return true;
}

void TestLobbyInitializationNavigation::Navigate(INavigator& navigator)
{
    navigator.Navigate(TestLobbyInitCommand::ScreenName);
}

} // namespace Game::Initialization
