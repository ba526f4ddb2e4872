#pragma once

#include "support/GameDriver.h"

#include <map>
#include <set>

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

/// What the saved models mark as done and paid of the events' rewards, by the name of the count and the instance that
/// it belongs to: of the challenge's stored week, "stars@START" (the days' stars), "paid@START" (the stars whose
/// rewards were paid) and "claimed@START" (the week rewards claimed); of the tug match's stored match, "stage@PLAYER"
/// (the stages won, by the player's seat in it). None of an event that stores nothing yet.
std::map<std::string, int> EventMarks();

/// Watches what the challenge, the coins rush and the tug match pay for what the player did: a day's star, a week
/// reward, a run's share of the pot and a stage of a match. Each is paid once, and reaches the disk in the write that
/// marks it paid: no write leaves more paid than marked, a mark without its pay, or a new week or match that starts
/// with marks of the one before, so that a kill after any write neither pays it again nor loses it. What a load
/// brings is the loaded state's, and is taken as it comes.
class EventPayWatch {
public:
    explicit EventPayWatch(GameDriver& game) : m_Game(game) {}
    EventPayWatch(const EventPayWatch&) = delete;

    /// Listens to a game that started since the last call.
    void Follow();
    /// After each action. Throws `DriveException` naming the pay and its marks.
    void Check();

    /// What earlier runs of the same player saw paid, as `Recorded` told them: the pays of this run add to it.
    void Earlier(const std::map<std::string, int>& paid);
    /// Forgets what was paid, as after a deletion of the account, which leaves a new player. The watch does so itself
    /// for a deletion that it sees; a kill may cut one short, which the next start finishes.
    void Forget();

    int PaysChecked() const { return m_Checked; }

    /// Told of a failure as it is found, before `Check` throws it: a round of kills may end before then.
    std::function<void(const std::string&)> Failed;
    /// Told of each pay once it has reached the disk, by its key ("starpays@START", "weekpays@START",
    /// "potpays@COOLDOWN_END" or "stagepays@PLAYER.STAGE") and how often that has been paid in all with it.
    std::function<void(const std::string& key, int count)> Recorded;
    /// Asked as each start is followed, before its writes are: whether the game's store is still the one that the pays
    /// given to `Earlier` were paid in. A kill just after a deletion of the account has finished leaves a new player's
    /// empty store, whose start writes its own marks before anyone could forget the deleted player's pays.
    std::function<bool()> IsStoreOfEarlier;

private:
    /// The key of a pay that the collection of `reason` makes now; empty for another reason.
    static std::string PayKey(const std::string& reason);
    /// The loads of the state, once the game has bound their service.
    void FollowLoads();
    /// A deletion of the account, after which the game starts a new player with nothing paid.
    void FollowDeletion();
    void Written();
    /// What the pays and the marks on the disk disagree on; empty when nothing.
    std::string Disagreement(const std::map<std::string, int>& marks, const std::map<std::string, int>& paidNow);
    void Fail(std::string failure);

    GameDriver& m_Game;
    int m_FollowedStart = 0;
    std::unique_ptr<Owner> m_Listening;
    std::unique_ptr<Owner> m_Writes;
    /// Every pay that reached the disk, and those made since the last write.
    std::map<std::string, int> m_Paid;
    std::map<std::string, int> m_Pending;
    /// The pays whose excess was told.
    std::set<std::string> m_Reported;
    /// The marks as the last write left them.
    std::map<std::string, int> m_Marks;
    /// From the start of a load until its entries are written, and while the game reads them again.
    bool m_AwaitsLoad = false;
    bool m_FollowsLoads = false;
    bool m_FollowsDeletion = false;
    std::string m_Failure;
    int m_Checked = 0;
};

} // namespace Testing
