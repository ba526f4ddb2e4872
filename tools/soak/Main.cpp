#include "Soak.h"
#include "engine/core/Random.h"
#include "engine/device/Files.h"
#include "engine/scene/CommandLine.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <iostream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

using namespace Engine;

/// The rounds aimed at a reward draw from chance of their own.
constexpr int RewardSeed = 0x4e3a;

constexpr std::string_view Help = R"(Usage: wayfarer-soak [OPTION...]
Plays the whole game off screen: random taps, stretches of good play, clock jumps, trips to
the background, going offline, failing stand-ins and restarts. It ends with a line of totals.

It fails on a crash, a hang, a sanitizer report, an unexpected error in the log, a negative
balance or one that a restart changes, a life due later than a full refill or brought by
setting the clock, a board that shows something else than the rules hold, a won level that
pays more coins or league points than the settings that the build ships allow it, a cloud
save after which the cloud holds a synchronised model otherwise than the saving device, a
challenge star or week reward, coins rush pot or tug match stage paid twice or in another
write than its mark, an ANR report, or a minute in which no tap does anything. Then it
prints a script that wayfarer-drive replays.

  --seed NUMBER      decides everything that happens (default: 1)
  --actions NUMBER   how many taps and other actions (default: 10000)
  --report-every N   a line of progress and memory on standard error every N actions
                     (default: 10000); the last lines say what the run reached, by count,
                     and its resident memory over the run
  --script FILE      write the script there, failed or not, instead of printing it
  --no-restarts      one long run of the game, in which leaks add up: the player also keeps
                     the account, as the game closes behind its deletion
  --keep-going       print each unexpected error once, and fail only at the end
  --in-process       play in this process, not in a child, as a heap profiler needs; a crash
                     or a hang then prints no script
  --log-from LINE    the game's whole log, from that line of the script on, on standard error
  --kills NUMBER     instead: plays one player in that many rounds, each ended by SIGKILL at a
                     moment of chance or between two writes of a cloud save, a load, the
                     reinitialisation after it or the pay of rewards, and fails when a saved model
                     no longer parses, a won level, a purchase or an event's mark of a reward paid
                     is lost, rewards are paid in part, an event's reward is paid again after a
                     kill, or an analytics event never reaches the topic or reaches it more often
                     than the kills explain; a failed round shows its screen and its steps, and
                     the last line says where the kills fell
  --round NUMBER --from DIR
                     with --kills: plays only that round, from the data folder that a failed
                     round kept, with the player's own steps, which a replay of its script
                     by wayfarer-drive leaves out
  --profiles NUMBER  instead: plays two devices over one cloud in that many rounds of up to
                     --actions each, ended by a quit or a kill; they sign into the same
                     accounts, and a load that leaves a device with part of the cloud's state
                     and part of its own fails
)";

int TakeNumber(CommandLine& commandLine, std::string_view name, int otherwise)
{
    const auto number = Strings::TryParseInt(commandLine.TakeValue(name).value_or(ToText(otherwise)));
    if (!number || *number < 0)
        throw UsageException(Format("{0} needs a whole number, 0 or more.", name));
    return *number;
}

SoakOptions TakeOptions(CommandLine& commandLine)
{
    SoakOptions options;
    options.Seed = TakeNumber(commandLine, "--seed", options.Seed);
    options.Actions = TakeNumber(commandLine, "--actions", options.Actions);
    options.ReportEvery = std::max(TakeNumber(commandLine, "--report-every", options.ReportEvery), 1);
    options.Restarts = !commandLine.TakeFlag("--no-restarts");
    options.KeepsGoing = commandLine.TakeFlag("--keep-going");
    options.InProcess = commandLine.TakeFlag("--in-process");
    if (const auto from = commandLine.TakeValue("--log-from")) {
        const auto line = Strings::TryParseInt(*from);
        if (!line || *line < 0)
            throw UsageException("--log-from needs a whole number, 0 or more.");
        options.LogFrom = *line;
    }
    options.ScriptFile = commandLine.TakeValue("--script").value_or("");
    options.Kills = TakeNumber(commandLine, "--kills", 0);
    options.Profiles = TakeNumber(commandLine, "--profiles", 0);
    if (const auto round = commandLine.TakeValue("--round")) {
        const auto number = Strings::TryParseInt(*round);
        if (!number || *number < 0)
            throw UsageException("--round needs a whole number, 0 or more.");
        options.Round = *number;
        options.RoundFrom = commandLine.TakeValue("--from").value_or("");
        if (options.Kills < options.Round || !std::filesystem::is_directory(options.RoundFrom))
            throw UsageException(
                "--round needs --kills up to it, and --from with the data folder that the round kept.");
    }
    commandLine.RejectRest();
    return options;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WAYFARER_SANITIZED 1
#endif
#endif

#ifndef WAYFARER_SANITIZED
/// Prints where a child crashed before it ends as the crash would have ended it, so that a crash that its replay does
/// not repeat still says where it was. Only what may be called in a signal handler.
void PrintCrashStack(int signal)
{
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    constexpr std::string_view Heading = "The game crashed here (resolve with llvm-symbolizer -e THE_TOOL):\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, Heading.data(), Heading.size());
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void PrintStackOnCrash()
{
    // Loaded now, since the first call of backtrace may allocate.
    void* warm[1];
    ::backtrace(warm, 1);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, PrintCrashStack);
}
#else
/// The sanitizer prints a better report of its own.
void PrintStackOnCrash()
{
}
#endif

/// The game runs in a child, so that somebody is left to print the script and clean up however it ends.
bool SoakInChild(const SoakOptions& options, const std::filesystem::path& scratch)
{
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("TMPDIR", scratch.c_str(), 1);
        PrintStackOnCrash();
        // Not a return: the scratch folder is the parent's. The leak checker still runs.
        std::exit(Soak(options) ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        throw Exception(Format("Can't run the game: {0}", std::strerror(errno)));
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        std::cerr << (signal == SIGALRM ? "The game hung" : Format("The game crashed: {0}", strsignal(signal))) << '\n';
    }
    return status == 0;
}

/// Keeps the player's files from before a failed round with the round's script, and says how to replay it.
void KeepForReplay(
    const SoakOptions& options, int round, const std::filesystem::path& before, const std::filesystem::path& script)
{
    const auto kept =
        std::filesystem::temp_directory_path() / Format("wayfarer-soak-{0}-round-{1}", options.Seed, round);
    std::error_code error;
    std::filesystem::remove_all(kept, error);
    std::filesystem::create_directories(kept / "data", error);
    if (std::filesystem::exists(before))
        std::filesystem::copy(before, kept / "data", std::filesystem::copy_options::recursive, error);
    std::filesystem::copy_file(script, kept / "script", error);
    if (error) {
        std::cerr << Format("Can't keep the round for a replay: {0}\n", error.message());
        return;
    }
    std::cerr << Format("Replay it with: wayfarer-drive --seed {0} --data-dir {1} < {2}\n", options.Seed * 1000 + round,
        (kept / "data").string(), (kept / "script").string())
              << Format(
                     "or play it again with the player's own steps: wayfarer-soak --seed {0} --kills {1} --round {2} "
                     "--from {3}\n",
                     options.Seed, options.Kills, round, (kept / "data").string());
}

/// What the kills cut short, by the last mark that the round wrote.
struct KillMoments {
    int Save = 0;
    int Load = 0;
    int Reinitialization = 0;
    int Reward = 0;
    int Elsewhere = 0;

    std::string Describe() const
    {
        return Format(
            "{0} during a cloud save, {1} during a load, {2} during a reinitialisation, {3} while rewards were "
            "paid",
            Save, Load, Reinitialization, Reward);
    }

    void Count(char lastMark)
    {
        ++(lastMark == KillMarks::SaveStarted          ? Save
                : lastMark == KillMarks::LoadStarted   ? Load
                : lastMark == KillMarks::LoadWritten   ? Reinitialization
                : lastMark == KillMarks::RewardStarted ? Reward
                                                       : Elsewhere);
    }
};

/// Each round starts the game where the last one was killed. The last round only starts it and checks. Three rounds
/// in five start a cloud save or load early on, and are killed while it runs or while the game reads the loaded state
/// again; of the others, one in three is killed while the rewards of one collection are paid, as they come in play.
bool SurviveKills(const SoakOptions& options)
{
    const Files::TemporaryFolder scratch;
    const auto data = scratch.Path() / "data";
    const auto before = scratch.Path() / "before";
    Random chance(options.Seed);
    // Apart, so that the cloud's aims fall in the rounds where they fell before.
    Random rewardChance(options.Seed ^ RewardSeed);
    KillMoments moments;
    for (int round = 0; round <= options.Kills; ++round) {
        // What the round starts from, to be kept for a replay should it fail.
        std::filesystem::remove_all(before);
        if (std::filesystem::exists(data))
            std::filesystem::copy(data, before, std::filesystem::copy_options::recursive);
        const bool isLast = round == options.Kills;
        KillAim aim = isLast ? KillAim::Anywhere
                             : std::array{KillAim::Anywhere, KillAim::Anywhere, KillAim::Save, KillAim::Load,
                                   KillAim::Reinitialization}[chance.Next(5)];
        if (!isLast && aim == KillAim::Anywhere && rewardChance.Next(3) == 0)
            aim = KillAim::Reward;
        if (options.Round >= 0 && round != options.Round) {
            // As much of chance as the round would have taken, so that the one played draws what it drew.
            if (aim == KillAim::Anywhere)
                chance.NextDouble();
            continue;
        }
        if (options.Round >= 0) {
            std::filesystem::remove_all(data);
            std::filesystem::copy(options.RoundFrom, data, std::filesystem::copy_options::recursive);
            std::filesystem::copy(data, before, std::filesystem::copy_options::recursive);
        }
        int reports[2];
        if (pipe2(reports, O_NONBLOCK | O_CLOEXEC) != 0)
            throw Exception(Format("Can't run the game: {0}", std::strerror(errno)));
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(reports[0]);
            setenv("TMPDIR", scratch.Path().c_str(), 1);
            PrintStackOnCrash();
            std::_Exit(PlayUntilKilled(options, data, round, aim, reports[1]) ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        close(reports[1]);
        if (child < 0)
            throw Exception(Format("Can't run the game: {0}", std::strerror(errno)));

        // From before the game has shown anything to well into play. A round aimed at an operation of the cloud ends
        // itself once that begins, between two of the store's writes; it is killed here only when the operation
        // does not come, or the game stands still after it.
        bool awaitsAim = aim != KillAim::Anywhere;
        double seconds = awaitsAim ? 8 : 0.05 + chance.NextDouble() * 5;
        int status = 0;
        bool hasEnded = false;
        bool hasFailed = false;
        char lastMark = 0;
        const auto readMarks = [&](double waited) {
            for (char mark = 0; read(reports[0], &mark, 1) == 1;) {
                if (mark == KillMarks::Failed) {
                    hasFailed = true;
                    continue;
                }
                lastMark = mark;
                const bool isAimed = (aim == KillAim::Save && mark == KillMarks::SaveStarted)
                    || (aim == KillAim::Load && mark == KillMarks::LoadStarted)
                    || (aim == KillAim::Reinitialization && mark == KillMarks::LoadWritten)
                    || (aim == KillAim::Reward && mark == KillMarks::RewardStarted);
                if (isAimed && std::exchange(awaitsAim, false))
                    seconds = waited + 3;
            }
        };
        // A round that failed is left to finish its report.
        for (double waited = 0; !hasEnded && (isLast || hasFailed || waited < seconds); waited += 0.01) {
            hasEnded = waitpid(child, &status, WNOHANG) == child;
            readMarks(waited);
            if (!hasEnded)
                usleep(10'000);
        }
        if (!hasEnded) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        readMarks(seconds);
        close(reports[0]);
        if (!isLast && !hasFailed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            moments.Count(lastMark);
        const bool asExpected = !hasFailed
            && (isLast ? WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS
                       : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        if (const std::string half = CheckRewardPaidWhole(data); !half.empty()) {
            std::cerr << Format("Round {0} of {1}: {2}\n", round, options.Kills, half);
            KeepForReplay(options, round, before, data / Format("round-{0}", round));
            std::cout << Format(
                "seed {0}: round {1} failed after {2} kills, {3}\n", options.Seed, round, round, moments.Describe());
            return false;
        }
        if (!asExpected) {
            std::cerr << Format("Round {0} of {1} ended {2}\n", round, options.Kills,
                WIFSIGNALED(status) ? Format("by {0}", strsignal(WTERMSIG(status)))
                                    : std::string("with the failure above"));
            KeepForReplay(options, round, before, data / Format("round-{0}", round));
            std::cout << Format(
                "seed {0}: round {1} failed after {2} kills, {3}\n", options.Seed, round, round, moments.Describe());
            return false;
        }
    }
    if (options.Round >= 0) {
        std::cout << Format("seed {0}: round {1} survived\n", options.Seed, options.Round);
        return true;
    }
    std::cout << Format("seed {0}: {1} kills survived, {2}\n", options.Seed, options.Kills, moments.Describe());
    return true;
}

bool Supervise(SoakOptions options)
{
    if (options.Kills > 0)
        return SurviveKills(options);
    if (options.Profiles > 0) {
        // Each round's script is in the failure's report.
        const Files::TemporaryFolder scratch;
        return SoakInChild(options, scratch.Path());
    }

    const Files::TemporaryFolder scratch;
    const bool printsScript = options.ScriptFile.empty();
    if (printsScript)
        options.ScriptFile = scratch.Path() / "script";

    bool hasPassed = false;
    if (options.InProcess) {
        setenv("TMPDIR", scratch.Path().c_str(), 1);
        hasPassed = Soak(options);
    } else {
        hasPassed = SoakInChild(options, scratch.Path());
    }
    if (!hasPassed && printsScript)
        std::cout << Files::Read(options.ScriptFile).value_or("");
    return hasPassed;
}

} // namespace
} // namespace Testing

int main(int argc, char** argv)
{
    return Engine::RunProgram("wayfarer-soak", {argv + 1, argv + argc}, [](Engine::CommandLine& commandLine) {
        if (commandLine.TakeFlag("--help")) {
            std::cout << Testing::Help;
            return EXIT_SUCCESS;
        }
        return Testing::Supervise(Testing::TakeOptions(commandLine)) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
