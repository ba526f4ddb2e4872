#pragma once

#include "Controls.h"
#include "Script.h"
#include "engine/core/Random.h"
#include "game/features/board/mahjonggame/IMahjongService.h"

namespace Testing {

/// The progress of another device in the cloud, linked to the sample Facebook account 4: signing into that account
/// loads it.
inline constexpr std::string_view OtherDeviceState = "50a4c10d-0000-4000-8000-0000000000a4";
inline constexpr int OtherDeviceLevel = 60;
inline constexpr int OtherDeviceCoins = 4321;

/// The player's state in the cloud: the device's own, or the one it loaded.
std::string PlayersState(const GameDriver& game);
/// A load of the player's state, or a sign-in that may become one, is running.
bool IsLoadingState(const GameDriver& game);

/// A restless player with an unreliable phone. The seed decides everything that it does.
class Player {
public:
    struct Totals {
        int Taps = 0;
        int Drags = 0;
        int BackKeys = 0;
        int ClockJumps = 0;
        int Backgrounds = 0;
        int Troubles = 0;
        int Restarts = 0;
    };

    Player(GameDriver& game, Script& script, int seed, bool restarts);

    /// Some players are new, others have come a long way; some pay.
    void Arrive();
    /// After a crash, the errors of the troubles that outlast the game, such as a failing store, are expected
    /// until `Recover` ends those troubles.
    void ExpectTrouble() { m_HasHadTrouble = true; }
    void Recover();
    /// Does one thing and pauses. Throws `DriveException` when taps have done nothing for a minute.
    void Act();

    const Totals& Done() const { return m_Totals; }
    /// Throws `DriveException` when the next life is further out than the refill of every missing one.
    void CheckLives() const;
    /// The connection or a stand-in has been failing at some time since the game last started.
    bool HasHadTrouble() const { return m_HasHadTrouble; }
    /// The clocks have moved on in this action by longer than a sign-in token lives, as over a phone that slept
    /// through a sign-in: the backend rightly refuses a token that the player-state server handed out before.
    bool HasOutlivedTokens() const { return m_HasOutlivedTokens; }
    /// The store may deliver a purchase that no record names: one deferred before the player deleted the account.
    bool MayDeliverUnnamedPurchases() const { return m_MayDeliverUnnamedPurchases; }
    /// The store may hold a purchase that it deferred, which a deletion of the account would leave unnamed.
    bool MayHaveDeferred() const { return m_HasDeferred; }
    /// What an earlier game of the same player left to come, for a player who goes on after a kill.
    void ExpectFromEarlier(bool hasDeferred, bool mayDeliverUnnamed)
    {
        m_HasDeferred = m_HasDeferred || hasDeferred;
        m_MayDeliverUnnamedPurchases = m_MayDeliverUnnamedPurchases || mayDeliverUnnamed;
    }
    /// Whether the player deleted the account since the last call, and so starts anew.
    bool TakeDeletion() { return std::exchange(m_HasDeleted, false); }
    /// Whether the player's state is flagged in the cloud now and then, for a reload or a move into another state,
    /// which a later save or start carries out and which brings the cloud's progress in place of what was played
    /// meanwhile.
    bool FlagsTheState = true;
    /// Whether the player answers no when the game asks to delete the account: the game closes behind a deletion and
    /// starts with a new player, so a run without restarts that keeps the account stays one game.
    bool KeepsTheAccount = false;
    /// The levels where the player started and the highest reached, and how many levels were won.
    std::string DescribeLevels() const;
    /// The level that the player plays next, as last seen.
    int LastLevel() const { return m_LastLevel; }

private:
    enum class Mood { Careful, Curious, Frantic };

    /// The lives at a moment of the game's clock, and when the next one returns; empty before they have started.
    struct LivesMoment {
        int Lives = 0;
        double Now = 0;
        double NextLife = 0;
        bool AreInfinite = false;
    };
    std::optional<LivesMoment> ReadLives() const;
    /// A life gained since `before` came due by then, or was the game's doing, not the clock's.
    void CheckNoLifeFromTheClock(const std::optional<LivesMoment>& before, std::string_view cause) const;
    /// Counts the loads of a state into each game that starts, which bring that state's lives.
    void FollowLoads();

    void ChangeMood();
    /// The tutorial on the screen and its stage, for a standstill's report.
    std::string DescribeTutorial() const;
    void WatchForStandstill(const Controls& controls);
    bool TryMishap();

    void PlayWell(const Controls& controls);
    void PlayAtRandom(const Controls& controls);
    /// Tries each thing in turn that should get the game going again.
    void Probe(const Controls& controls);
    bool IsAtBoard(const Controls& controls) const;
    /// Whether some tile on the board is free and fits into the hand.
    bool HandTakesAFreeTile();
    /// Taps the next tile of the plan that clears the board; whether it tapped.
    bool TapBestTile();
    bool TapAny(const std::vector<Controls::Control>& controls);
    void Tap(const Controls::Control& control);
    /// Throws `DriveException` when a screen's back control has been tapped too often without leaving it.
    void WatchTheWayOut(const Controls::Control& control);
    void TapAt(QPointF place);
    /// A press and release on the failing sign-in, wherever they were aimed, make its error one to expect.
    void NoteFailingSignIn(QPointF press, QPointF release);
    void Drag();
    /// Escape, a phone's back button.
    void PressBack();
    void Pause(double shortest, double longest);
    /// A pause that says nothing about a standstill.
    void Idle(double shortest, double longest);

    void JumpClock();
    /// Moves every clock on at once.
    void Skip(int seconds);
    void LeaveAndReturn();
    /// Signs in from the settings popup, which may load another state, or saves from the lobby or the board.
    bool TryCloudAction(const Controls& controls);
    void CauseTrouble();
    void EndTrouble();
    /// A trouble's line, with the player's state in the cloud for "STATE".
    void RunTrouble(const std::string& line);
    void FollowLevel();
    bool HasDeletedTheAccount();
    void Restart();
    int DeliveredPurchases();
    /// How much a restart may add to a balance by itself.
    struct Extra {
        std::int64_t Least = 0;
        std::int64_t Most = 0;
    };
    /// What a restart pays by itself, by balance: the reached chests of a daily ad window that is over, and the
    /// purchases' rewards that wait for the lobby.
    std::map<std::string, Extra> DueRewards();
    void Resize();

    QPointF AnyPlace();
    bool OneIn(int count) { return m_Chance.Next(count) == 0; }
    template <class Range>
    auto AnyOf(const Range& choices)
    {
        return std::data(choices)[m_Chance.Next(static_cast<int>(std::size(choices)))];
    }

    GameDriver& m_Game;
    Script& m_Script;
    Random m_Chance;
    Random m_CloudChance;
    bool m_Restarts;
    /// Who pays is never short of coins.
    bool m_Pays = false;
    Totals m_Totals;

    Mood m_Mood = Mood::Careful;
    int m_ActionsLeftInMood = 0;
    /// The tiles to pick, and the board for which that holds.
    Features::MahjongGame::DominoList m_Plan;
    Features::MahjongGame::DominoList m_PlannedBoard;

    /// The line that ends the present trouble; empty while all is well.
    std::string m_Remedy;
    bool m_HasHadTrouble = false;
    bool m_HasOutlivedTokens = false;
    bool m_HasDeleted = false;
    /// The store has deferred purchases since the account was last deleted.
    bool m_HasDeferred = false;
    bool m_MayDeliverUnnamedPurchases = false;

    int m_FirstLevel = 0;
    int m_HighestLevel = 0;
    int m_LastLevel = 0;
    int m_LevelsWon = 0;
    /// The state that a flag was set on, while it may still be carried out.
    std::string m_FlaggedState;
    /// A flag was set since the game last started.
    bool m_MayBeLoaded = false;

    /// The loads of a state that began since the player arrived, and the game whose loads are counted.
    int m_LoadsBegun = 0;
    int m_FollowedStart = 0;
    std::unique_ptr<Owner> m_LoadListener;
    /// A cloud save or load has ended since the standstill watch last looked.
    bool m_HasCloudMoved = false;
    /// The taps of a screen's back control since the screen came up, and how many screens had come up then.
    int m_BackTapsOnScreen = 0;
    int m_ScreensAtBackTap = -1;

    std::size_t m_Fingerprint = 0;
    double m_LastChangeAt = 0;
    std::size_t m_ProbeCount = 0;
};

} // namespace Testing
