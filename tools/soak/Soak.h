#pragma once

#include <filesystem>

namespace Testing {

struct SoakOptions {
    int Seed = 1;
    int Actions = 10'000;
    /// How often a line of progress and memory goes to standard error.
    int ReportEvery = 10'000;
    bool Restarts = true;
    /// An unexpected error fails the run only at its end.
    bool KeepsGoing = false;
    /// The game plays in the supervising process itself, not in a child: for a heap profiler, which follows only
    /// the process that it started.
    bool InProcess = false;
    /// When 0 or more: the game's whole log from that line of the script on goes to standard error.
    int LogFrom = -1;
    std::filesystem::path ScriptFile;
    /// When more than 0: that many rounds of play on one player, each ended by SIGKILL at a moment of chance.
    int Kills = 0;
    /// When more than 0: that many rounds of play on two devices over one cloud, each of up to `Actions` and
    /// ended by a quit or a kill.
    int Profiles = 0;
    /// When 0 or more, with `Kills`: only that round, from the disk in `RoundFrom` that a failed round left. Its
    /// player takes the steps that the soak took, which the drive's replay of the script leaves out.
    int Round = -1;
    std::filesystem::path RoundFrom;
};

/// Plays one run in this process, and prints its totals. False when it failed, as standard error explains.
/// An action that does not return is ended, with the process, by SIGALRM.
bool Soak(const SoakOptions& options);

/// What a round of kills aims at: a moment of chance, or one while the cloud saves or loads, while the game reads
/// a loaded state again, or while it pays the rewards of one collection.
enum class KillAim { Anywhere, Save, Load, Reinitialization, Reward };

/// Written to a round's report descriptor as the cloud's operations start and end, so that the round's killer knows
/// what it cut short.
namespace KillMarks {
inline constexpr char SaveStarted = 'S';
inline constexpr char SaveEnded = 's';
inline constexpr char LoadStarted = 'L';
/// The entries are written; the models read them again while the reinitialising screen shows.
inline constexpr char LoadWritten = 'l';
inline constexpr char LoadEnded = 'r';
/// The rewards of one collection are about to be paid; what the disk held of their balances is written down.
inline constexpr char RewardStarted = 'W';
/// A check failed: the round is a failure however it ends, and the killer waits for its report.
inline constexpr char Failed = 'F';
} // namespace KillMarks

/// One round of `SoakOptions::Kills`, on the player kept in `folder`: starts the game, checks that what an earlier
/// round saw done is still there, and plays until it is killed, starting the cloud's operation that the round aims at
/// early on. It writes `KillMarks` to `reports`. False when the check failed, as standard error explains.
bool PlayUntilKilled(
    const SoakOptions& options, const std::filesystem::path& folder, int round, KillAim aim, int reports);

/// After a round killed while rewards were paid, on the disk as the kill left it: every balance that the collection
/// pays has changed, or none has. The failure's text; empty when the pay was whole or nothing.
std::string CheckRewardPaidWhole(const std::filesystem::path& folder);

/// `SoakOptions::Profiles`, in this process. False when a check failed, as standard error explains.
bool PlayTwoProfiles(const SoakOptions& options);

} // namespace Testing
