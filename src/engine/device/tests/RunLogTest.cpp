/*
 * Checks what a run's log file holds, what reaches the console, and how older files make room for
 * new ones. Each RunLog lives in a block of its own, so it is closed before its file is read. The
 * console sink is swapped for the test and put back afterwards.
 */
#include "engine/device/RunLog.h"
#include "engine/device/Files.h"

#include "support/RuleTest.h"

namespace Testing {
namespace {

using RunLogTest = RuleTest;

std::string Read(const std::filesystem::path& file)
{
    return Files::Read(file).value_or("(none)");
}

TEST_F(RunLogTest, ARunWritesEverythingToItsFileAndOnlyTroubleToTheTerminal)
{
    std::vector<std::string> printed;
    const LogSink terminal = EngineLog::SetConsole([&](const LogEvent& event) { printed.push_back(event.Message); });
    const Files::TemporaryFolder data;
    {
        // The log exists before it has a file: the two lines written ahead of Open must still turn
        // up in it.
        RunLog log;
        EngineLog::Information("Before the file");
        EngineLog::Warning("Something is odd");
        log.Open(data.Path() / "logs");
        LoggerCreator::ForChannel("Lives").Information("Ping time {0}", 12);
    }
    EngineLog::SetConsole(terminal);

    EXPECT_THAT(printed, testing::ElementsAre("Something is odd"));
    const std::string written = Read(RunLog::FileOfRun(data.Path() / "logs", 0));
    EXPECT_THAT(written, testing::HasSubstr(" I Before the file\n"));
    EXPECT_THAT(written, testing::HasSubstr(" W Something is odd\n"));
    EXPECT_THAT(written, testing::HasSubstr(" I [Lives] Ping time 12\n"));
}

TEST_F(RunLogTest, TheLastRunsAreKeptAndEachStopsAtItsCap)
{
    const LogSink terminal = EngineLog::SetConsole([](const LogEvent&) {});
    const Files::TemporaryFolder data;
    const auto folder = data.Path() / "logs";
    // With the long run below, KeptRuns + 3 runs are made. One run ago is therefore "Run KeptRuns
    // + 2", and the oldest three must be gone.
    for (int run = 1; run <= RunLog::KeptRuns + 2; ++run) {
        RunLog log;
        log.Open(folder);
        EngineLog::Information(Format("Run {0}", run));
    }
    {
        RunLog log;
        log.Open(folder);
        const std::string line(1000, 'x');
        // Twice the cap is offered, so the limit is surely hit; the 100 bytes allowed beyond it
        // leave room for the closing line.
        for (std::uintmax_t written = 0; written < 2 * RunLog::MaxBytes; written += line.size())
            EngineLog::Information(line);
    }
    EngineLog::SetConsole(terminal);

    EXPECT_LE(std::filesystem::file_size(RunLog::FileOfRun(folder, 0)), RunLog::MaxBytes + 100);
    EXPECT_THAT(
        Read(RunLog::FileOfRun(folder, 0)), testing::EndsWith("The log is full; the rest of this run is left out.\n"));
    for (int runsAgo = 1; runsAgo < RunLog::KeptRuns; ++runsAgo)
        EXPECT_THAT(Read(RunLog::FileOfRun(folder, runsAgo)),
            testing::HasSubstr(Format("Run {0}\n", RunLog::KeptRuns + 3 - runsAgo)));
    EXPECT_FALSE(std::filesystem::exists(RunLog::FileOfRun(folder, RunLog::KeptRuns)));
}

} // namespace
} // namespace Testing
