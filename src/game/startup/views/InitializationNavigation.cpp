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

/// The screen that the first did not open is wanted only once the player leaves that one: it is prepared once the
/// start no longer hurries, its types told within the share of work made ahead of each frame of the first screen's
/// opening, as the board's entrance, and compiled on Qt's loading thread, where a second later it fell in the first
/// frames of a new player's play. Not a member: the first screen replaces this scene on the way.
Task<> PrepareLater(std::string scene)
{
    const std::weak_ptr<Detail::Lifetime> stage = Stage::Current().GetLifetime();
    co_await Wait::Until([] { return !Screen::Current().IsHurried(); });
    if (const auto lifetime = stage.lock(); lifetime && !lifetime->Ended)
        Stage::Current().PrepareTemplate(scene);
}

} // namespace

std::span<const std::string_view> TemplatesOnTheWayTo(std::string_view scene)
{
    // The purchases' loader, which the start-up commands make; then the board's loaders, its meadow and its tiles, or
    // the tutorials' hints over the lobby and the icons of a returning player's events.
    static constexpr std::string_view Board[] = {"Payments/PaymentLoader", "Loaders/GameLoader",
        "Loaders/GameLoaderBackground", "MahjongGameBackgrounds/Meadow", "Loaders/GameLoaderConfigsUpdate",
        "MahjongGame/Domino", "MahjongGame/Faces/Tile"};
    static constexpr std::string_view Lobby[] = {"Payments/PaymentLoader", "GameTutorial/Dim",
        "PaperCutApplications/Tutorial/ButtonHint", "GameTutorial/Hand", "TimeTask/Prefabs/TimeTaskIcon",
        "Offers/WelcomeDeal/Lobby", "Leagues/Garden/Bronze", "CoinsRush/Prefabs/CoinsRushIcon", "EndlessOffer/Icon",
        "TugMatch/Prefabs/TugMatchIcon", "AdsDailyProgress/Prefabs/MeowCinemaIcon", "ShareLink/ShareLinkLobbyIcon"};
    if (scene == Features::MahjongGameView::MahjongGameViewConstants::SceneName)
        return Board;
    if (scene == Features::Lobby::LobbyConstants::Navigation::SceneName)
        return Lobby;
    return {};
}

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
    // Each of these was compiled while the window's thread waited, one by one as the start came to it.
    for (const std::string_view key : TemplatesOnTheWayTo(first))
        Stage::Current().PrepareTemplate(std::string(key));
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
