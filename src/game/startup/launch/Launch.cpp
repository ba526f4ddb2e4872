/*
 * Turns the command line into a run of the game and the run into an exit code. `Launch` answers
 * help and version requests itself and hands the rest to `Play`, which takes the known arguments
 * one by one, refuses what is left, and only then makes the Qt host and the application. From
 * there a run goes one of two ways: a level runner's batch step without a window, or the game on
 * the desktop. The two builds differ in logging, in the help text and in whether batch steps are
 * recognised.
 */
#include "game/startup/launch/Launch.h"

#include "engine/core/Core.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/LinkReceiver.h"
#include "engine/desktop/StartRefusal.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppLinks.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Device.h"
#include "engine/device/RunLog.h"
#include "engine/scene/Application.h"
#include "engine/scene/CommandLine.h"
#include "engine/scene/QtHost.h"
#include "game/editor/levelrunner/LevelRunnerService.h"
#include "hosted/consent/IConsentSdk.h"

#include <iostream>

namespace Game {

namespace {

// The placeholders are filled in `Launch`: program name, development note, default folder, log
// note and batch help, from {0} to {4}. {4} directly follows the last option because `BatchHelp`
// brings its own line breaks; when it is empty, no gap is left.
constexpr std::string_view Help = R"(Usage: {0} [OPTION...] [LINK]
Plays Wayfarer, a tile-matching puzzle.{1} A LINK of the form wayfarer:... opens in the game;
given while the game runs from the same data folder, it goes to that game.

  --data-dir DIR     where progress is kept (default: {2})
  --hosted-dir DIR   where the simulated online services keep their data; two players
                     may share it (default: hosted in the data folder)
  --renderer NAME    opengl or software (default: opengl if there is a graphics card)
  --version          print the version
  --help             print this text{4}

{3}
)";

std::string DefaultDataDir()
{
    // The help text needs this path, so a folder that cannot be worked out gives a description
    // instead of ending `--help` with an error.
    try {
        return DataFolder::Default().string();
    } catch (const std::exception&) {
        return "wayfarer in the XDG data folder";
    }
}

std::string WhereTheLogIs(bool isDevelopment)
{
    if (isDevelopment)
        return "The log goes to the terminal, whole.";
    return Format("The log of the last {0} runs is kept in logs/ in the data folder, wayfarer.log being the latest;\n"
                  "the terminal shows only warnings and errors.",
        RunLog::KeptRuns);
}

Renderer ParseRenderer(const std::optional<std::string>& name)
{
    // No option means an automatic choice. The names are compared exactly, so "OpenGL" is refused.
    if (!name)
        return Renderer::Automatic;
    if (*name == "opengl")
        return Renderer::OpenGl;
    if (*name == "software")
        return Renderer::Software;
    throw UsageException(Format("Unknown renderer \"{0}\".", *name));
}

constexpr std::string_view BatchHelp = R"(

The level runner's batch steps, each in a process of its own that ends with the step's exit code:
  --MapBotPreloadData QUEUE     reads what the runs of a queue need into RunsPreloadedData/
  --MapBotLevelRunConfig RUN    searches the run's variants and writes its result into Results/
  --UploadLevelRunResults       merges every result into its results folder)";

using Features::LevelRunner::LevelRunnerService;

/// A batch step asks nobody: the consent form is answered with no purpose given.
class DeclinedConsent final : public Hosted::Consent::IConsentFormPresenter, public Owner {
public:
    Task<std::optional<Hosted::Consent::ConsentChoice>> Present(bool, Hosted::Consent::ConsentChoice) override
    {
        // Returns a filled optional holding a default choice, not an empty one, and without
        // suspending, so a batch step does not wait here.
        co_return Hosted::Consent::ConsentChoice{};
    }
};

/// Takes the batch steps' keys, which may be written with one dash, two or none, and their values.
void TakeBatchKeys(CommandLine& commandLine)
{
    // The values are dropped on purpose: taking the keys out only keeps `RejectRest` from meeting
    // them. `LevelRunnerService` gets the untouched argument list later and reads them from there.
    for (const std::string_view prefix : {"--", "-", ""}) {
        for (const auto key : {LevelRunnerService::MapBotPreloadDataArgument, LevelRunnerService::MapBotConfigArgument})
            commandLine.TakeValue(std::string(prefix) + std::string(key));
        commandLine.TakeFlag(std::string(prefix) + std::string(LevelRunnerService::UploadResultsArgument));
    }
}

int Play(CommandLine& commandLine, const std::vector<std::string>& arguments, bool isDevelopment)
{
    // A batch step plays nothing: no window, no consent form and no first screen, and frames without waits.
    const bool isBatch = isDevelopment && std::ranges::any_of(arguments, [](const std::string& argument) {
        // Compares only the end of each argument, which covers all three ways of writing the
        // dashes. In a player's build the result is false, so the keys are left for `RejectRest`.
        return argument.ends_with(LevelRunnerService::MapBotPreloadDataArgument)
            || argument.ends_with(LevelRunnerService::MapBotConfigArgument)
            || argument.ends_with(LevelRunnerService::UploadResultsArgument);
    });
    if (isBatch) {
        TakeBatchKeys(commandLine);
        // Has to happen before `QtHost` is made, as Qt picks its platform when it starts. A value
        // that is already set stays.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    ApplicationOptions options;
    options.Device.DataDir = commandLine.TakeValue("--data-dir").value_or("");
    options.Device.HostedDir = commandLine.TakeValue("--hosted-dir").value_or("");
    options.Device.IsDevelopment = isDevelopment;
    // A batch step does not take `--renderer`, so giving one leaves it for `RejectRest`.
    const Renderer renderer = isBatch ? Renderer::Software : ParseRenderer(commandLine.TakeValue("--renderer"));
    // Looked for after the options, whose values are taken out by then.
    if (auto link = commandLine.TakeArgumentStartingWith(AppLinks::Scheme)) {
        if (!AppLinks::IsGameLink(*link))
            throw UsageException("The link is too long or has control characters in it.");
        options.Device.LaunchLink = std::move(*link);
    }
    // Must stay after every `Take` call, since it judges whatever they left.
    commandLine.RejectRest();
    if (isBatch) {
        // Overrides the consent presenter, so the form is answered by `DeclinedConsent`.
        options.Prepare = [](Container& services) {
            services.Bind<Hosted::Consent::IConsentFormPresenter>().To<DeclinedConsent>().AsOverride();
        };
    }

    // A player's build keeps its log to itself; the development build prints all of it.
    std::optional<RunLog> log;
    if (!isDevelopment)
        log.emplace();
    // The objects from here on are destroyed in reverse order, so the application goes before the
    // clock and the Qt host.
    const QtHost host(renderer);
    SystemClock clock;
    std::unique_ptr<Application> application;
    try {
        application = std::make_unique<Application>(clock, options);
    } catch (const DeviceError& error) {
        // A second start with a link hands it to the game that runs, and ends.
        const auto player =
            (options.Device.DataDir.empty() ? DataFolder::Default() : options.Device.DataDir) / "player";
        if (!options.Device.LaunchLink.empty() && LinkReceiver::SendToRunningGame(player, options.Device.LaunchLink))
            return EXIT_SUCCESS;
        // The exit code and standard error say it to a shell; the window to a player who used a launcher.
        if (!host.IsOffscreen())
            ShowStartRefusal(error.what());
        // Rethrows the same exception, once no running game took the link.
        throw;
    }
    // Both calls come before the batch loop, which depends on the service. The full list is passed
    // because the batch keys are gone from `commandLine`.
    LevelRunnerService::SetCommandLineArguments(arguments);
    LevelRunnerService::SetBatchMode(isBatch);
    // Opened only when the application exists, so a start that was refused or handed its link over
    // never opens the log files.
    if (log)
        log->Open(DataFolder::Logs());
    EngineLog::Information(Format("Wayfarer {0}, {1} renderer", AppInfo::Version(), host.RendererName()));
    if (isBatch) {
        // Runs until the service has an exit code. If the loop ends without one, the step counts
        // as failed.
        application->RunWithoutWindow([] { return LevelRunnerService::ExitCode().has_value(); });
        return LevelRunnerService::ExitCode().value_or(EXIT_FAILURE);
    }
    Desktop desktop;
    // A named object, so that it lives until `Run` returns. A second start addresses the folder
    // "player" inside the data folder, and this path has to be the same one.
    const LinkReceiver links(DataFolder::Persistent().parent_path());
    application->Run();
    return EXIT_SUCCESS;
}

} // namespace

int Launch(const std::vector<std::string>& arguments, Build build)
{
    const bool isDevelopment = build == Build::Development;
    const std::string_view program = isDevelopment ? "wayfarer-dev" : "wayfarer";
    // Help wins over version, and either one ends with success before `Play` reads a single
    // option, so other arguments beside them are not checked.
    return RunProgram(program, arguments, [&](CommandLine& commandLine) {
        if (commandLine.TakeFlag("--help") || commandLine.TakeFlag("-h"))
            std::cout << Format(Help, program, isDevelopment ? " In this development build F1 opens the console." : "",
                DefaultDataDir(), WhereTheLogIs(isDevelopment), isDevelopment ? BatchHelp : "");
        else if (commandLine.TakeFlag("--version"))
            std::cout << program << ' ' << AppInfo::Version() << '\n';
        else
            return Play(commandLine, arguments, isDevelopment);
        return EXIT_SUCCESS;
    });
}

} // namespace Game
