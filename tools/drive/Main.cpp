/*
 * Turns the command line into options for a game driver, starts the game, then feeds it standard
 * input one line at a time until the input ends or a command throws. A log sink stands in front of
 * the usual console for the whole run, filtering what is printed and remembering whether an error
 * passed. With --strict that memory is checked after the start and after each command. On the way
 * out, a game still running is quit before its clock is saved.
 */
#include "engine/device/Files.h"
#include "engine/scene/CommandLine.h"
#include "support/DriveCommands.h"
#include "support/KeptClock.h"

#include <iostream>

namespace Testing {

namespace {

constexpr std::string_view Help = R"(Usage: wayfarer-drive [OPTION...] < SCRIPT
Runs the whole game off screen, on a clock that moves only when a command says so, and
reads one command a line. A command that fails ends the run with exit code 1.

  --data-dir DIR     keep the player, and the clock, there (default: a temporary folder)
  --hosted-dir DIR   where the simulated online services keep their data
  --dev              as the development build
  --seed NUMBER      for the game's chance (default: 1)
  --no-tutorials     count every tutorial as passed; ask for no name and no notifications
  --no-wait          read commands from the first frame, not from the first screen
  --strict           an error in the log fails the command too
  --verbose          print the whole log, not only warnings and errors

A NAME is an objectName or a visible text; "A > B" is B inside A. Places are in canvas
units: 1080 x 1920, y down.

)";

class Console {
public:
    explicit Console(bool isVerbose)
    {
        // SetConsole hands back the sink it replaces, which the new one calls to print and the
        // destructor puts back.
        m_Former = EngineLog::SetConsole([this, isVerbose](const LogEvent& event) {
            // Noted before the filter, and never reset: one error marks the rest of the run.
            m_HasError = m_HasError || event.Level >= LogLevel::Error;
            if (isVerbose || event.Level >= LogLevel::Warning)
                m_Former(event);
        });
    }
    // The installed sink holds this object's address, and a copy would restore the former sink a
    // second time.
    Console(const Console&) = delete;
    ~Console() { EngineLog::SetConsole(m_Former); }

    bool HasError() const { return m_HasError; }

private:
    LogSink m_Former;
    bool m_HasError = false;
};

void RunScript(GameDriver& game, const std::function<void()>& checkLog)
{
    std::string line;
    // Counts blank lines too, so the number in an error matches the line in the script.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            RunDriveLine(game, line, std::cout);
            checkLog();
        } catch (const std::exception& error) {
            throw DriveException(Format("Line {0}, {1}: {2}", number, Strings::Trim(line), error.what()));
        }
    }
}

void Drive(CommandLine& commandLine)
{
    // Declared before the game so that it is destroyed after it, and still filters what is logged
    // during shutdown.
    const Console console(commandLine.TakeFlag("--verbose"));
    const bool isStrict = commandLine.TakeFlag("--strict");
    const bool waitsForFirstScreen = !commandLine.TakeFlag("--no-wait");
    const auto seed = Strings::TryParseInt(commandLine.TakeValue("--seed").value_or("1"));
    if (!seed)
        throw UsageException("--seed needs a whole number.");

    GameDriver game;
    game.Seed = *seed;
    game.ShowsTutorials = !commandLine.TakeFlag("--no-tutorials");
    game.AsksForName = game.ShowsTutorials;
    game.AsksForNotifications = game.ShowsTutorials;
    game.AsksForConsent = game.ShowsTutorials;
    DeviceOptions& device = game.Options.Device;
    device.DataDir = commandLine.TakeValue("--data-dir").value_or(device.DataDir);
    device.HostedDir = commandLine.TakeValue("--hosted-dir").value_or("");
    device.IsDevelopment = commandLine.TakeFlag("--dev");
    // Has to follow every Take call, since whatever is left by now counts as unknown.
    commandLine.RejectRest();

    const auto checkLog = [&] {
        if (isStrict && console.HasError())
            throw DriveException("An error was logged");
    };
    const KeptClock clock(game.Clock, device.DataDir);
    // Declared after the game and the clock, so it runs while both still exist, also when a
    // command throws. If the script has already ended the game, neither step happens here.
    const ScopeGuard close([&] {
        if (game.IsRunning()) {
            game.Quit();
            clock.Save();
        }
    });
    waitsForFirstScreen ? game.Start() : game.Launch();
    checkLog();
    RunScript(game, checkLog);
}

} // namespace

} // namespace Testing

int main(int argc, char** argv)
{
    return Engine::RunProgram("wayfarer-drive", {argv + 1, argv + argc}, [](Engine::CommandLine& commandLine) {
        if (commandLine.TakeFlag("--help"))
            std::cout << Testing::Help << Testing::DescribeDriveCommands();
        else
            Testing::Drive(commandLine);
        return EXIT_SUCCESS;
    });
}
