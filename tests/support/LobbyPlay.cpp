#include "support/LobbyPlay.h"

#include "engine/device/Preferences.h"
#include "game/features/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/leagues/ILeaguesService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Testing {
namespace {

using namespace Features::Lobby;

struct OpenLeagues : Features::Leagues::ILeaguesService {
    bool Available() const override { return true; }
    int MinLevel() const override { return 1; }
};

} // namespace

void StartInLobby(GameDriver& game, std::optional<int> level)
{
    game.Options.Prepare = [earlier = game.Options.Prepare](Container& services) {
        if (earlier)
            earlier(services);
        if (!services.HasBinding<OpenLeagues>())
            services.Bind<Features::Leagues::ILeaguesService, OpenLeagues>().To<OpenLeagues>().AsOverride();
    };
    if (level) {
        // The store is open only while the game runs, and the level is read during start-up.
        if (!game.IsRunning())
            game.Launch();
        Preferences::SetString("UserModel-UserProgressUserModel", Json::Object({{"Level", *level}}).Dump());
        Preferences::Save();
    }
    if (game.IsRunning())
        game.Quit();
    game.Start();
    UntilLobbyReady(game);
}

void GoToLobby(GameDriver& game, EnterToLobbyReason reason)
{
    auto& navigator = game.Resolve<Kestrel::Platform::Navigator::INavigator>();
    const SceneObject before = game.Find("lobby");
    // A request is dropped while another navigation runs.
    const auto hasArrived = [&] {
        if (const SceneObject lobby = game.Find("lobby"); lobby && lobby != before)
            return true;
        navigator.Navigate(LobbyConstants::Navigation::Name, {{LobbyConstants::EnterToLobbyReasonParam, reason}});
        return false;
    };
    game.Until(hasArrived, StageDriver::Patience, "the lobby");
    UntilLobbyReady(game);
}

void UntilLobbyReady(GameDriver& game)
{
    game.Until("lobby");
    game.Await(game.Resolve<Features::GameVisualRoutines::IGameVisualRoutinesService>().WaitConcreteRoutineFinished(
        LobbyConstants::InitialAnimationVisualRoutine));
    constexpr double EntranceSeconds = 0.6;
    game.Wait(EntranceSeconds);
}

void CloseDuePopups(GameDriver& game)
{
    using Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;
    game.Until([&] {
        if (game.CanTap("close"))
            game.Tap("close");
        return !game.Resolve<ILiveOpsAutomaticDisplaySystem>().IsDisplaying()
            && !game.Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
    });
}

} // namespace Testing
