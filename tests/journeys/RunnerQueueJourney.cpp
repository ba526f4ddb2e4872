#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/HostedFiles.h"
#include "game/editor/levelrunner/LevelRunnerUserModel.h"
#include "game/editor/mapexporter/views/MapExporterView.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "hosted/ci/CiServer.h"
#include "hosted/contentserver/ContentServer.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/BoardPlay.h"
#include "support/EditorPlay.h"
#include "support/Journey.h"
#include "support/SourceFolder.h"
#include "support/TestCurve.h"

#include <QProcess>

#include <regex>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Features::LevelRunner;
using Hosted::DocumentDatabase::PeekEditor;
using Hosted::DocumentDatabase::PokeEditor;

/// What a queue of shipped levels gives, level by level: the configuration's or the error record's JSON.
using Outcome = std::map<int, std::string>;

class RunnerQueueJourney : public Journey {
protected:
    // Options are set before a test calls Start. The first journey turns this one off after Kill,
    // to come back as a player's game.
    RunnerQueueJourney() { Options.Device.IsDevelopment = true; }

    // Looks beside the running test executable, so the answer does not depend on the working
    // folder. The link under /proc ties this to Linux.
    static fs::path Built(std::string_view program)
    {
        return fs::read_symlink("/proc/self/exe").parent_path() / program;
    }

    /// Runs a program to its end in the folder; its exit code and standard output.
    static std::pair<int, std::string> RunToEnd(
        const fs::path& program, const QStringList& arguments, const fs::path& folder)
    {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("WAYFARER_DEV", QString::fromStdString(Built("wayfarer-dev").string()));
        // The child works in another folder, where a relative path would lead elsewhere, hence the
        // absolute one.
        environment.insert("WAYFARER_HOSTED_DIR", QString::fromStdString(fs::absolute(DataFolder::Hosted()).string()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(folder.string()));
        // Standard error is kept out of the returned output, which a caller may read as a queue.
        // Appending keeps the messages of earlier programs run in the same folder.
        process.setStandardErrorFile(QString::fromStdString((folder / "stderr").string()), QIODevice::Append);
        process.start(QString::fromStdString(program.string()), arguments);
        process.waitForFinished(-1);
        // A program ended by a signal has no exit code of its own; -1 makes the callers' checks
        // for 0 fail.
        const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return {code, process.readAllStandardOutput().toStdString()};
    }

    // Reads the stored document anew at each call, so waiting conditions can poll it. Until the
    // folder's document exists, the record is empty.
    static BotResultsData Temp()
    {
        const auto fields = PeekEditor("bot_results/Default");
        return fields ? Deserialize<BotResultsData>(fields->at("Temp")) : BotResultsData{};
    }

    // Keyed by level, so the order in which parallel runs deliver does not matter. If a level had
    // both a configuration and an error, the error would replace the configuration.
    static Outcome Outcomes(const BotResultsData& results)
    {
        Outcome outcome;
        for (const auto& level : results.LevelsLevelConfigs)
            outcome[level.Level] = Serialize(level);
        for (const auto& error : results.FailedLevels)
            outcome[error.Level] = Serialize(error);
        return outcome;
    }

    /// Temp's levels, which it then forgets.
    static Outcome TakeTemp()
    {
        // The outcome is read before both fields are overwritten. Without the emptying, one
        // route's levels could pass for the next one's.
        const Outcome outcome = Outcomes(Temp());
        const std::string empty = Serialize(BotResultsData{});
        PokeEditor("bot_results/Default", {{"Temp", empty}, {"Final", empty}});
        return outcome;
    }

    /// The bands of the tables that the queue's runs fill.
    static Features::MapDifficultySettings::MapDifficultySettingData Table(const std::string& name)
    {
        return Deserialize<Features::MapDifficultySettings::MapDifficultySettingData>(
            PeekEditor("difficulties/" + name).value().at("difficulties"));
    }
};

TEST_F(RunnerQueueJourney, AQueueOfShippedLevelsGivesTheSameLevelsHereOnTheCommandLineAndOnCi)
{
    Start();
    const Files::TemporaryFolder work;
    // The printed text is the one source of the runs: the script reads it from queue.txt, and the
    // game's queue is parsed from it further down.
    const auto [printed, queue] = RunToEnd(Built("wayfarer-levels"), {"queue", "24", "25"}, work.Path());
    ASSERT_EQ(printed, 0);
    Files::Write(work.Path() / "queue.txt", queue);
    const auto script = SourceFolder().parent_path() / "tools/levels/run-queue.sh";

    // On the command line, three processes at a time.
    const auto [code, output] = RunToEnd(script, {"queue.txt", "--jobs", "3"}, work.Path());
    ASSERT_EQ(code, 0) << output << Files::Read(work.Path() / "stderr").value_or("");
    const Outcome commandLine = TakeTemp();
    ASSERT_EQ(commandLine.size(), 2u);

    // Every variant met its band in the test that its run logged.
    const std::regex measured(
        R"(\[LevelRunner\] (\S+), seed (\d+), (\{[^}]*\}): win rate ([\d.]+), completion ([\d.]+))");
    using Faces = std::map<std::string, int>;
    // Keyed by map and seed. The faces are stored with each measure because the same map and seed
    // can be tested with different counts per tile type.
    std::map<std::pair<std::string, int>, std::vector<std::tuple<Faces, float, float>>> measures;
    for (const auto& entry : fs::directory_iterator(work.Path() / "logs")) {
        const std::string log = Files::Read(entry.path()).value_or("");
        // A line such as [LevelRunner] 024-egg, seed 7, {"Normal":4}: win rate 55.5, completion 80
        // adds the faces Normal 4 with 55.5 and 80 under the key 024-egg and 7. The iterator
        // points into log, which therefore has to outlive the loop.
        for (std::sregex_iterator match(log.begin(), log.end(), measured), end; match != end; ++match) {
            Faces faces;
            const Json logged = Json::Parse((*match)[3].str());
            for (const auto& [type, count] : logged.Members())
                faces[type] = count.AsInt();
            measures[{(*match)[1].str(), std::stoi((*match)[2].str())}].emplace_back(
                faces, std::stof((*match)[4].str()), std::stof((*match)[5].str()));
        }
    }
    int variants = 0;
    for (const auto& [level, text] : commandLine) {
        const auto config = Deserialize<Features::Levels::LevelsLevelConfig>(text);
        ASSERT_TRUE(config.LevelConfig) << text;
        for (const auto& [map, tables] : config.LevelConfig->AttemptsSettings) {
            EXPECT_EQ(tables.size(), 3u) << map;
            for (const auto& [table, found] : tables) {
                const auto bands = Table(table).ItemsData;
                ASSERT_EQ(found.size(), bands.size()) << map << " " << table;
                for (const auto& [number, variant] : found) {
                    // A variant's number is used as the index of its band in the table's list.
                    const auto& band = bands.at(number);
                    // Copied into the same ordered map type as the logged counts, so that the
                    // comparison goes type by type, whatever order the configuration holds them
                    // in.
                    const Faces faces(variant.UniqIdsMapGenerator.begin(), variant.UniqIdsMapGenerator.end());
                    int tests = 0;
                    for (const auto& [logged, winRate, completion] : measures[{map, variant.MapSeed}]) {
                        if (logged != faces)
                            continue;
                        ++tests;
                        EXPECT_TRUE(band.WinRateFrom <= winRate && winRate <= band.WinRateTo
                            && band.CompletionFrom <= completion && completion <= band.CompletionTo)
                            << map << " " << table << " " << number << ": " << winRate << ", " << completion;
                    }
                    // A variant that no log line mentions gets an empty list above and skips the
                    // band checks, so the count is what makes it fail.
                    EXPECT_GT(tests, 0) << map << " " << table << " " << number << " was never logged";
                    ++variants;
                }
            }
        }
    }
    EXPECT_EQ(variants, 27) << "three boards, three tables of three bands";

    // Started here, one run after another in the game.
    std::vector<LevelBotRunConfig> runs;
    for (const std::string& run : Strings::Split(Strings::Trim(queue), "###"))
        runs.push_back(Deserialize<LevelBotRunConfig>(run));
    // Set in the user model before the screen opens, which then lists the runs without composing
    // them by hand.
    LevelRunnerUserModel::LoadModel()->SetLevelBotRunConfigs(runs);
    OpenEditorLobby(*this);
    Tap("openLaunchSettings");
    Until("run:Level25");
    Tap("startHere");
    // Errors count as well, so a failed level ends the wait and shows up in the comparison instead
    // of as a timeout.
    Until([&] { return Temp().LevelsLevelConfigs.size() + Temp().FailedLevels.size() == 2; }, 900, "the runs here");
    // The comparison is of serialized text, so seeds and counts have to agree too. Taking also
    // empties Temp for the CI route.
    EXPECT_EQ(TakeTemp(), commandLine);

    // On the CI server's three machines.
    HostedFiles::Write("ci.json", Hosted::Ci::CiSettings{.Machines = 3});
    const Hosted::Ci::Pipeline pipeline = RunOnCi(*this);
    ASSERT_EQ(pipeline.Status, "success") << Files::Read(pipeline.Folder / "log").value_or("");
    // Read without emptying, because the browser steps below accept these same results from Temp.
    EXPECT_EQ(Outcomes(Temp()), commandLine);

    // The browser shows them; accepted and downloaded, they become the designer's folder BotResults.
    Tap("back");
    Until("mapLobby");
    Tap("openBotResultsSync");
    Until("temp > level25");
    Tap("syncAll");
    Until("final > level25");
    Wait(0.5);
    Snap("runner-queue-results.png");
    Tap("downloadFinal");
    const auto local = DataFolder::Persistent() / "BotResults";
    Until([&] { return fs::exists(local / "24.json") && fs::exists(local / "25.json"); }, Patience, "the files");
    // Parsed and serialized again, so the layout of the downloaded file plays no part.
    for (const auto& [level, text] : commandLine)
        EXPECT_EQ(Serialize(Deserialize<Features::Levels::LevelsLevelConfig>(
                      Files::Read(local / Format("{0}.json", level)).value())),
            text);

    // Beside the shipped levels before them, the exporter publishes them as the levels version BotResults, and a
    // player's game of the main build that this version is named to plays them.
    for (int level = 1; level <= 23; ++level)
        Files::Write(local / Format("{0}.json", level), *Resources::ReadText(Format("Levels/v1/{0}.json", level)));
    Tap("back");
    Until("mapLobby");
    OpenMapExporter(*this);
    FillField(*this, "mapsVersion", "BotResults");
    Tap("exportMaps");
    const auto published = Hosted::ContentServer::Folder() / "Production";
    Until([&] { return !Until("mapExporter").Require<Features::MapExporter::ExportAllMaps>()->IsExporting(); }, 300,
        "the export");
    EXPECT_TRUE(fs::exists(published / "Maps/BotResults/024-egg/map.json"));
    Tap("refreshLevels");
    Tap("levels > unfold");
    Tap("levels > optionBotResults");
    Until([&] { return TextOf("levels > unfold") == "BotResults"; }, Patience, "the level folder");
    Snap("runner-queue-exporter.png");
    Tap("uploadLevels");
    Until([&] { return fs::exists(published / "Levels/BotResults/25.json"); }, 300, "the levels");
    // Level 25 being there does not show that level 1 is, so both ends of the range are awaited
    // before the game is killed.
    Until([&] { return fs::exists(published / "Levels/BotResults/1.json"); }, 300, "the levels");

    Kill();
    Options.Device.IsDevelopment = false;
    Config("LevelsVersion", TestCurveConfig("BotResults", 25));
    Skip(120);
    std::vector<Features::Levels::LevelServiceLoadMapResult> played;
    // The level starts once its files have come from the content server.
    StartAtLevel(*this, 24);
    // Has to be subscribed before UntilBoardReady steps the game to the level's start, or played
    // stays empty. The handler holds played by reference.
    Resolve<Features::Levels::ILevelsService>().OnLevelStarted.Subscribe(
        this, [&played](const Features::Levels::LevelServiceLoadMapsResult& level) { played = level.Levels; });
    UntilBoardReady(*this);
    Snap("runner-queue-board.png");
    ASSERT_FALSE(played.empty());
    const auto found = Deserialize<Features::Levels::LevelsLevelConfig>(commandLine.at(24));
    EXPECT_EQ(played[0].MapConfig.MapName, "024-egg");
    // Which variant the game picks is not fixed here, so a match in any table and band of the map
    // will do.
    bool isFound = false;
    for (const auto& [table, variants] : found.LevelConfig->AttemptsSettings.at("024-egg")) {
        for (const auto& [number, variant] : variants)
            isFound = isFound || Serialize(variant) == Serialize(played[0].MapTilesIdsConfig);
    }
    EXPECT_TRUE(isFound) << "the board is one that the runner found: " << Serialize(played[0].MapTilesIdsConfig);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// At the kill, each result must still be a file or have been delivered once, and possibly both if
// the kill falls between the write and the removal. The second upload must then not add such a
// result again.
TEST_F(RunnerQueueJourney, AnUploadKilledMidWayKeepsEachResultUntilItsFolderIsWrittenAndTheNextDeliversEachOnce)
{
    Start();
    const Files::TemporaryFolder work;
    // A result for each of many folders, which the upload writes one after another.
    constexpr int Folders = 120;
    const auto file = [&](int i) { return work.Path() / "Results" / Format("Run{0:000}", i); };
    for (int i = 0; i < Folders; ++i) {
        // Each folder gets a level of its own: i = 7 gives Run007, Folder007 and level 107.
        const LevelBotRunResultData result{.FolderToSave = Format("Folder{0:000}", i),
            .SuccessResultData = Features::Levels::LevelsLevelConfig{.Level = 100 + i}};
        Files::Write(file(i), Serialize(result));
    }
    const auto deliveries = [](int i) {
        const auto fields = PeekEditor(Format("bot_results/Folder{0:000}", i));
        // Written 0L because both returns must have the same type, and the count below is a long
        // on this platform.
        if (!fields)
            return 0L;
        // Counts instead of looking for presence, so a result delivered twice gives 2 and is
        // noticed.
        return std::ranges::count(Deserialize<BotResultsData>(fields->at("Temp")).LevelsLevelConfigs, 100 + i,
            &Features::Levels::LevelsLevelConfig::Level);
    };
    const auto left = [&] {
        int count = 0;
        for (int i = 0; i < Folders; ++i)
            count += fs::exists(file(i));
        return count;
    };
    // The data folder is the upload's own, while the hosted folder is the test's, where deliveries
    // looks.
    const QStringList arguments{"--data-dir", QString::fromStdString((work.Path() / "data").string()), "--hosted-dir",
        QString::fromStdString(fs::absolute(DataFolder::Hosted()).string()), "--UploadLevelRunResults"};

    // Killed as soon as the first folders are written.
    QProcess upload;
    upload.setWorkingDirectory(QString::fromStdString(work.Path().string()));
    upload.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    upload.start(QString::fromStdString(Built("wayfarer-dev").string()), arguments);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Ends when the first file disappears, the program stops by itself or 120 seconds pass. The
    // one-millisecond wait also lets QProcess notice an exit, as no event loop runs here.
    while (upload.state() != QProcess::NotRunning && left() == Folders && std::chrono::steady_clock::now() < until)
        upload.waitForFinished(1);
    upload.kill();
    // Waits until the process is really gone, so the files and folders counted next no longer
    // change.
    upload.waitForFinished(-1);
    const int kept = left();
    // The kill has to fall in the middle: 0 left means that it came too late, and all 120 that no
    // result was finished.
    ASSERT_GT(kept, 0) << "the upload ended before the kill";
    ASSERT_LT(kept, Folders);
    for (int i = 0; i < Folders; ++i)
        EXPECT_TRUE(fs::exists(file(i)) || deliveries(i) == 1) << "the result of folder " << i << " is lost";

    const auto [code, output] = RunToEnd(Built("wayfarer-dev"), arguments, work.Path());
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(left(), 0);
    // Covers the folders written before the kill too, where a repeated delivery would show as 2.
    for (int i = 0; i < Folders; ++i)
        EXPECT_EQ(deliveries(i), 1) << "folder " << i;
}

} // namespace
} // namespace Testing
