/*
 * Brings a `GameDriver` to a lobby that is ready for taps, and handles popups and sign-in from
 * there. `StartInLobby` starts the game afresh with stubbed leagues and perhaps a saved level,
 * while `GoToLobby` navigates within a running game; both end in `UntilLobbyReady`. The popup and
 * watching functions act inside the conditions they give to `Until`, so they look at the screen
 * again at each check.
 */
#include "support/LobbyPlay.h"

#include "engine/device/Preferences.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Testing {
namespace {

using namespace Features::Lobby;

/// Open from the first level, without a league.
struct OpenLeagues : Features::Leagues::ILeaguesService {
    using Participants = std::vector<Features::Leagues::LeaguesParticipantReadonlyData>;

    bool Available() const override { return true; }
    bool Started() const override { return false; }
    int MinLevel() const override { return 1; }
    Task<> Init() override { return {}; }
    void TryLoadOrStartNewLeague() override {}
    void TryLoadOrStartNewLeagueMidGame() override {}
    Participants GetParticipants() const override { return {}; }
    Features::Leagues::LeaguesParticipantsByScoreZone GetSortedAndZonedParticipants(std::int64_t) override
    {
        return {};
    }
    std::string GetLeagueType() const override { return {}; }
    std::optional<std::string> GetLeagueTypeWithShift(const std::string&, int, bool) const override { return {}; }
    std::int64_t GetLeagueNumber() const override { return 0; }
    bool IsOnline() override { return true; }
    int GetOnlinePlayersCount() override { return 1; }
    void ResetOnlinePlayersCountCache() override {}
    void DistributeAvatarsAndThemes(const std::vector<int>&, const std::vector<int>&) override {}
    std::optional<Features::Leagues::LeaguesFinishingRewards> GetFinishingRewards(
        const std::string&, int) const override
    {
        return {};
    }
    void RewardBotsWithPoints(const std::vector<std::int64_t>&) override {}
};

} // namespace

void StartInLobby(GameDriver& game, std::optional<int> level)
{
    // The hook set before is kept and called first, so a test's own preparation still runs and the
    // stub overrides its leagues.
    game.Options.Prepare = [earlier = game.Options.Prepare](Container& services) {
        if (earlier)
            earlier(services);
        // Repeated calls nest these hooks. The stub is bound under its own type too, so the check
        // keeps an outer hook from binding it again.
        if (!services.HasBinding<OpenLeagues>())
            services.Bind<Features::Leagues::ILeaguesService, OpenLeagues>().To<OpenLeagues>().AsOverride();
    };
    if (level) {
        // The store is open only while the game runs, and the level is read during start-up.
        if (!game.IsRunning())
            game.Launch();
        // This replaces the model's whole saved text, so any other progress in it is lost.
        Preferences::SetString("UserModel-UserProgressUserModel", Json::Object({{"Level", *level}}).Dump());
        Preferences::Save();
    }
    // A game launched only to write the level ends here as well. The new start then reads that
    // level and uses the new `Prepare`.
    if (game.IsRunning())
        game.Quit();
    game.Start();
    UntilLobbyReady(game);
}

void GoToLobby(GameDriver& game, EnterToLobbyReason reason)
{
    auto& navigator = game.Resolve<Kestrel::Platform::Navigator::INavigator>();
    // The lobby on screen at the call must not count as the arrival, so a different object is
    // waited for.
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
    // The lobby can be found while its first animation still runs, so that routine and a short
    // entrance are waited out too.
    game.Await(game.Resolve<Features::GameVisualRoutines::IGameVisualRoutinesService>().WaitConcreteRoutineFinished(
        LobbyConstants::InitialAnimationVisualRoutine));
    constexpr double EntranceSeconds = 0.6;
    game.Wait(EntranceSeconds);
}

void CloseDuePopups(GameDriver& game)
{
    using Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;
    game.Until([&] {
        // The phone's question about notifications comes over everything, and is answered first.
        if (game.CanTap("phoneDeny"))
            game.Tap("phoneDeny");
        if (game.CanTap("close"))
            game.Tap("close");
        // The challenge's week, which the lobby opens on its own screen, has a close of its own.
        else if (game.CanTap("dwcClose"))
            game.Tap("dwcClose");
        // Both must be quiet: a moment without popups is not the end while the automatic display
        // is still busy.
        return !game.Resolve<ILiveOpsAutomaticDisplaySystem>().IsDisplaying()
            && !game.Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
    });
}

void SignIntoFacebook(GameDriver& game)
{
    game.Tap("settings");
    SignIntoFacebookFromSettings(game);
}

void SignIntoFacebookFromSettings(GameDriver& game)
{
    game.Tap("connect");
    // The popup, and later the sheet, must be there before the tap meant for it.
    game.Until("connectPopup");
    game.Tap("FacebookSignIn");
    game.Until("signInSheet");
    game.Tap("signInAccount1");
}

bool SeenUntilTheLoadedLobby(GameDriver& game, std::string_view name)
{
    // The four watches below share this. Once the name is seen, the current watch ends and the
    // others end at their first check. So true can come before the lobby has loaded, and false
    // only after all four stages.
    bool seen = false;
    const auto watching = [&](const std::function<bool()>& until) {
        game.Until([&] {
            seen = seen || game.Sees(name);
            return seen || until();
        });
    };
    // The progress has to appear first, since its absence beforehand would end the next watch at
    // once.
    watching([&] { return game.Sees("reinitializationProgress"); });
    watching([&] { return !game.Sees("reinitializationProgress"); });
    watching([&] { return game.Sees("lobby"); });
    // The name is looked for before each close, so a popup that carries it is noticed before it is
    // tapped away.
    watching([&] {
        if (game.CanTap("close"))
            game.Tap("close");
        return !game.Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
    });
    return seen;
}

} // namespace Testing
