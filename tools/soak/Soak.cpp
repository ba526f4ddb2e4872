#include "Soak.h"

#include "Memory.h"
#include "Player.h"
#include "Watches.h"
#include "engine/core/Json.h"
#include "engine/device/Files.h"
#include "engine/device/JsonLinesRecorder.h"
#include "engine/device/PreferenceStore.h"
#include "engine/device/Preferences.h"
#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "hosted/pubsub/PubSubReceiver.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/payments/useranalytics/IPaymentUserAnalyticsService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "support/Balances.h"
#include "support/BoardPlay.h"
#include "support/KeptClock.h"

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <ranges>
#include <unistd.h>

namespace Testing {
namespace {

constexpr unsigned HangSeconds = 180;
/// A round aimed at a cloud operation ends within some of the store's writes from its start, a few more than it
/// makes on the stand-ins (a save some 5, a load's writing 4, and the reinitialisation after it 5 to 12), or at the
/// latest so many frames after.
constexpr int AimedFrames = 30;

int AimedWrites(KillAim aim)
{
    // A collection's rewards take one write; after the next, the player may have spent them.
    return aim == KillAim::Save ? 6 : aim == KillAim::Load ? 5 : aim == KillAim::Reward ? 1 : 12;
}

/// What may befall an aimed operation: the database or the player-state server stalls or fails, or a load's last step,
/// the deletion of the forced reload, is refused after the entries were written.
constexpr const char* AimedFaults[] = {"cloud-fault database Stall", "cloud-fault database ServerError",
    "cloud-fault delete-f refuse", "cloud-fault server Stall", "cloud-fault server Refuse"};
/// How often the memory is sampled for the run's last report.
constexpr int SampleEvery = 250;
/// How many of those the report shows.
constexpr std::size_t ShownSamples = 20;

/// What the game rightly logs as an error while the connection or a stand-in fails.
constexpr std::string_view TroubleErrors[] = {
    "Exception while fetching data",
    "Exception while force fetching data",
    "Purchase: failed for storeId",
    "Exception while initializing Engine Services",
    "Init: engine services are not initialized",
    "[SocialNetworkFacebook] [SignIn] Error: ",
    "[SocialNetworkFacebook] [RestoreSignIn] Error: ",
    "[SocialNetworkFacebook] Failed to Initialize the Facebook SDK",
    "[SocialNetworkFacebook] Error while fetching user data from Facebook",
    "network UserId is empty",
    "The network UserId is still empty",
    "[SocialNetworkGoogleSignIn] [Adapter] SignIn failed",
    "[SocialNetworkGoogleSignIn] SignIn result has null or empty UserId",
    "Exception while network [GoogleSignIn] init",
    "Error in response of RequestTokenAndGameStateId: No internet connection",
    "Error in response of RequestTokenAndGameStateId: HTTP status",
    "Error in response of RequestTokenAndGameStateId: Cannot connect to destination host",
    "Timeout for RequestTokenAndGameStateId is triggered",
    "Error requesting adjust attribution for",
    "Error while processing Synchronization snapshot",
    "Error while loading state",
    // The server's sign-in token outlived by a pause of the device while it signed in.
    "Exception during SignIn: Expired token",
};

/// What the game's rules have it log as an error in play itself.
constexpr std::string_view PlayErrors[] = {
    // A full hand's tutorial ends whatever tutorial the board was running.
    "Terminate active tutorial by MahjongGameInterruptionPopupTutorialSystem!",
};

/// What the game rightly logs as an error when the clocks moved on between the player-state server's handing out a
/// sign-in token and the backend's taking it.
constexpr std::string_view OutlivedTokenErrors[] = {
    "Exception during SignIn: Expired token",
};

/// What the game rightly logs as an error when the store delivers a purchase that the deleted account had asked for.
constexpr std::string_view UnnamedPurchaseErrors[] = {
    "Can't find product for: ",
};

/// Stands in for the console, and prints each unexpected error once; from the script's line `logFrom` on, when that
/// is 0 or more, every event as well.
class ErrorWatch {
public:
    ErrorWatch(const Player& player, const Script& script, int logFrom)
    {
        m_Former = EngineLog::SetConsole([this, &player, &script, logFrom](const LogEvent& event) {
            if (logFrom >= 0 && script.LineCount() >= logFrom)
                std::cerr << "Line " << script.LineCount() << " log: " << event.ToString() << '\n';
            if (event.Level < LogLevel::Error)
                return;
            const std::string line = event.ToString();
            const auto isInLine = [&](std::string_view text) { return Strings::Contains(line, text); };
            if (player.HasHadTrouble() && std::ranges::any_of(TroubleErrors, isInLine))
                return;
            if (std::ranges::any_of(PlayErrors, isInLine))
                return;
            if (player.HasOutlivedTokens() && std::ranges::any_of(OutlivedTokenErrors, isInLine))
                return;
            if (player.MayDeliverUnnamedPurchases() && std::ranges::any_of(UnnamedPurchaseErrors, isInLine))
                return;
            if (m_Seen.insert(line).second)
                std::cerr << "Line " << script.LineCount() << ": " << line << '\n';
        });
    }
    ErrorWatch(const ErrorWatch&) = delete;
    ~ErrorWatch() { EngineLog::SetConsole(m_Former); }

    void Check() const
    {
        if (!m_Seen.empty())
            throw DriveException("An unexpected error was logged");
    }

private:
    LogSink m_Former;
    std::set<std::string> m_Seen;
};

/// The memory at every so many actions, and what it says of growth.
class MemoryRecord {
public:
    /// `level` is the one the player plays next, and `onBoard` whether a board is up: a bigger board holds more, so
    /// growth shows only between samples of one kind and one band of levels.
    /// `line` is the script's, for a replay that logs from there on.
    void Sample(int actions, int line, int level, bool onBoard)
    {
        m_Samples.push_back({actions, level, onBoard, Memory::Now()});
        // The samples miss what lasts less than the actions between them; the system keeps the highest of all.
        if (const double highest = HighestResidentMb(); highest > m_Highest) {
            m_Highest = highest;
            m_HighestAfter = m_Samples.size() > 1 ? m_Samples[m_Samples.size() - 2].Actions : 0;
            m_HighestAfterLine = m_LastLine;
            m_HighestBy = actions;
        }
        m_LastLine = line;
    }

    /// Some samples spread over the run, then the range after the first fifth, which is warm-up.
    std::string Describe() const
    {
        if (m_Samples.empty())
            return "memory: no samples";
        std::vector<std::string> shown;
        const std::size_t step = std::max<std::size_t>(1, (m_Samples.size() + ShownSamples - 1) / ShownSamples);
        const auto show = [&](const Sampled& sample) {
            shown.push_back(
                Format("{0} {1:0}/{2:0}", sample.Actions, sample.Measured.ResidentMb, sample.Measured.HeapMb));
        };
        for (std::size_t index = 0; index < m_Samples.size(); index += step)
            show(m_Samples[index]);
        if ((m_Samples.size() - 1) % step != 0)
            show(m_Samples.back());

        const auto warm = m_Samples.begin() + static_cast<std::ptrdiff_t>(m_Samples.size() / 5);
        const auto half = warm + (m_Samples.end() - warm) / 2;
        const auto most = [](auto from, auto to, double Memory::* what) {
            double found = 0;
            for (auto sample = from; sample != to; ++sample)
                found = std::max(found, sample->Measured.*what);
            return found;
        };
        // A heap that holds a screen or a level more or less swings by megabytes from one sample to the next; what
        // it keeps for good shows in the mean of many.
        const auto mean = [](auto from, auto to, double Memory::* what) {
            double sum = 0;
            for (auto sample = from; sample != to; ++sample)
                sum += sample->Measured.*what;
            return from == to ? 0 : sum / static_cast<double>(to - from);
        };
        return Format("memory, resident/heap MB by actions: {0}\n", Strings::Join(", ", shown))
            + Format("the highest resident MB of the whole run {0:0.0}, first reached between actions {1} and {2}, "
                     "from line {3} of the script\n",
                m_Highest, m_HighestAfter, m_HighestBy, m_HighestAfterLine)
            + Format("after warm-up, the highest resident and heap MB of its first half {0:0.0} and {1:0.0}, of its "
                     "second half {2:0.0} and {3:0.0}; ",
                most(warm, half, &Memory::ResidentMb), most(warm, half, &Memory::HeapMb),
                most(half, m_Samples.end(), &Memory::ResidentMb), most(half, m_Samples.end(), &Memory::HeapMb))
            + Format("the mean resident and heap MB of its first half {0:0.0} and {1:0.0}, of its second half {2:0.0} "
                     "and {3:0.0}\n",
                mean(warm, half, &Memory::ResidentMb), mean(warm, half, &Memory::HeapMb),
                mean(half, m_Samples.end(), &Memory::ResidentMb), mean(half, m_Samples.end(), &Memory::HeapMb))
            + DescribeBands(warm, half);
    }

private:
    struct Sampled {
        int Actions = 0;
        int Level = 0;
        bool OnBoard = false;
        Memory Measured;
    };
    using Samples = std::vector<Sampled>;

    static constexpr int LevelsInBand = 10;

    /// The mean heap of the samples of each band of levels, on a board and elsewhere, in either half after warm-up,
    /// for the bands that both halves met.
    std::string DescribeBands(Samples::const_iterator warm, Samples::const_iterator half) const
    {
        struct Sums {
            double Heap[2] = {};
            int Count[2] = {};
        };
        std::map<std::pair<int, bool>, Sums> bands;
        for (auto sample = warm; sample != m_Samples.end(); ++sample) {
            Sums& sums = bands[{(std::max(sample->Level, 1) - 1) / LevelsInBand, sample->OnBoard}];
            const int second = sample >= half ? 1 : 0;
            sums.Heap[second] += sample->Measured.HeapMb;
            ++sums.Count[second];
        }
        std::vector<std::string> shown;
        for (const auto& [band, sums] : bands) {
            if (sums.Count[0] == 0 || sums.Count[1] == 0)
                continue;
            shown.push_back(Format("levels {0}-{1} {2} {3:0.0} ({4}) and {5:0.0} ({6})", band.first * LevelsInBand + 1,
                (band.first + 1) * LevelsInBand, band.second ? "on a board" : "elsewhere", sums.Heap[0] / sums.Count[0],
                sums.Count[0], sums.Heap[1] / sums.Count[1], sums.Count[1]));
        }
        return Format("the mean heap MB of the first and the second half after warm-up (samples) by the level played "
                      "next: {0}",
            shown.empty() ? std::string("no band in both halves") : Strings::Join("; ", shown));
    }

    /// The process's highest resident memory so far, as the system counts it.
    static double HighestResidentMb()
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return Strings::TryParseDouble(Strings::Trim(line.substr(6, line.size() - 6 - 3))).value_or(0) / 1024;
        }
        return 0;
    }

    Samples m_Samples;
    double m_Highest = 0;
    int m_HighestAfter = 0;
    int m_HighestAfterLine = 0;
    int m_HighestBy = 0;
    int m_LastLine = 0;
};

class CountingDriver : public GameDriver {
public:
    double PlayedSeconds = 0;
    /// When set, the process ends by SIGKILL after that many more frames, wherever the game is then.
    std::optional<int> KillInFrames;
    /// Before each frame, so that a watch listens to a new start before the start does anything.
    std::function<void()> BeforeFrame;

protected:
    void RunFrame(double seconds) override
    {
        if (KillInFrames && (*KillInFrames)-- <= 0)
            ::kill(::getpid(), SIGKILL);
        if (BeforeFrame)
            BeforeFrame();
        PlayedSeconds += seconds;
        GameDriver::RunFrame(seconds);
    }
};

class Run {
public:
    explicit Run(const SoakOptions& options)
        : m_Options(options),
          m_Script(m_Game, options.ScriptFile),
          m_Player(m_Game, m_Script, options.Seed, options.Restarts),
          m_Errors(m_Player, m_Script, options.LogFrom)
    {
        m_Game.Seed = options.Seed;
        m_Player.KeepsTheAccount = !options.Restarts;
        m_Game.BeforeFrame = [this] {
            m_Pays.Follow();
            m_Saves.Follow();
            m_EventPays.Follow();
        };
        m_Script.Note(Format("wayfarer-drive --seed {0} < THIS_FILE", options.Seed));
    }
    Run(const Run&) = delete;
    ~Run() { m_Game.BeforeFrame = nullptr; }

    bool PlayToTheEnd()
    {
        try {
            Play();
            return true;
        } catch (const std::exception& error) {
            const std::string reason = Format("Action {0}: {1}", m_ActionCount, error.what());
            std::cerr << reason << '\n' << (m_Game.IsRunning() ? "On screen:\n" + m_Game.Tree() : "");
            m_Script.Note("balances\ntree", "");
            m_Script.Note(reason);
            return false;
        }
    }

private:
    void Play()
    {
        alarm(HangSeconds);
        m_Game.Start();
        m_Script.Reached().Follow();
        m_Player.Arrive();
        SampleMemory();
        while (m_ActionCount < m_Options.Actions) {
            alarm(HangSeconds);
            ++m_ActionCount;
            m_Player.Act();
            CheckBalances(m_Game);
            m_Player.CheckLives();
            m_Pays.Check();
            m_Saves.Check();
            m_EventPays.Check();
            if (!m_Options.KeepsGoing)
                m_Errors.Check();
            if (m_ActionCount % SampleEvery == 0) {
                SampleMemory();
                if (m_Game.IsRunning())
                    CheckNoAnr(false);
            }
            if (m_ActionCount % m_Options.ReportEvery == 0 && m_ActionCount < m_Options.Actions)
                std::cerr << Totals() << std::endl;
        }

        // For comparing a replay with.
        m_Script.Note(CheckBalances(m_Game) + "\n" + DescribeBoard(m_Game), "#= ");
        CheckNoAnr(true);
        if (m_ActionCount % SampleEvery != 0)
            SampleMemory();
        const std::string totals = Totals();
        m_Game.Quit();
        m_Errors.Check();
        std::cout << totals << '\n'
                  << m_Player.DescribeLevels() << '\n'
                  << m_Script.Reached().Describe() << '\n'
                  << m_Memory.Describe() << '\n';
    }

    void SampleMemory()
    {
        m_Memory.Sample(
            m_ActionCount, m_Script.LineCount(), m_Player.LastLevel(), m_Game.IsRunning() && m_Game.Sees("gameView"));
    }

    /// Loads, ads, restarts and backgrounds are no reason for the frame loop to stand. Tells each new report with the
    /// action near which it came, and throws at the end, or at once unless the run keeps going.
    void CheckNoAnr(bool isEnd)
    {
        const auto reports = JsonLinesRecorder("crash-reports").ReadAll();
        for (std::size_t index = m_AnrsSeen; index < reports.size(); ++index) {
            const Json& report = reports[index];
            if (report["name"].AsString() != "ANR")
                continue;
            m_AnrMessage = Format("An ANR was reported: {0}, of which it ran {1:0.00} s and waited {2:0.00} s for a "
                                  "processor",
                report["message"].AsString(), report["ranOnCpu"].AsDouble(), report["waitedForCpu"].AsDouble());
            std::cerr << Format("Line {0}, action {1}: {2}\n", m_Script.LineCount(), m_ActionCount, m_AnrMessage);
        }
        m_AnrsSeen = reports.size();
        if (!m_AnrMessage.empty() && (isEnd || !m_Options.KeepsGoing))
            throw DriveException(m_AnrMessage);
    }

    std::string Totals() const
    {
        const Player::Totals& done = m_Player.Done();
        return Format("seed {0}: {1} actions in {2:0} s, {3:0.0} h of play; ", m_Options.Seed, m_ActionCount,
                   m_RealTime.Real(), m_Game.PlayedSeconds / 3600)
            + Format("taps {0}, drags {1}, back keys {2}, clock jumps {3}, backgrounds {4}, faults switched {5}, "
                     "restarts {6}; ",
                done.Taps, done.Drags, done.BackKeys, done.ClockJumps, done.Backgrounds, done.Troubles, done.Restarts)
            + Format("wins within their pay {0}, cloud saves whole {1}, event rewards paid once {2}; ",
                m_Pays.WinsChecked(), m_Saves.SavesChecked(), m_EventPays.PaysChecked())
            + CheckBalances(m_Game) + "; " + Memory::Now().Describe();
    }

    SoakOptions m_Options;
    SystemClock m_RealTime;
    CountingDriver m_Game;
    Script m_Script;
    Player m_Player;
    ErrorWatch m_Errors;
    WinPayWatch m_Pays{m_Game};
    SaveWatch m_Saves{m_Game};
    EventPayWatch m_EventPays{m_Game};
    MemoryRecord m_Memory;
    int m_ActionCount = 0;
    /// The crash reports read so far, and the last ANR among them.
    std::size_t m_AnrsSeen = 0;
    std::string m_AnrMessage;
};

/// What the player has seen done: a level won, purchases completed, the events' marks of `EventMarks` and the pays of
/// `EventPayWatch`, under the state that it last played. A later round must find at least as much; a payment whose
/// mark a kill took back would be paid twice. A move into another state, or a load, brings that state's own progress
/// instead.
struct Witness {
    int Level = 0;
    int Purchases = 0;
    /// The events' marks and pays, by the name of the count and its instance.
    std::map<std::string, int> Done;
    std::string State;
    bool HasPlayedOtherDevice = false;

    static Witness Read(const std::filesystem::path& file)
    {
        Witness witness;
        std::ifstream lines(file);
        std::string what;
        std::string value;
        while (lines >> what >> value) {
            if (what == "loading" || what == "deleted" || (what == "state" && value != witness.State)) {
                witness = {
                    0, 0, {}, what == "state" ? value : "", witness.HasPlayedOtherDevice || value == OtherDeviceState};
                continue;
            }
            if (what == "state")
                continue;
            int& kept = what == "level" ? witness.Level : what == "purchases" ? witness.Purchases : witness.Done[what];
            kept = std::max(kept, Strings::TryParseInt(value).value_or(0));
        }
        return witness;
    }

    /// Reaches the disk before it returns, so that a kill right after it keeps the line.
    static void Write(const std::filesystem::path& file, std::string_view what, std::string_view value)
    {
        const std::string line = Format("{0} {1}\n", what, value);
        const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
        if (descriptor < 0 || write(descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size())
            || fsync(descriptor) != 0)
            throw Exception(Format("Can't write {0}", file.string()));
        close(descriptor);
    }
};

/// A model's value in a state's cloud entry; none when the entry or the member is missing.
std::optional<std::int64_t> CloudValue(const std::string& state, const std::string& model, std::string_view member)
{
    const auto entry = Hosted::DocumentDatabase::Peek("SyncProgress/" + state + "/State/UserModel-" + model);
    const Json* data = entry ? entry->Find("D") : nullptr;
    const auto value = data && data->IsString() ? Json::TryParse(data->AsString()) : std::nullopt;
    const Json* found = value && value->IsObject() ? value->Find(member) : nullptr;
    return found && found->IsInteger() ? std::optional(found->AsLong()) : std::nullopt;
}

/// Whether the game has started far enough for the witnesses to read it.
bool HasWhatWitnessesRead(const GameDriver& game)
{
    auto& services = game.Services();
    return services.TryResolve<Features::UserProgress::IUserProgressService>()
        && services.TryResolve<Kestrel::Template::Features::Payments::UserAnalytics::IPaymentUserAnalyticsService>()
        && services.TryResolve<Features::Leagues::ILeaguesService>()
        && services.TryResolve<Features::Leagues::ILeaguesHistoryService>();
}

int PurchaseCount(GameDriver& game)
{
    return game.Resolve<Kestrel::Template::Features::Payments::UserAnalytics::IPaymentUserAnalyticsService>()
        .TotalPurchasesCount();
}

int Level(GameDriver& game)
{
    return game.Resolve<Features::UserProgress::IUserProgressService>().GetLevel();
}

/// The points of each league as last seen, by league number: the bots' as they came, the player's as a won level's
/// popup showed them. A later round must find at least as many.
struct LeagueWitness {
    struct Points {
        std::int64_t Bots = 0;
        std::int64_t Player = 0;
    };

    static std::int64_t Number(GameDriver& game)
    {
        auto& leagues = game.Resolve<Features::Leagues::ILeaguesService>();
        return leagues.Started() ? leagues.GetLeagueNumber() : 0;
    }

    static Points Now(GameDriver& game)
    {
        Points points;
        for (const auto& participant : game.Resolve<Features::Leagues::ILeaguesService>().GetParticipants())
            (participant.IsPlayer() ? points.Player : points.Bots) += participant.Points();
        return points;
    }

    static void Write(const std::filesystem::path& file, std::int64_t number, Points points)
    {
        Witness::Write(file, ToText(number), Format("{0} {1}", points.Bots, points.Player));
    }

    static Points Read(const std::filesystem::path& file, std::int64_t number)
    {
        std::ifstream lines(file);
        std::int64_t league = 0;
        Points line;
        Points most;
        // A load, marked by a negative league, brings the points of the loaded state; a deletion, none.
        while (lines >> league >> line.Bots >> line.Player) {
            if (league < 0)
                most = {};
            else if (league == number)
                most = {std::max(most.Bots, line.Bots), std::max(most.Player, line.Player)};
        }
        return most;
    }

    /// A league is whole: one player and its bots, each once, and every finished league waits once.
    static void Check(GameDriver& game, const std::filesystem::path& file)
    {
        auto& leagues = game.Resolve<Features::Leagues::ILeaguesService>();
        if (leagues.Started()) {
            std::set<std::string> names;
            int players = 0;
            for (const auto& participant : leagues.GetParticipants()) {
                players += participant.IsPlayer() ? 1 : 0;
                if (!names.insert(participant.Name()).second)
                    throw DriveException(Format("The league has {0} twice", participant.Name()));
            }
            if (players != 1 || names.size() < 2)
                throw DriveException(Format("The league has {0} players and {1} participants", players, names.size()));
        }
        const auto ids = game.Resolve<Features::Leagues::ILeaguesHistoryService>().GetHistoryIds();
        if (std::set(ids.begin(), ids.end()).size() != ids.size())
            throw DriveException("A finished league waits twice in the history");
        const Points seen = Read(file, Number(game));
        const Points now = Now(game);
        if (now.Bots < seen.Bots)
            throw DriveException(
                Format("The bots of league {0} had {1} points, now {2}", Number(game), seen.Bots, now.Bots));
        if (now.Player < seen.Player)
            throw DriveException(
                Format("The player of league {0} had {1} points, now {2}", Number(game), seen.Player, now.Player));
    }
};

/// Every saved model is whole JSON, and nothing that was seen done has gone.
void CheckSurvivors(GameDriver& game, const Witness& witness)
{
    for (const std::string& key : Preferences::Keys()) {
        // A cloud load that a kill cut short is undone as the game starts.
        if (key.starts_with("__Backup__"))
            throw DriveException(Format("The backup {0} outlived the start", key));
        if (!key.starts_with("UserModel-"))
            continue;
        const auto model = Json::TryParse(Preferences::ValueText(key));
        if (!model || !model->IsObject())
            throw DriveException(Format("{0} no longer parses: {1}", key, Preferences::ValueText(key)));
    }
    // A device plays its own progress or a loaded state's whole, which is never behind that state's last save.
    const std::string state = PlayersState(game);
    if (const auto saved = CloudValue(state, "UserProgressUserModel", "Level"); saved && Level(game) < *saved)
        throw DriveException(Format(
            "The game is at level {0} under the state {1}, whose cloud has level {2}", Level(game), state, *saved));
    // Another device's state stays as that device left it until this one plays it; a kill may have come before the
    // first round put it there.
    if (!witness.HasPlayedOtherDevice && state != OtherDeviceState) {
        const std::string other(OtherDeviceState);
        const auto level = CloudValue(other, "UserProgressUserModel", "Level");
        const auto coins = CloudValue(other, "CurrencyCoinsUserModel", "Amount");
        if (level.value_or(OtherDeviceLevel) != OtherDeviceLevel
            || coins.value_or(OtherDeviceCoins) != OtherDeviceCoins)
            throw DriveException("The other device's state in the cloud changed while this one did not play it");
    }
    // A move into another state that ended just before the kill was not seen yet.
    if (!witness.State.empty() && state != witness.State)
        return;
    if (Level(game) < witness.Level)
        throw DriveException(Format("Level {0} was reached, but the game is back at {1}", witness.Level, Level(game)));
    if (PurchaseCount(game) < witness.Purchases)
        throw DriveException(
            Format("{0} purchases were done, but the game knows of {1}", witness.Purchases, PurchaseCount(game)));
    // Only the week and the match that are still stored can be compared; a new one starts from nothing.
    for (const auto& [what, count] : EventMarks()) {
        const auto seen = witness.Done.find(what);
        if (seen != witness.Done.end() && count < seen->second)
            throw DriveException(Format("The {0} {1} was {2}, but the game is back at {3}",
                what.starts_with("stage@") ? "tug match's" : "challenge's", what, seen->second, count));
    }
}

/// Where the events that never reached the topic are held, so that a failure tells which part lost them.
std::string WhereTheyWait(GameDriver& game, const std::vector<std::string>& lost)
{
    using Kestrel::Template::Features::GooglePubSubAnalytics::GooglePubSubAnalyticsListener;
    using Kestrel::Template::Features::InternetConnection::IInternetConnectionService;
    const auto* listener = game.IsRunning() ? game.Services().TryResolve<GooglePubSubAnalyticsListener>() : nullptr;
    if (!listener)
        return "The game has no topic listener.";
    const auto& store = listener->Store();
    const auto restoration = GameDriver::NumberedEventsInLines(store.RestorationFile());
    const auto journal = GameDriver::NumberedEventsInLines(store.JournalFile());
    std::map<std::string, std::vector<std::string>> places;
    for (const auto& key : lost) {
        const bool isWaiting = restoration.contains(key);
        const bool isJournaled = journal.contains(key);
        places[isWaiting && isJournaled ? "in both files"
                : isWaiting             ? "in the restoration file"
                : isJournaled           ? "in the journal only"
                                        : "in neither file"]
            .push_back(key);
    }
    const auto* internet = game.Services().TryResolve<IInternetConnectionService>();
    std::string text = Format(
        "The listener is {0}, with {1} events in memory, chunks of {2}, {3} bytes to restore; the game counts as {4}.",
        listener->IsEnabled() ? "on" : "off", listener->QueuedEvents(), listener->ChunkSize(),
        store.Exists() ? store.Size() : 0, internet && internet->HasAccessToInternet() ? "online" : "offline");
    for (const auto& [place, keys] : places)
        text += Format("\n{0} {1}: {2}", keys.size(), place, Strings::Join(", ", keys));
    return text;
}

/// Every event that the game numbered reached the topic once online, and none came more often than the kills explain:
/// a kill repeats at most the batches whose answer it cut off.
void CheckTopic(GameDriver& game, int kills)
{
    game.SetOnline(true);
    const auto key = [](const std::string& name, const std::string& number) { return name + " " + number; };
    const auto missing = [&] {
        std::set<std::string> received;
        for (const auto& message : Hosted::PubSub::Received()) {
            for (const Json& param : message.Record["event_params"].Elements()) {
                if (param["key"].AsString() == "seq_num")
                    received.insert(key(message.Record["event_name"].AsString(), param["value"].AsString()));
            }
        }
        // What had not reached the topic when the player deleted the account went with it, and so did what the game
        // made until it closed: the next start begins with "app_started".
        auto events = game.AllAnalytics();
        const auto isNamed = [](std::string_view name) {
            return [name](const auto& event) { return event.first == name; };
        };
        const auto deletion = std::find_if(events.rbegin(), events.rend(), isNamed("delete_account"));
        if (deletion != events.rend())
            events.erase(events.begin(), std::find_if(deletion.base(), events.end(), isNamed("app_started")));
        std::vector<std::string> lost;
        for (const auto& [name, params] : events) {
            if (const auto number = params.find("seq_num");
                number != params.end() && !received.contains(key(name, number->second)))
                lost.push_back(key(name, number->second));
        }
        return lost;
    };
    // The records are read whole, so only once a second.
    std::vector<std::string> lost = missing();
    for (int second = 0; second < 60 && !lost.empty(); ++second) {
        game.Wait(1);
        lost = missing();
    }
    if (!lost.empty())
        throw DriveException(Format(
            "These events never reached the topic: {0}\n{1}", Strings::Join(", ", lost), WhereTheyWait(game, lost)));
    for (const auto& message : Hosted::PubSub::Received()) {
        if (message.Repeats > kills)
            throw DriveException(Format("The topic got {0} {1} times over {2} kills",
                message.Record["event_name"].AsString(), message.Repeats + 1, kills));
    }
}

/// What a round of kills writes down of the player beside the game's folder.
constexpr std::string_view WitnessFile = "witness";
constexpr std::string_view LeagueWitnessFile = "league-witness";
/// Each event's pay that reached the disk, one a line, by the key of `EventPayWatch`.
constexpr std::string_view EventPaysFile = "event-pays";
/// Marks beside the game's folder that a round's store deferred a purchase, and that one of a deleted account may
/// still come: the store delivers it rounds later.
constexpr std::string_view DeferredMarkFile = "deferred-purchases";
constexpr std::string_view UnnamedMarkFile = "unnamed-purchases";

/// Tells the player what earlier rounds left to come, and marks what this one adds.
void CarryPurchasesToCome(Player& player, const std::filesystem::path& folder)
{
    player.ExpectFromEarlier(
        std::filesystem::exists(folder / DeferredMarkFile), std::filesystem::exists(folder / UnnamedMarkFile));
    if (player.MayHaveDeferred() && !std::filesystem::exists(folder / DeferredMarkFile))
        Files::Write(folder / DeferredMarkFile, "");
    if (player.MayDeliverUnnamedPurchases() && !std::filesystem::exists(folder / UnnamedMarkFile))
        Files::Write(folder / UnnamedMarkFile, "");
}

/// Kept in the game's own store, which only a deletion of the account empties, and a cloud load leaves alone.
constexpr auto StoreMarkerKey = "SoakWitnessedStore";

/// When the game's store is not the one that the witnesses saw, because the player deleted the account, forgets what
/// was seen done, which was the deleted player's, though not what was seen of the other device's state, and marks the
/// new store. The witnesses are told first, so that a kill at any moment leaves nothing of the deleted player. Whether
/// it forgot.
bool ForgetDeletedPlayer(const std::filesystem::path& folder)
{
    if (Preferences::HasKey(StoreMarkerKey))
        return false;
    Witness::Write(folder / WitnessFile, "deleted", "account");
    LeagueWitness::Write(folder / LeagueWitnessFile, -1, {});
    Preferences::SetString(StoreMarkerKey, "1");
    Preferences::Save();
    return true;
}

/// The models that hold what a player owns and has reached, which a load must bring whole.
constexpr std::string_view OwnedModels[] = {"UserProgressUserModel", "CurrencyCoinsUserModel", "BoosterUndoUserModel",
    "BoosterShuffleUserModel", "BoosterMagnetUserModel", "BoosterEightCellUserModel"};

/// The stored model of each balance that a reward pays, by the reward's type.
const std::map<std::string, std::string, std::less<>> BalanceModels{{"Coins", "UserModel-CurrencyCoinsUserModel"},
    {"Undo", "UserModel-BoosterUndoUserModel"}, {"Shuffle", "UserModel-BoosterShuffleUserModel"},
    {"Magnet", "UserModel-BoosterMagnetUserModel"}, {"EightCell", "UserModel-BoosterEightCellUserModel"}};

/// What a round aimed at a reward writes down as the collection begins: each paid balance's model as the disk held it.
constexpr std::string_view RewardWitnessFile = "reward-witness";

/// Each entry of a state in the cloud, by its key.
std::map<std::string, std::string> CloudEntries(const std::string& state)
{
    std::map<std::string, std::string> entries;
    for (const auto& [key, fields] : Hosted::DocumentDatabase::PeekCollection("SyncProgress/" + state + "/State")) {
        if (const Json* data = fields.Find("D"); data && data->IsString())
            entries[key] = data->AsString();
    }
    return entries;
}

/// Watches each load of a state into the game: it leaves the cloud as it was, and once every feature has read the
/// loaded state again, with the game under that state, the player owns what the cloud held, not part of it and part of
/// what the device had before. What the loaded state's own rules change after that, as a day that ended while it was
/// away paying its chests, is the loaded player's.
class LoadWatch {
public:
    explicit LoadWatch(GameDriver& game) : m_Game(game) {}

    /// Listens to a game that started since the last call.
    void Follow()
    {
        using Kestrel::Platform::Synchronization::ISynchronizationService;
        using Kestrel::Platform::Synchronization::SynchronizationResult;
        using namespace Kestrel::Template::UserState;
        const bool isNew = m_Game.IsRunning() && m_Game.StartCount() != m_FollowedStart;
        // Both are bound a while into the start, one after the other.
        auto* sync = isNew ? m_Game.Services().TryResolve<ISynchronizationService>() : nullptr;
        auto* userState = isNew ? m_Game.Services().TryResolve<IUserStateService>() : nullptr;
        if (!sync || !userState)
            return;
        m_FollowedStart = m_Game.StartCount();
        m_Listening = std::make_unique<Owner>();
        m_FollowsRewards = false;
        m_Target.clear();
        sync->StateWillBeLoaded.Subscribe(m_Listening.get(), [this](const std::string& state) {
            m_Target = state;
            m_Cloud = CloudEntries(state);
            m_CloudAfterLoad.reset();
            m_Applied.reset();
            m_Paid.clear();
            m_IsReading = false;
            FollowRewards();
        });
        // Read before any save can follow it: from then on, the loaded player may save what its own rules change.
        sync->StateLoaded.Subscribe(m_Listening.get(), [this](const SynchronizationResult& result) {
            if (m_Target.empty())
                return;
            m_CloudAfterLoad = CloudEntries(m_Target);
            m_HasFailed = !result.IsSuccess();
            m_IsReading = true;
        });
        userState->UserStateLoadProgressChanged.Subscribe(
            m_Listening.get(), [this](const UserStateLoadProgressPtr& progress) {
                if (!m_Target.empty() && progress->State() == UserStateLoadProgressStates::ReinitializationFinished) {
                    m_Applied = OwnedEntries();
                    m_IsReading = false;
                }
            });
    }

    /// After each action. Throws `DriveException` for a load that brought half of each. Counts the loads checked.
    void Check()
    {
        if (m_Target.empty() || IsLoadingState(m_Game))
            return;
        const std::string target = std::exchange(m_Target, {});
        if (const auto now = std::exchange(m_CloudAfterLoad, {}).value_or(m_Cloud); now != m_Cloud) {
            std::vector<std::string> changed;
            for (const auto& [key, value] : now)
                if (const auto before = m_Cloud.find(key); before == m_Cloud.end() || before->second != value)
                    changed.push_back(key);
            throw DriveException(Format("A load of the state {0} changed its entries in the cloud: {1}", target,
                changed.empty() ? std::string("some went") : Strings::Join(", ", changed)));
        }
        // A load that failed gives the device its own progress back, as the kills check, also where the device stays
        // in the state, as after a sign-in that kept it.
        if (std::exchange(m_HasFailed, false) || PlayersState(m_Game) != target)
            return;
        ++m_Checked;
        const auto applied = std::exchange(m_Applied, {}).value_or(OwnedEntries());
        for (const auto& [key, local] : applied) {
            const auto cloud = m_Cloud.find(key);
            if (cloud == m_Cloud.end())
                continue;
            const auto paid = m_Paid.find(key);
            const std::string expected = paid == m_Paid.end() ? cloud->second : WithPaid(cloud->second, paid->second);
            if (!local || Json::TryParse(*local) != Json::TryParse(expected))
                throw DriveException(Format("After a load of the state {0}, {1} held {2} where the cloud has {3}{4}",
                    target, key, local.value_or("nothing"), cloud->second,
                    paid == m_Paid.end() ? std::string() : Format(" and {0} were paid as it was read", paid->second)));
        }
    }

    int Checked() const { return m_Checked; }

private:
    using Entries = std::map<std::string, std::optional<std::string>>;

    /// A feature that reads the loaded state again may pay what it holds due, as the challenge pays the rewards of
    /// its days' stars: the balance then holds the cloud's amount and that pay.
    void FollowRewards()
    {
        using Kestrel::Template::Features::RewardsService::IRewardsService;
        using Kestrel::Template::Features::RewardsService::RewardsCollectionResult;
        auto* rewards = m_Game.Services().TryResolve<IRewardsService>();
        if (!rewards || std::exchange(m_FollowsRewards, true))
            return;
        rewards->OnRewardsCollected.Subscribe(
            m_Listening.get(), [this](const std::string&, const RewardsCollectionResult& result, const Json&) {
                if (!m_IsReading)
                    return;
                for (const auto& reward : result.CollectedRewards) {
                    if (const auto model = reward ? BalanceModels.find(reward->Type) : BalanceModels.end();
                        model != BalanceModels.end())
                        m_Paid[model->second] += reward->Amount;
                }
            });
    }

    static std::string WithPaid(const std::string& text, std::int64_t paid)
    {
        auto value = Json::TryParse(text);
        for (const char* member : {"Amount", "m_Amount"}) {
            if (const Json* amount = value && value->IsObject() ? value->Find(member) : nullptr;
                amount && amount->IsInteger()) {
                (*value)[member] = amount->AsLong() + paid;
                return value->Dump();
            }
        }
        return text;
    }

    static Entries OwnedEntries()
    {
        Entries entries;
        for (const std::string_view model : OwnedModels) {
            const std::string key = "UserModel-" + std::string(model);
            entries[key] = Preferences::HasKey(key) ? std::optional(Preferences::ValueText(key)) : std::nullopt;
        }
        return entries;
    }

    GameDriver& m_Game;
    int m_FollowedStart = 0;
    std::unique_ptr<Owner> m_Listening;
    std::string m_Target;
    std::map<std::string, std::string> m_Cloud;
    std::optional<std::map<std::string, std::string>> m_CloudAfterLoad;
    /// What rewards paid into each balance's model as the features read the loaded state again.
    std::map<std::string, std::int64_t> m_Paid;
    bool m_IsReading = false;
    bool m_FollowsRewards = false;
    bool m_HasFailed = false;
    /// The player's entries as the features had read the loaded state again.
    std::optional<Entries> m_Applied;
    int m_Checked = 0;
};

} // namespace

std::string CheckRewardPaidWhole(const std::filesystem::path& folder)
{
    const auto witness = Files::Read(folder / RewardWitnessFile);
    std::filesystem::remove(folder / RewardWitnessFile);
    if (!witness)
        return "";
    // A copy, so that the next round's game finds its store as the kill left it.
    const Files::TemporaryFolder copy;
    for (const std::string_view ending : {"", "-wal", "-shm"}) {
        const auto file = folder / "player" / Format("preferences.db{0}", ending);
        if (std::filesystem::exists(file))
            std::filesystem::copy_file(file, copy.Path() / file.filename());
    }
    PreferenceStore store;
    store.Open(copy.Path() / "preferences.db");
    std::vector<std::string> paid;
    std::vector<std::string> unpaid;
    for (const std::string& line : Strings::Split(*witness, "\n")) {
        const auto space = line.find(' ');
        if (space == std::string_view::npos)
            continue;
        const std::string key(line.substr(0, space));
        const auto* value = store.Find(key);
        const auto* text = value ? std::get_if<std::string>(value) : nullptr;
        (text && *text != line.substr(space + 1) ? paid : unpaid).push_back(key);
    }
    if (paid.empty() || unpaid.empty())
        return "";
    return Format("A kill while rewards were paid left {0} paid and {1} as before", Strings::Join(", ", paid),
        Strings::Join(", ", unpaid));
}

bool PlayTwoProfiles(const SoakOptions& options)
{
    const Files::TemporaryFolder scratch;
    Random chance(options.Seed);
    std::set<std::string> arrived;
    int loads = 0;
    int wins = 0;
    int savesChecked = 0;
    int eventPaysChecked = 0;
    // The highest level that each state's cloud has held: a device that saves over another's newer progress would
    // take the state back.
    std::map<std::string, std::int64_t> highest;
    for (int round = 0; round < options.Profiles; ++round) {
        // Two devices, mostly in turns, that share one cloud and one world's clock.
        const std::string profile = round < 2 ? (round == 0 ? "a" : "b") : (chance.Next(3) == 0 ? "b" : "a");
        const int seed = options.Seed * 1000 + round;
        CountingDriver game;
        game.Options.Device.DataDir = scratch.Path() / profile;
        game.Options.Device.HostedDir = scratch.Path() / "hosted";
        game.Seed = seed;
        const KeptClock clock(game.Clock, scratch.Path());
        Script script(game, scratch.Path() / Format("round-{0}", round));
        Player player(game, script, seed, false);
        const ErrorWatch errors(player, script, options.LogFrom);
        LoadWatch watch(game);
        WinPayWatch pays(game);
        SaveWatch saves(game);
        EventPayWatch eventPays(game);
        game.BeforeFrame = [&] {
            pays.Follow();
            saves.Follow();
            eventPays.Follow();
        };
        const ScopeGuard unfollow([&] { game.BeforeFrame = nullptr; });
        int action = 0;
        try {
            script.Note(Format("wayfarer-drive --seed {0} --data-dir DEVICE_{1} --hosted-dir HOSTED < THIS_FILE", seed,
                Strings::ToUpper(profile)));
            if (round > 0)
                player.ExpectTrouble();
            alarm(HangSeconds);
            game.Start();
            // The other device's round may have left the network off or a stand-in failing.
            player.Recover();
            if (arrived.insert(profile).second) {
                // A device's arrival puts the third device's progress in the cloud again.
                player.Arrive();
                if (const auto other = highest.find(std::string(OtherDeviceState)); other != highest.end())
                    other->second = OtherDeviceLevel;
            }
            const int actions = 100 + chance.Next(std::max(options.Actions, 1));
            // Each device signs into an account at some moment, as a player who moves between them does, and tries
            // again a little later while the sheet does not come, as when the network is not ready yet.
            int signInAt = chance.Next(actions / 2);
            for (; action < actions; ++action) {
                if (action >= signInAt && game.IsRunning() && (game.Sees("lobby") || game.Sees("exitLevel"))
                    && !IsLoadingState(game)) {
                    signInAt = action + 20;
                    // The devices' own account mostly, or the one of the third device's state in the cloud, so that
                    // each moves between states.
                    const std::string account = Format("signInAccount{0}", chance.Next(3) == 0 ? 4 : 1);
                    script.Run("cloud-signout Facebook");
                    script.Run("wait 1");
                    script.Run("cloud-signin Facebook");
                    script.Run("wait 1");
                    // A store's sheet that came first may cover it; the player comes back to it then.
                    if (game.CanTap(account)) {
                        script.Run("tap " + account);
                        signInAt = actions;
                    }
                }
                watch.Follow();
                alarm(HangSeconds);
                player.Act();
                clock.Save();
                errors.Check();
                watch.Check();
                pays.Check();
                saves.Check();
                eventPays.Check();
            }
            if (game.IsRunning()) {
                highest.try_emplace(PlayersState(game), 0);
                for (auto& [state, level] : highest) {
                    const auto now = CloudValue(state, "UserProgressUserModel", "Level").value_or(0);
                    if (now < level)
                        throw DriveException(
                            Format("The cloud's state {0} went back from level {1} to {2}", state, level, now));
                    level = now;
                }
            }
            loads += watch.Checked();
            wins += pays.WinsChecked();
            savesChecked += saves.SavesChecked();
            eventPaysChecked += eventPays.PaysChecked();
            std::cerr << Format("round {0} on device {1}: state {2}, level {3}, {4} loads checked\n", round, profile,
                PlayersState(game), Level(game), watch.Checked());
            chance.Next(2) == 0 ? game.Quit() : game.Kill();
            clock.Save();
        } catch (const std::exception& error) {
            std::cerr << Format("Round {0} on device {1}, action {2}: {3}\n", round, profile, action, error.what())
                      << (game.IsRunning() ? "On screen:\n" + game.Tree() : "") << Format("Round {0} played:\n", round)
                      << Files::Read(scratch.Path() / Format("round-{0}", round)).value_or("");
            return false;
        }
    }
    std::cout << Format(
        "seed {0}: {1} rounds on two devices over one cloud; {2} loads of a state brought it whole, "
        "{3} saves left the cloud with the saving device's state, {4} wins paid within their settings, {5} event "
        "rewards paid once\n",
        options.Seed, options.Profiles, loads, savesChecked, wins, eventPaysChecked);
    return true;
}

bool Soak(const SoakOptions& options)
{
    return options.Profiles > 0 ? PlayTwoProfiles(options) : Run(options).PlayToTheEnd();
}

bool PlayUntilKilled(
    const SoakOptions& options, const std::filesystem::path& folder, int round, KillAim aim, int reports)
{
    std::filesystem::create_directories(folder);
    const auto witnessFile = folder / WitnessFile;
    const auto leagueWitnessFile = folder / LeagueWitnessFile;
    const int seed = options.Seed * 1000 + round;
    CountingDriver game;
    game.Options.Device.DataDir = folder;
    game.Seed = seed;
    // A kill ends the app, not the device: its clock goes on where the last round left it, as its replay's does.
    const KeptClock clock(game.Clock, folder);
    Script script(game, folder / Format("round-{0}", round));
    Player player(game, script, seed, false);
    // What was played under a flagged state is not kept, and a later round could not tell.
    player.FlagsTheState = false;
    const ErrorWatch errors(player, script, options.LogFrom);
    WinPayWatch pays(game);
    SaveWatch saves(game);
    EventPayWatch eventPays(game);
    // What earlier rounds saw paid; a kill may have cut the player's deletion short, which the start then finishes.
    eventPays.Earlier(Witness::Read(witnessFile).Done);
    eventPays.IsStoreOfEarlier = [] { return Preferences::HasKey(StoreMarkerKey); };
    eventPays.Recorded = [&](const std::string& key, int count) {
        Witness::Write(witnessFile, key, ToText(count));
        // For the last round's totals, which a load does not forget.
        Files::Append(folder / EventPaysFile, key + "\n");
    };
    game.BeforeFrame = [&] {
        pays.Follow();
        saves.Follow();
        eventPays.Follow();
    };
    const ScopeGuard unfollow([&] { game.BeforeFrame = nullptr; });
    // Said at once, since the round's kill may come before the action ends.
    const auto failed = [&](const std::string& failure) {
        std::cerr << Format("Round {0}: {1}\n", round, failure);
        [[maybe_unused]] const auto written = write(reports, &KillMarks::Failed, 1);
    };
    pays.Failed = failed;
    saves.Failed = failed;
    eventPays.Failed = failed;
    try {
        if (round > 0)
            player.ExpectTrouble();
        CarryPurchasesToCome(player, folder);
        alarm(HangSeconds);
        game.Start();
        if (round == 0)
            player.Arrive();
        else
            player.Recover();
        // A kill just after the player deleted the account leaves a new player, whose start asks its questions
        // before it makes what the witnesses read: the player answers them first.
        while (game.IsRunning() && !HasWhatWitnessesRead(game)) {
            alarm(HangSeconds);
            player.Act();
            clock.Save();
            errors.Check();
        }
        if (ForgetDeletedPlayer(folder))
            eventPays.Forget();
        CheckSurvivors(game, Witness::Read(witnessFile));
        LeagueWitness::Check(game, leagueWitnessFile);
        errors.Check();
        if (round == options.Kills) {
            alarm(HangSeconds);
            CheckTopic(game, options.Kills);
            const Witness witness = Witness::Read(witnessFile);
            std::string challenge;
            for (const auto& [what, count] : witness.Done)
                challenge += Format(", {0} {1}", what, count);
            std::map<std::string, int> pays;
            const std::string paysSeen = Files::Read(folder / EventPaysFile).value_or("");
            for (const std::string& key : Strings::Split(paysSeen, "\n")) {
                if (const auto at = key.find('@'); at != std::string::npos)
                    ++pays[std::string(key.substr(0, at))];
            }
            std::string paid;
            for (const auto& [kind, count] : pays)
                paid += Format(", {0} {1}", kind, count);
            std::cout << Format("the player is at level {0} with {1} purchases; level {2} and {3} were seen done{4}; "
                                "event rewards paid once, by kind: {5}\n",
                Level(game), PurchaseCount(game), witness.Level, witness.Purchases, challenge,
                paid.empty() ? std::string("none") : paid.substr(2))
                      << std::flush;
            game.Quit();
            return true;
        }
        Witness seen{Level(game), PurchaseCount(game), {}, Witness::Read(witnessFile).State};
        std::int64_t seenLeague = 0;
        LeagueWitness::Points seenPoints;
        char lastMark = 0;
        // The aimed operation is over within a frame or two on the stand-ins, far too soon for a killer outside to
        // meet it: the round ends itself, between two of the store's writes of chance once it begins, or at the
        // latest some frames later.
        Random writes(seed);
        const KillAim aimed = aim;
        std::optional<int> writesLeft;
        const auto mark = [&](char what) {
            lastMark = what;
            [[maybe_unused]] const auto written = write(reports, &what, 1);
            const bool isAimed = (aimed == KillAim::Save && what == KillMarks::SaveStarted)
                || (aimed == KillAim::Load && what == KillMarks::LoadStarted)
                || (aimed == KillAim::Reinitialization && what == KillMarks::LoadWritten)
                || (aimed == KillAim::Reward && what == KillMarks::RewardStarted);
            if (!isAimed || writesLeft)
                return;
            writesLeft = writes.Next(AimedWrites(aimed) + 1) - 1;
            game.KillInFrames = AimedFrames;
            if (*writesLeft < 0)
                ::kill(::getpid(), SIGKILL);
        };
        // Each paid balance's model as the store last wrote it.
        std::map<std::string, std::string> onDisk;
        // Told before a load writes anything, so that a kill during it finds the lines.
        const Owner watcher;
        const Kestrel::Platform::Synchronization::ISynchronizationService* watched = nullptr;
        for (;;) {
            using namespace Kestrel::Template::UserState;
            // Both are bound a while into the start, one after the other.
            auto* sync = game.IsRunning()
                ? game.Services().TryResolve<Kestrel::Platform::Synchronization::ISynchronizationService>()
                : nullptr;
            if (auto* userState = sync ? game.Services().TryResolve<IUserStateService>() : nullptr;
                userState && sync != watched) {
                watched = sync;
                sync->StateWillBeLoaded.Subscribe(&watcher, [&](const std::string& state) {
                    Witness::Write(witnessFile, "loading", state);
                    LeagueWitness::Write(leagueWitnessFile, -1, {});
                    seen = {Level(game), PurchaseCount(game)};
                    seenLeague = 0;
                    seenPoints = {};
                    mark(KillMarks::LoadStarted);
                });
                sync->StateLoaded.Subscribe(&watcher, [&](const auto&) { mark(KillMarks::LoadWritten); });
                sync->StateWillBeSaved.Subscribe(&watcher, [&](const auto&) { mark(KillMarks::SaveStarted); });
                sync->StateSaved.Subscribe(&watcher, [&](const auto&) { mark(KillMarks::SaveEnded); });
                Preferences::Written().Subscribe(&watcher, [&] {
                    // Just written, the store in memory is what the disk holds.
                    for (const auto& [type, key] : BalanceModels)
                        onDisk[key] = Preferences::ValueText(key);
                    if (writesLeft && (*writesLeft)-- == 0)
                        ::kill(::getpid(), SIGKILL);
                });
                using Kestrel::Template::Features::RewardsService::IRewardsService;
                using Kestrel::Template::Features::RewardsService::RewardsCollectionInformation;
                if (auto* rewards = game.Services().TryResolve<IRewardsService>();
                    rewards && aimed == KillAim::Reward) {
                    rewards->OnRewardsWillBeCollected.Subscribe(
                        &watcher, [&](const std::string&, const RewardsCollectionInformation& collection, const Json&) {
                            // Only the disk as a write left it is known; a reward of nothing changes nothing.
                            std::set<std::string> keys;
                            for (const auto& entry : collection.Information) {
                                const auto model = BalanceModels.find(entry.Reward->Type);
                                if (entry.Collectable && entry.Reward->Amount > 0 && model != BalanceModels.end()
                                    && onDisk.contains(model->second))
                                    keys.insert(model->second);
                            }
                            if (writesLeft || keys.size() < 2)
                                return;
                            std::string witness;
                            for (const std::string& key : keys)
                                witness += Format("{0} {1}\n", key, onDisk[key]);
                            Files::Write(folder / RewardWitnessFile, witness);
                            mark(KillMarks::RewardStarted);
                        });
                }
                userState->UserStateLoadProgressChanged.Subscribe(
                    &watcher, [&](const UserStateLoadProgressPtr& progress) {
                        if (progress->State() == UserStateLoadProgressStates::ReinitializationFinished)
                            mark(KillMarks::LoadEnded);
                    });
            }
            // The aimed operation, once the game has a screen to start it from.
            if (aim != KillAim::Anywhere && aim != KillAim::Reward && game.IsRunning()
                && (game.Sees("lobby") || game.Sees("exitLevel")) && !IsLoadingState(game)) {
                // A state that the cloud has nothing of yet, as after a deletion or before its first save, can only
                // be refused, and the refusal is rightly logged as an error: the round is killed elsewhere.
                if (aim == KillAim::Save || !CloudEntries(PlayersState(game)).empty()) {
                    // Now and then the cloud fails it, or leaves it waiting until the kill; the next round ends that.
                    if (writes.Next(3) == 0) {
                        player.ExpectTrouble();
                        script.Run(std::data(AimedFaults)[writes.Next(static_cast<int>(std::size(AimedFaults)))]);
                    }
                    script.Run(aim == KillAim::Save ? "cloud-save" : "cloud-load");
                }
                aim = KillAim::Anywhere;
            }
            if (const std::string state = PlayersState(game);
                state != seen.State && !IsLoadingState(game) && game.IsRunning() && HasWhatWitnessesRead(game)) {
                Witness::Write(witnessFile, "state", state);
                seen = {Level(game), PurchaseCount(game), {}, state};
            }
            alarm(HangSeconds);
            player.Act();
            clock.Save();
            player.CheckLives();
            errors.Check();
            pays.Check();
            saves.Check();
            eventPays.Check();
            CarryPurchasesToCome(player, folder);
            // A player who quit starts the game again, which asks its questions first.
            if (!game.IsRunning() || !HasWhatWitnessesRead(game))
                continue;
            if (player.TakeDeletion() && ForgetDeletedPlayer(folder)) {
                // The new player's game may still be starting, with nothing to ask yet; it has done nothing so far.
                eventPays.Forget();
                seen = {};
                seenLeague = 0;
                seenPoints = {};
            }
            if (game.Sees("nextLevel") && Level(game) > seen.Level)
                Witness::Write(witnessFile, "level", ToText(seen.Level = Level(game)));
            if (PurchaseCount(game) > seen.Purchases)
                Witness::Write(witnessFile, "purchases", ToText(seen.Purchases = PurchaseCount(game)));
            // Until a load has read the models again, the league in memory is the one that the load replaces.
            if (!IsLoadingState(game)) {
                if (LeagueWitness::Number(game) != seenLeague) {
                    seenLeague = LeagueWitness::Number(game);
                    seenPoints = {};
                }
                const LeagueWitness::Points now = LeagueWitness::Now(game);
                const bool isShown = game.Sees("nextLevel") && now.Player > seenPoints.Player;
                if (now.Bots > seenPoints.Bots || isShown) {
                    seenPoints = {std::max(now.Bots, seenPoints.Bots), isShown ? now.Player : seenPoints.Player};
                    LeagueWitness::Write(leagueWitnessFile, seenLeague, seenPoints);
                }
            }
            for (const auto& [what, count] : EventMarks()) {
                if (int& kept = seen.Done[what]; count > kept)
                    Witness::Write(witnessFile, what, ToText(kept = count));
            }
        }
    } catch (const std::exception& error) {
        [[maybe_unused]] const auto written = write(reports, &KillMarks::Failed, 1);
        // A round plays on from where the kills before it left the player, so its script alone replays nothing:
        // the screen and the round's steps tell what happened.
        std::cerr << Format("Round {0}: {1}\n", round, error.what())
                  << (game.IsRunning() ? "On screen:\n" + game.Tree() : "") << Format("Round {0} played:\n", round)
                  << Files::Read(folder / Format("round-{0}", round)).value_or("");
        return false;
    }
}

} // namespace Testing
