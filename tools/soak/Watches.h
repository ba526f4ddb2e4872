#pragma once

#include "support/GameDriver.h"

#include <map>

namespace Testing {

/// The most that the game's own settings let one won level pay: its level reward's coins at the win streak's highest
/// multiplier, the best bag of its gold-tile chest, and its league points at the first try's multiplier.
struct WinPayBound {
    std::int64_t LevelCoins = 0;
    std::int64_t ChestCoins = 0;
    std::int64_t LeaguePoints = 0;
    /// How each was reached, for a failure.
    std::string Reading;

    std::int64_t Coins() const { return LevelCoins + ChestCoins; }
};

/// For the level `level` of the difficulty `difficulty`, from the settings as the build ships them.
WinPayBound LargestWinPay(int level, int difficulty);

/// Watches what each won level pays, from the win to the next: the level reward, the gold-tile chest and the extra
/// coins of a coins multiplier, and fails when that is more than `LargestWinPay` allows, or when the level reward
/// comes twice.
class WinPayWatch {
public:
    explicit WinPayWatch(GameDriver& game) : m_Game(game) {}
    WinPayWatch(const WinPayWatch&) = delete;

    /// Listens to a game that started since the last call.
    void Follow();
    /// After each action. Throws `DriveException` with the amounts of a win that paid too much.
    void Check();

    int WinsChecked() const { return m_Checked; }

    /// Told of a failure as it is found, before `Check` throws it: a round of kills may end before then.
    std::function<void(const std::string&)> Failed;

private:
    struct Win {
        int Level = 0;
        int Difficulty = 0;
        std::map<std::string, std::int64_t> CoinsByReason;
        std::int64_t LeaguePoints = 0;
        int LevelRewards = 0;
        /// The highest factor of a coins multiplier collected since the win.
        std::int64_t Factor = 0;
    };

    void Collected(const std::string& reason, const std::vector<std::pair<std::string, std::int64_t>>& rewards);
    void Fail(std::string failure);

    GameDriver& m_Game;
    int m_FollowedStart = 0;
    std::unique_ptr<Owner> m_Listening;
    std::optional<Win> m_Win;
    std::string m_Failure;
    int m_Checked = 0;
};

/// Watches each cloud save that succeeded and wrote the state last: every synchronised model that the cloud holds for
/// the state is then the saving device's, as its save sends it, but for what changed while the save ran. A save that
/// leaves part of another device's progress beside this one's fails at the save.
class SaveWatch {
public:
    explicit SaveWatch(GameDriver& game) : m_Game(game) {}
    SaveWatch(const SaveWatch&) = delete;

    /// Listens to a game that started since the last call.
    void Follow();
    /// After each action. Throws `DriveException` naming the entries in which the cloud and the device differ.
    void Check();

    int SavesChecked() const { return m_Checked; }

    /// Told of a failure as it is found, before `Check` throws it: a round of kills may end before then.
    std::function<void(const std::string&)> Failed;

private:
    void Saved(const std::string& state);
    /// Where the cloud's entries of `state` differ from this device's, one line each; empty when none does.
    std::string Differences(const std::string& state) const;

    GameDriver& m_Game;
    int m_FollowedStart = 0;
    std::unique_ptr<Owner> m_Listening;
    std::string m_Failure;
    int m_Checked = 0;
};

} // namespace Testing
