#include "Player.h"

#include "Deletion.h"
#include "engine/device/AppState.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Stage.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressTimer.h"
#include "game/features/events/adsdailyprogress/IAdsDailyProgressService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeConstants.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/deleteuser/IDeleteUserService.h"
#include "kestrel/template/payments/useranalytics/IPaymentUserAnalyticsService.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "support/Balances.h"
#include "support/BoardPlay.h"
#include "support/BoardSolver.h"

#include <QQuickItem>
#include <limits>

namespace Testing {
namespace {

using Features::MahjongGame::IMahjongService;
using Kind = Controls::Kind;

/// After this long without a change the player tries everything in turn, and after a minute of that gives up.
constexpr double QuietSeconds = 10;
constexpr double StandstillSeconds = QuietSeconds + 60;
/// Taps of a screen's own back control in a row that may leave the player on it, as when a confirmation is declined.
constexpr int TrappedBackTaps = 50;

constexpr std::size_t SolverWidth = 64;
constexpr int HighestFirstLevel = 110;

/// The buttons that lead back to the board.
constexpr std::array<std::string_view, 6> OnwardButtons{"nextLevel", "play", "playOn", "revive", "restart", "close"};

/// These are always at hand, and lead to places that would otherwise get most of the taps.
constexpr std::array<std::string_view, 3> Detours{"settings", "coins", "sampleBanner"};

struct Trouble {
    const char* Cause;
    const char* Remedy;
};

constexpr Trouble Troubles[] = {
    {"online off", "online on"},
    {"online off", "online on"},
    {"online off", "online on"},
    {"fault store NoServices", "fault store None"},
    {"fault store Unavailable", "fault store None"},
    {"fault store Stall", "fault store None"},
    {"fault store Decline", "fault store None"},
    {"fault store Defer", "fault store None"},
    {"fault store Throw", "fault store None"},
    {"fault ads Load", "fault ads None"},
    {"fault ads Show", "fault ads None"},
    {"fault config Error", "fault config None"},
    {"fault config Throttled", "fault config None"},
    {"fault time Refuse", "fault time None"},
    {"fault time Stall", "fault time None"},
    {"fault content ServerError", "fault content None"},
    {"fault content Stall", "fault content None"},
    {"fault signin SlowInit", "fault signin None"},
    {"fault signin FailInit", "fault signin None"},
    {"fault signin GraphError", "fault signin None"},
    {"fault signin GraphTimeout", "fault signin None"},
    {"fault signin ForgetToken", "fault signin None"},
    {"fault signin NoUserId", "fault signin None"},
    {"fault consent Stall", "fault consent None"},
    {"fault consent UpdateError", "fault consent None"},
    {"fault consent FormError", "fault consent None"},
    {"fault attribution SessionRetry", "fault attribution None"},
    {"fault attribution IdsStall", "fault attribution None"},
    {"fault database Error", "fault database None"},
    {"fault database Stall", "fault database None"},
    {"cloud-fault database Refuse", "cloud-fault database None"},
    {"cloud-fault database Stall", "cloud-fault database None"},
    {"cloud-fault database ServerError", "cloud-fault database None"},
    {"cloud-fault delete-f refuse", "cloud-fault delete-f none"},
    {"cloud-fault server Refuse", "cloud-fault server None"},
    {"cloud-fault server Stall", "cloud-fault server None"},
    {"cloud-fault server ServerError", "cloud-fault server None"},
    // The server answers the next save with a reload of the player's state, or a move into another device's.
    {"cloud-flag STATE F true", "cloud-flag STATE F clear"},
    {"cloud-flag STATE M OTHER", "cloud-flag STATE M clear"},
};

/// The cloud's actions draw from chance of their own, so that they leave the rest of a seed's story as it was.
constexpr int CloudSeed = 0x5a5e;

/// How long the backend takes a sign-in token of the player-state server's.
constexpr int TokenLifetimeSeconds = 60;
constexpr std::array JumpSeconds{5, 61, 310, 620, 1900, 4 * 3600, 25 * 3600, 8 * 86400};
constexpr std::array WindowSizes{"540 960", "540 960", "450 1000", "750 1000", "1280 720"};

} // namespace

std::string PlayersState(const GameDriver& game)
{
    const auto* service = game.Services().TryResolve<Kestrel::Template::UserState::IUserStateService>();
    return service ? service->GetGameStateIdFromServer() : "";
}

bool IsLoadingState(const GameDriver& game)
{
    const auto* service =
        game.IsRunning() ? game.Services().TryResolve<Kestrel::Template::UserState::IUserStateService>() : nullptr;
    return service && service->UserStateLoadProgress() != nullptr;
}

Player::Player(GameDriver& game, Script& script, int seed, bool restarts)
    : m_Game(game), m_Script(script), m_Chance(seed), m_CloudChance(seed ^ CloudSeed), m_Restarts(restarts)
{
}

void Player::Arrive()
{
    m_Pays = OneIn(2);
    m_Script.Run(Format("cloud-other-device {0} 4 {1} {2}", OtherDeviceState, OtherDeviceLevel, OtherDeviceCoins));
    if (!OneIn(3))
        m_Script.Run(Format("level {0}", m_Chance.Next(2, OneIn(2) ? 30 : HighestFirstLevel)));
}

void Player::Recover()
{
    for (const char* remedy : {"online on", "fault store None", "fault config None", "fault signin None",
             "fault consent None", "fault attribution None", "fault database None", "cloud-fault database None",
             "cloud-fault server None", "cloud-fault delete-f none"})
        m_Script.Run(remedy);
}

void Player::Act()
{
    m_HasOutlivedTokens = false;
    FollowLevel();
    FollowLoads();
    if (AppState::Current().IsQuitting())
        return Restart();

    const Controls controls;
    WatchForStandstill(controls);
    if (const auto no = KeepsTheAccount ? RefusalOfDeletion(m_Game, controls) : std::nullopt) {
        Tap(*no);
        return Pause(0.1, 0.6);
    }
    if (Time::Now() - m_LastChangeAt > QuietSeconds)
        return Probe(controls);

    if (--m_ActionsLeftInMood < 0)
        ChangeMood();
    // A sign-in that may load another state, now and then, and more often while the settings are open.
    if ((m_CloudChance.Next(m_Game.Sees("settingsPopup") ? 5 : 150) == 0 && TryCloudAction(controls)) || TryMishap())
        return;
    if (m_Mood == Mood::Careful)
        PlayWell(controls);
    else
        PlayAtRandom(controls);
    if (OneIn(150))
        m_Script.Run("checkboard");
}

void Player::FollowLoads()
{
    using Kestrel::Platform::Synchronization::ISynchronizationService;
    auto* sync = m_Game.IsRunning() && m_Game.StartCount() != m_FollowedStart
        ? m_Game.Services().TryResolve<ISynchronizationService>()
        : nullptr;
    if (!sync)
        return;
    m_FollowedStart = m_Game.StartCount();
    m_LoadListener = std::make_unique<Owner>();
    sync->StateWillBeLoaded.Subscribe(m_LoadListener.get(), [this](const std::string&) { ++m_LoadsBegun; });
    // The cloud's operations run one at a time, and while the database stalls each ends only by its time-out, 30 s
    // apiece, with the sign-in's loader over the game: each that ends is the game going on.
    sync->StateSaved.Subscribe(m_LoadListener.get(), [this](const auto&) { m_HasCloudMoved = true; });
    sync->StateLoaded.Subscribe(m_LoadListener.get(), [this](const auto&) { m_HasCloudMoved = true; });
}

void Player::FollowLevel()
{
    const auto* progress =
        m_Game.IsRunning() ? m_Game.Services().TryResolve<Features::UserProgress::IUserProgressService>() : nullptr;
    if (!progress)
        return;
    const int level = progress->GetLevel();
    if (m_FirstLevel == 0)
        m_FirstLevel = level;
    m_LevelsWon += m_LastLevel > 0 && level == m_LastLevel + 1 ? 1 : 0;
    m_LastLevel = level;
    m_HighestLevel = std::max(m_HighestLevel, level);
}

std::string Player::DescribeLevels() const
{
    return Format("levels: started at {0}, reached {1} at the highest, {2} won, now at {3}", m_FirstLevel,
        m_HighestLevel, m_LevelsWon, m_LastLevel);
}

void Player::ChangeMood()
{
    m_Mood = AnyOf(std::array{Mood::Careful, Mood::Curious, Mood::Frantic});
    m_ActionsLeftInMood = m_Chance.Next(10, m_Mood == Mood::Careful ? 300 : 150);
}

std::string Player::DescribeTutorial() const
{
    using Kestrel::Template::Features::Tutorial::ITutorialSystem;
    const auto* tutorials = m_Game.IsRunning() ? m_Game.Services().TryResolve<ITutorialSystem>() : nullptr;
    if (!tutorials || !tutorials->HasTutorial())
        return "";
    const auto stage = tutorials->GetCurrentStage();
    return Format("; tutorial {0} at the stage {1}", tutorials->GetCurrentLevel()->Id(), stage ? stage->Id() : "none");
}

void Player::WatchForStandstill(const Controls& controls)
{
    // Frame time starts again with the game.
    const std::size_t fingerprint = controls.Fingerprint();
    if (std::exchange(m_Fingerprint, fingerprint) != fingerprint || Time::Now() < m_LastChangeAt
        || std::exchange(m_HasCloudMoved, false))
        m_LastChangeAt = Time::Now();
    if (Time::Now() - m_LastChangeAt > StandstillSeconds)
        throw DriveException("For a minute no tap has done anything; " + controls.Describe() + DescribeTutorial());
}

bool Player::TryMishap()
{
    // On average once in so many actions.
    if (OneIn(250))
        JumpClock();
    else if (OneIn(200))
        LeaveAndReturn();
    else if (OneIn(m_Remedy.empty() ? 300 : 200))
        m_Remedy.empty() ? CauseTrouble() : EndTrouble();
    else if (OneIn(1500) && m_Restarts)
        Restart();
    else if (OneIn(400))
        Idle(5, 50);
    else if (OneIn(2000))
        Resize();
    else
        return false;
    return true;
}

void Player::PlayWell(const Controls& controls)
{
    if (IsAtBoard(controls)) {
        if (!TapBestTile() && !TapAny(controls.Reachable(Kind::Tile)))
            TapAt(AnyPlace());
        return Pause(0, 0.15);
    }

    auto buttons = controls.Reachable(Kind::Button);
    const auto onward =
        std::ranges::find_first_of(buttons, OnwardButtons, {}, [](const auto& button) { return button.Object.Name(); });
    if (onward != buttons.end() && !OneIn(4))
        Tap(*onward);
    else if (OneIn(3) || !(TapAny(buttons) || TapAny(controls.Reachable(Kind::Tile))))
        TapAt(AnyPlace());
    Pause(0.1, 0.6);
}

void Player::PlayAtRandom(const Controls& controls)
{
    if (OneIn(40))
        OneIn(3) ? PressBack() : Drag();
    else if (OneIn(6)
        || !((OneIn(2) && TapAny(controls.Reachable(Kind::Tile))) || TapAny(controls.Reachable(Kind::Button))))
        TapAt(AnyPlace());

    if (m_Mood == Mood::Frantic)
        Pause(0, OneIn(4) ? 0.2 : 0);
    else
        Pause(0, OneIn(50) ? 3 : 0.4);
}

void Player::Probe(const Controls& controls)
{
    // A dead board counts even though its menus open; but a board whose free tiles are all wider than the room left
    // in the hand is a dead end of the rules, out of which only a booster or the exit leads.
    auto choices = controls.Reachable(Kind::Tile);
    if (!IsAtBoard(controls) || !HandTakesAFreeTile())
        std::ranges::copy(controls.Reachable(Kind::Button), std::back_inserter(choices));

    if (const std::size_t turn = m_ProbeCount++ % (choices.size() + 1); turn < choices.size())
        Tap(choices[turn]);
    else
        OneIn(2) ? TapAt(AnyPlace()) : Drag();
    Pause(0.2, 0.5);
}

bool Player::IsAtBoard(const Controls& controls) const
{
    return std::ranges::any_of(
        controls.Reachable(Kind::Button), [](const auto& button) { return button.Object.Name() == "exitLevel"; });
}

bool Player::HandTakesAFreeTile()
{
    auto& rules = m_Game.Resolve<IMahjongService>();
    const auto& hand = rules.MahjongHand();
    return std::ranges::any_of(rules.Dominoes(),
        [&](const auto& tile) { return tile->Unlocked && !tile->BoxTileExtension && hand.CanCollect(*tile); });
}

bool Player::TapBestTile()
{
    auto& rules = m_Game.Resolve<IMahjongService>();
    if (!m_Plan.empty() && m_Plan.front()->Collected) {
        std::erase(m_PlannedBoard, m_Plan.front());
        m_Plan.erase(m_Plan.begin());
    }
    if (m_PlannedBoard != rules.Dominoes()) {
        m_PlannedBoard = rules.Dominoes();
        m_Plan = SolveBoard(rules, SolverWidth).Picks;
    }

    const auto button = m_Plan.empty() ? nullptr : BoardView()->FindButton(m_Plan.front());
    if (!button)
        return false;
    // Told before the tap: its frames may take the board, and the button with it, away.
    TapAt(button->Object().WorldPosition());
    return true;
}

bool Player::TapAny(const std::vector<Controls::Control>& controls)
{
    if (controls.empty())
        return false;
    const Controls::Control choice = AnyOf(controls);
    const std::string name = choice.Object.Name();
    // A failed sign-in is logged as the error it is, so the player asks for one only in trouble.
    if ((name == "storeConfirm" && !m_Pays) || (name == "signInFail" && !m_HasHadTrouble)
        || (std::ranges::count(Detours, name) > 0 && !OneIn(5)))
        return false;
    // Most advertisements get watched to their reward.
    if (name == "closeAd" && !OneIn(3))
        Idle(3, 7);
    else
        Tap(choice);
    return true;
}

void Player::Tap(const Controls::Control& control)
{
    // However it was chosen, a sign-in that the player makes fail logs the error it is.
    if (control.Object.Name() == "signInFail")
        m_HasHadTrouble = true;
    if (control.Is == Kind::Button)
        m_Script.Note(control.Object.Path());
    WatchTheWayOut(control);
    TapAt(control.Area.center());
}

void Player::WatchTheWayOut(const Controls::Control& control)
{
    // Other taps may keep doing something on a screen that its back control no longer leaves, so that no standstill
    // shows it: count the taps of that control, right under the screen's root, until another screen comes up.
    const std::string path = control.Object.Path();
    if (control.Object.Name() != "close" || std::ranges::count(path, '/') != 1)
        return;
    const int shown = m_Script.Reached().ScreensShown();
    m_BackTapsOnScreen = shown == m_ScreensAtBackTap ? m_BackTapsOnScreen + 1 : 1;
    m_ScreensAtBackTap = shown;
    if (m_BackTapsOnScreen > TrappedBackTaps)
        throw DriveException(Format("{0} taps of {1} have not left its screen", TrappedBackTaps, path));
}

void Player::NoteFailingSignIn(QPointF press, QPointF release)
{
    if (m_HasHadTrouble || !m_Game.Sees("signInFail"))
        return;
    const Controls controls;
    const auto isFailingSignIn = [&](QPointF place) {
        const auto found = controls.At(place);
        return found && found->Object.Name() == "signInFail";
    };
    m_HasHadTrouble = isFailingSignIn(press) && isFailingSignIn(release);
}

void Player::TapAt(QPointF place)
{
    NoteFailingSignIn(place, place);
    ++m_Totals.Taps;
    m_Script.Run(Format("tap {0} {1}", qRound(place.x()), qRound(place.y())));
}

void Player::Drag()
{
    ++m_Totals.Drags;
    const QPoint from = AnyPlace().toPoint();
    const QPoint to = AnyPlace().toPoint();
    NoteFailingSignIn(from, to);
    m_Script.Run(Format("drag {0} {1} {2} {3}", from.x(), from.y(), to.x(), to.y()));
}

void Player::PressBack()
{
    ++m_Totals.BackKeys;
    m_Script.Run("key Escape");
}

void Player::Pause(double shortest, double longest)
{
    if (longest > 0)
        m_Script.Run(Format("wait {0:0.00}", shortest + m_Chance.NextDouble() * (longest - shortest)));
}

void Player::Idle(double shortest, double longest)
{
    const double start = Time::Now();
    Pause(shortest, longest);
    m_LastChangeAt += Time::Now() - start;
}

void Player::JumpClock()
{
    ++m_Totals.ClockJumps;
    const char* jump = AnyOf(std::array{"skip {0}", "skip {0}", "clock {0}", "clock -{0}"});
    const auto before = ReadLives();
    // A load that runs meanwhile brings the lives of the state it loads.
    const bool wasLoading = IsLoadingState(m_Game);
    const int loadsBefore = m_LoadsBegun;
    // A sign-in under way may outlive its token.
    m_HasHadTrouble = m_HasHadTrouble || wasLoading;
    const int seconds = AnyOf(JumpSeconds);
    if (std::string_view(jump).starts_with("skip"))
        Skip(seconds);
    else
        m_Script.Run(Format(jump, seconds));
    if (std::string_view(jump).starts_with("clock")) {
        Pause(1.5, 1.5);
        if (!wasLoading && !IsLoadingState(m_Game) && m_LoadsBegun == loadsBefore)
            CheckNoLifeFromTheClock(before, "setting the clock while the game is in front");
    }
}

std::optional<Player::LivesMoment> Player::ReadLives() const
{
    if (!m_Game.IsRunning())
        return std::nullopt;
    const auto* lives = m_Game.Services().TryResolve<Features::Lives::ILivesService>();
    const auto* time = m_Game.Services().TryResolve<Kestrel::Platform::AppTime::IAppTimeService>();
    if (!lives || !time)
        return std::nullopt;
    try {
        return LivesMoment{lives->LivesCount(), time->GetCurrentTime(), lives->SmallestTimeToNewLife(),
            lives->TimeWhenInfinityLivesEnd() > 0};
    } catch (const InvalidOperationException&) {
        return std::nullopt; // The clock has not started yet.
    }
}

void Player::CheckNoLifeFromTheClock(const std::optional<LivesMoment>& before, std::string_view cause) const
{
    const auto after = ReadLives();
    if (!before || !after || after->Lives <= before->Lives || before->AreInfinite)
        return;
    // Only the time that passed brings a life back.
    if (before->NextLife == 0 || before->NextLife > after->Now + 1)
        throw DriveException(Format("Lives went from {0} to {1} by {2}, though the next was due in {3:0} s",
            before->Lives, after->Lives, cause, before->NextLife - after->Now));
}

void Player::CheckLives() const
{
    const auto* lives = m_Game.IsRunning() ? m_Game.Services().TryResolve<Features::Lives::ILivesService>() : nullptr;
    const auto moment = ReadLives();
    if (!lives || !moment || lives->HasInfinityLives() || lives->LifeLooseTime() == 0)
        return;
    const std::int64_t missing = std::max(lives->MaxLivesCount() - lives->LivesCount(), 1);
    const double longest = static_cast<double>(missing) * lives->LivesCooldownSeconds();
    if (lives->LifeLooseTime() - moment->Now > longest + 2)
        throw DriveException(Format("The last missing life returns in {0:0} s, but {1} refill in {2:0} s",
            lives->LifeLooseTime() - moment->Now, missing, longest));
}

void Player::LeaveAndReturn()
{
    ++m_Totals.Backgrounds;
    m_Script.Run("background");
    Pause(0, 2);
    if (OneIn(2)) {
        // A sign-in under way may outlive its token.
        m_HasHadTrouble = m_HasHadTrouble || IsLoadingState(m_Game);
        Skip(AnyOf(JumpSeconds));
    }
    m_Script.Run("foreground");
}

void Player::Skip(int seconds)
{
    m_HasOutlivedTokens = m_HasOutlivedTokens || seconds >= TokenLifetimeSeconds;
    m_Script.Run(Format("skip {0}", seconds));
}

bool Player::TryCloudAction(const Controls& controls)
{
    // As a player signs in: from the settings popup, which covers the screen until the loader takes over, so that no
    // level starts under the load. Only from one that takes taps: one on its way out, as the move to the
    // reinitialising screen closes it, may lie over that screen, which has no place for the loader.
    if (m_Game.CanTap("settingsPopup"))
        m_Script.Run("cloud-signin Facebook");
    else if (IsAtBoard(controls) || m_Game.Sees("lobby"))
        m_Script.Run("cloud-save");
    else
        return false;
    m_Script.Run("wait 0.3");
    return true;
}

void Player::CauseTrouble()
{
    const Trouble trouble = AnyOf(Troubles);
    const bool isFlag = Strings::Contains(trouble.Cause, "STATE");
    // A flag needs a state in the cloud, which a fresh player gets with its first save.
    if (isFlag && (!FlagsTheState || !m_Game.IsRunning() || PlayersState(m_Game).empty()))
        return;
    ++m_Totals.Troubles;
    m_Remedy = trouble.Remedy;
    m_HasHadTrouble = true;
    m_HasDeferred = m_HasDeferred || std::string_view(trouble.Cause) == "fault store Defer";
    RunTrouble(trouble.Cause);
}

void Player::EndTrouble()
{
    ++m_Totals.Troubles;
    RunTrouble(std::exchange(m_Remedy, {}));
}

void Player::RunTrouble(const std::string& line)
{
    std::string text = Strings::Replace(line, "OTHER", std::string(OtherDeviceState));
    if (Strings::Contains(text, "STATE")) {
        if (Strings::Contains(text, "clear")) {
            text = Strings::Replace(text, "STATE", std::exchange(m_FlaggedState, {}));
        } else {
            // The flag may be carried out at any later save or start, even once it is cleared again.
            m_FlaggedState = PlayersState(m_Game);
            m_MayBeLoaded = true;
            text = Strings::Replace(text, "STATE", m_FlaggedState);
        }
    }
    m_Script.Run(text);
}

std::map<std::string, Player::Extra> Player::DueRewards()
{
    static const std::map<std::string, std::string> BalanceOfType{
        {"Coins", "coins"}, {"Undo", "undo"}, {"Shuffle", "shuffle"}, {"Magnet", "magnet"}, {"EightCell", "slots"}};
    std::map<std::string, Extra> due;
    if (!m_Game.IsRunning())
        return due;
    const auto add = [&](const std::string& type, std::int64_t amount, bool isCertain) {
        if (const auto found = BalanceOfType.find(type); found != BalanceOfType.end()) {
            Extra& extra = due[found->second];
            extra.Most += amount;
            if (isCertain)
                extra.Least += amount;
        }
    };

    // A window of the daily ad progress ends by the device's clock, but its timer counts real seconds; after a jump
    // of the clock the game pays the window's reached chests at the next start instead. The start judges the window
    // by the start that its model keeps, and the timer may end elsewhere: a start while the clock was set back aims
    // it at the end of the window that the clock then showed.
    constexpr double DueSoonSeconds = 60;
    const auto* progress = m_Game.Services().TryResolve<Features::AdsDailyProgress::IAdsDailyProgressService>();
    const auto window = Json::TryParse(Preferences::GetString("UserModel-AdsDailyProgressUserModel"));
    const Json* isActive = window && window->IsObject() ? window->Find("m_IsActive") : nullptr;
    const Json* start = window && window->IsObject() ? window->Find("m_LastStartTime") : nullptr;
    const double storedTimeLeft = isActive && isActive->IsBool() && isActive->AsBool() && start && start->IsInteger()
        ? static_cast<double>(start->AsLong() + 86'400 - Features::AdsDailyProgress::LocalNowSeconds())
        : std::numeric_limits<double>::infinity();
    if (progress && progress->IsActivated()
        && std::min(progress->GetTimeLeftToReset(), storedTimeLeft) <= DueSoonSeconds) {
        const bool isOver = storedTimeLeft <= 0;
        for (int chest = 0; progress->GetAdsCountForChest(chest) > 0; ++chest) {
            if (!progress->IsCanClaimChest(chest) || progress->IsChestClaimed(chest))
                continue;
            for (const auto& reward : progress->GetChestReward(chest))
                add(reward.Type, reward.Amount, isOver);
        }
    }

    // A star that the challenge's popup has not yet collected with its animation is paid as the game starts.
    namespace Challenge = Features::DailyWeeklyChallenge;
    if (auto* days = m_Game.Services().TryResolve<Challenge::IDailyWeeklyChallengeDaysService>()) {
        for (int day = 0; day < Challenge::DailyWeeklyChallengeConstants::MaxDays; ++day) {
            for (int star = 0; star < Challenge::DailyWeeklyChallengeConstants::MaxStarsPerDay; ++star) {
                if (!days->IsDayRewardAvailable(day, star))
                    continue;
                try {
                    for (const auto& reward : days->GetDayRewardsList(day, star).Rewards)
                        add(reward->Type, reward->Amount, false);
                } catch (const InvalidOperationException&) {
                    // Without its reward in the configuration, the star waits.
                }
            }
        }
    }
    // So is a week's reward that the week's end finds reached and not collected.
    if (auto* weeks = m_Game.Services().TryResolve<Challenge::IDailyWeeklyChallengeWeeksService>()) {
        using enum Challenge::DailyWeeklyChallengeWeekRewardType;
        for (const auto type : {OneStar, TwoStars, ThreeStars}) {
            if (!weeks->IsWeekRewardAvailable(type) || weeks->GetWeekRewardCollected(type))
                continue;
            try {
                for (const auto& reward : weeks->GetWeeklyRewardsList(type).Rewards)
                    add(reward->Type, reward->Amount, false);
            } catch (const InvalidOperationException&) {
                // Nor does a week's reward that the configuration lacks.
            }
        }
    }

    // A purchase that finished with no buyer waiting keeps its rewards until the lobby, which a restart opens.
    const auto stored = Json::TryParse(Preferences::GetString("PaymentRewardsRestorationServiceStorage"));
    const Json* queue = stored ? stored->Find("m_StoredRewards") : nullptr;
    for (const Json& entry : queue && queue->IsArray() ? queue->Elements() : std::vector<Json>()) {
        const Json* rewards = entry.Find("PaymentRewards");
        for (const Json& reward : rewards && rewards->IsArray() ? rewards->Elements() : std::vector<Json>()) {
            const Json* type = reward.Find("Type");
            const Json* amount = reward.Find("Amount");
            if (type && type->IsString() && amount && amount->IsInteger())
                add(type->AsString(), amount->AsLong(), false);
        }
    }
    return due;
}

int Player::DeliveredPurchases()
{
    if (!m_Game.IsRunning())
        return 0;
    return m_Game.Resolve<Kestrel::Template::Features::Payments::UserAnalytics::IPaymentUserAnalyticsService>()
        .TotalPurchasesCount();
}

void Player::Restart()
{
    ++m_Totals.Restarts;
    if (HasDeletedTheAccount()) {
        // The game closed behind the deletion, and starts with a new player.
        m_HasDeleted = true;
        m_MayDeliverUnnamedPurchases = m_MayDeliverUnnamedPurchases || std::exchange(m_HasDeferred, false);
        m_Script.Run("restart");
        m_HasHadTrouble = !m_Remedy.empty();
        return;
    }
    const auto before = m_Game.IsRunning() ? ReadBalances(m_Game) : decltype(ReadBalances(m_Game))();
    const int purchasesBefore = DeliveredPurchases();
    const auto livesBefore = ReadLives();
    auto dueRewards = DueRewards();
    // A load cut short puts the device's own progress back, and one that has written its entries keeps them. A
    // flag on the player's state may load another progress as the game starts.
    const bool wasLoading = IsLoadingState(m_Game) || std::exchange(m_MayBeLoaded, !m_FlaggedState.empty());
    const char* how = OneIn(2) ? "restart" : "kill";
    m_Script.Run(how);
    m_HasHadTrouble = !m_Remedy.empty();

    // Everything was saved as it changed, so the game comes back with what it had; only lives follow the clock,
    // and the level that the first screen may start takes one. A purchase that was under way when the game went
    // is delivered as it comes back, with what it grants, and so are the chests of an ad window that is over and the
    // rewards kept for the lobby.
    const auto after = m_Game.IsRunning() ? ReadBalances(m_Game) : decltype(ReadBalances(m_Game))();
    // Only the ad window's chests are certain, and only once the start has come as far as to check the window.
    const auto* adsProgress = m_Game.IsRunning()
        ? m_Game.Services().TryResolve<Features::AdsDailyProgress::IAdsDailyProgressService>()
        : nullptr;
    if (!adsProgress || !adsProgress->IsActivated()) {
        for (auto& [name, extra] : dueRewards)
            extra.Least = 0;
    }
    const bool purchaseDelivered = DeliveredPurchases() > purchasesBefore;
    for (const auto& [name, amount] : purchaseDelivered || wasLoading ? decltype(before)() : before) {
        const auto found = std::ranges::find(after, name, &std::pair<std::string, std::int64_t>::first);
        if (found == after.end() || name == "lives")
            continue;
        const auto due = dueRewards.find(name);
        const Extra extra = due == dueRewards.end() ? Extra() : due->second;
        if (found->second < amount + extra.Least || found->second > amount + extra.Most)
            throw DriveException(
                Format("A {0} changed {1} from {2} to {3}, where {4} was expected", how, name, amount, found->second,
                    extra.Least == extra.Most ? ToText(amount + extra.Least)
                                              : Format("{0} to {1}", amount + extra.Least, amount + extra.Most)));
    }
    // A loaded state brings the lives it had, and a purchase may bring some.
    if (!purchaseDelivered && !wasLoading)
        CheckNoLifeFromTheClock(livesBefore, how);
}

bool Player::HasDeletedTheAccount()
{
    using Kestrel::Template::Features::DeleteUser::IDeleteUserService;
    if (!m_Game.IsRunning())
        return false;
    const auto* deletion = m_Game.Services().TryResolve<IDeleteUserService>();
    return deletion && deletion->IsUserDeletedInCurrentSession();
}

void Player::Resize()
{
    m_Script.Run(Format("resize {0}", AnyOf(WindowSizes)));
}

QPointF Player::AnyPlace()
{
    const QSizeF canvas = Stage::Current().Canvas().size();
    const double x = m_Chance.NextDouble() * canvas.width();
    return {x, m_Chance.NextDouble() * canvas.height()};
}

} // namespace Testing
