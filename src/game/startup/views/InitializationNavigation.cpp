#include "game/startup/views/InitializationNavigation.h"

#include "engine/core/Errors.h"
#include "engine/core/Wait.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"

#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/shell/lobby/LobbyConstants.h"
#include "game/startup/TestLobbyInitCommand.h"
#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"

namespace Game::Initialization {

using Kestrel::Platform::Navigator::INavigator;

namespace {

/// Which screen the last start opened, so that the next one compiles that one first: a player opens on the same
/// screen start after start, until the leagues come or the lives run out.
std::filesystem::path FirstScreenFile()
{
    return DataFolder::Cache() / "first-screen";
}

std::string LastFirstScreen()
{
    const std::string board = Features::MahjongGameView::MahjongGameViewConstants::SceneName;
    const auto last = Files::Read(FirstScreenFile());
    return last && *last == Features::Lobby::LobbyConstants::Navigation::SceneName ? *last : board;
}

void RememberFirstScreen(const std::string& scene)
{
    if (Files::Read(FirstScreenFile()) == scene)
        return;
    try {
        Files::WriteWithoutWaiting(FirstScreenFile(), scene);
    } catch (const IOException&) {
        // The next start compiles the board first, as a new player's does.
    }
}

/// The screen that the first did not open is wanted only once the player leaves that one: it compiles on Qt's
/// loading thread once the first screen has settled. Not a member: the first screen replaces this scene on the way.
Task<> PrepareLater(std::string scene)
{
    const std::weak_ptr<Detail::Lifetime> stage = Stage::Current().GetLifetime();
    co_await Screen::Settled();
    if (const auto lifetime = stage.lock(); lifetime && !lifetime->Ended)
        Stage::Current().PrepareTemplate(scene);
}

} // namespace

REGISTER_QML_TYPE(GameInitializationNavigation)
REGISTER_QML_TYPE(TestLobbyInitializationNavigation)

void GameInitializationNavigation::Navigate(INavigator& navigator)
{
    using namespace Features::Lobby;
    emit beforeNavigation();

    Container& services = Object().GetContainer();
    const bool canPlay = services.Resolve<Features::Lives::ILivesService>().CanStartLevel();
    if (services.Resolve<Features::Leagues::ILeaguesService>().Available() || !canPlay) {
        RememberFirstScreen(LobbyConstants::Navigation::SceneName);
        navigator.Navigate(LobbyConstants::Navigation::Name,
            {{LobbyConstants::EnterToLobbyReasonParam, EnterToLobbyReason::Preloader}});
        return;
    }

    RememberFirstScreen(Features::MahjongGameView::MahjongGameViewConstants::SceneName);
    // The lobby, which would do this, is skipped.
    services.Resolve<Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationService>().Activate();
    navigator.Navigate(Features::MahjongGameView::MahjongGameViewConstants::NavigationName);
}

void GameInitializationNavigation::PrepareScreens()
{
    const std::string first = LastFirstScreen();
    const std::string lobby = Features::Lobby::LobbyConstants::Navigation::SceneName;
    Stage::Current().PrepareTemplate(first);
    PrepareLater(first == lobby ? Features::MahjongGameView::MahjongGameViewConstants::SceneName : lobby);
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
