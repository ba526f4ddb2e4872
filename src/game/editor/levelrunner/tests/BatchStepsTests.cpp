/*
 * Drives the runner's batch steps in order: preload, one run per level, upload. Each step leaves
 * its outcome on disk for the next, first in RunsPreloadedData, then in Results, until the upload
 * merges it into the Temp field of a bot_results document. The fixture fills the editor documents,
 * moves the process into a temporary folder, since those paths are relative, and binds a fake bot
 * whose win rate follows from the number of faces. Tests then judge a step by its exit code, the
 * files left and the documents. The last test works on table rows directly.
 */
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "game/editor/firebaseauthorization/FirebaseAuthorizationInitCommand.h"
#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"
#include "game/editor/levelrunner/LevelRunnerProgressTableItemView.h"
#include "game/editor/levelrunner/LevelRunnerService.h"
#include "game/editor/levelrunner/tests/RunnerFakes.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "hosted/backend/EmailAccounts.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/FeatureTest.h"
#include "support/TestBoards.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Features::LevelRunner;
using namespace Hosted::DocumentDatabase;
using Features::MapBot::MapBotResult;

// Stands in for the tile graphics: queries get empty answers and the seeds of Shuffle are kept, so
// a test can tell whether and how the runner reshuffled.
class QuietFaces : public Features::MahjongGame::IMahjongGameGraphicsFactory {
public:
    void AddProcessor(std::shared_ptr<Features::MahjongGame::IMahjongGameGraphicsFactoryProcessor>) override {}
    void GenerateLevelGraphics(
        const std::vector<int>&, const std::vector<Features::Levels::LevelServiceLoadMapResult>&) override
    {
    }
    void MultiShuffle(const std::vector<int>&) override {}
    void Shuffle(int seed) override { Shuffles.push_back(seed); }
    void SwapGraphicsIds(const Features::MahjongGame::MahjongDomino&, int) override {}
    std::optional<Features::MahjongGame::MahjongGameFace> GetIcon(const Features::MahjongGame::MahjongDomino&) override
    {
        return std::nullopt;
    }
    std::optional<int> GetGraphicsId(const Features::MahjongGame::MahjongDomino&) override { return std::nullopt; }
    std::optional<Features::MahjongGame::MahjongGameFace> GetIconByGraphicsId(int) override { return std::nullopt; }
    Features::MahjongGame::GraphicsIds GetUnlockedBaseGraphicsIds() override { return {}; }
    std::vector<int> Shuffles;
};

// The completion window of 0 to 100 lets any completion through, so the win rate alone decides
// whether a map meets the band. With ten plays per map that rate is a multiple of 10 %. The
// doubled braces are escapes that Format turns into single ones.
std::string BandJson(int number, int winFrom, int winTo)
{
    return Format(R"({{"Number":{0},"WinRateFrom":{1},"WinRateTo":{2},"CompletionFrom":0,"CompletionTo":100,)"
                  R"("BotAttempts":10,"IdIndentation":0}})",
        number, winFrom, winTo);
}

class BatchStepsTest : public FeatureTest {
protected:
    BatchStepsTest()
    {
        m_Board->Init(Features::MahjongGame::MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
        // The container hands out these very objects, so what a fake records while the runner
        // works can be read through the fixture's members. The bindings come before Start, so that
        // the services are in place when the start-up command runs.
        m_Container.Bind<Features::MahjongMapGenerator::IMahjongMapGeneratorService>().FromInstance(m_Generator);
        m_Container.Bind<Features::MapBot::IMapBotService>().FromInstance(m_Bot);
        m_Container.Bind<Features::MahjongGame::IMahjongService>().FromInstance(m_Board);
        m_Container.Bind<Features::MahjongGame::IMahjongGameGraphicsFactory>().FromInstance(m_Faces);
        Start<Features::FirebaseAuthorization::FirebaseAuthorizationInitCommand>();

        PokeEditor("maps/Heap", {{"map", Serialize(HeapMap(99, 9))}});
        PokeEditor(
            "maps/Heap/settings/default", {{"map_generator_rules", R"({"Rules":{"Normal":{"CombinationCount":33}}})"}});
        // Pyramid repeats Heap's layout and rules under a second name, because a level may not
        // list one map twice and a test needs a run with two sub-levels.
        PokeEditor("maps/Pyramid", {{"map", Serialize(HeapMap(99, 9))}});
        PokeEditor("maps/Pyramid/settings/default",
            {{"map_generator_rules", R"({"Rules":{"Normal":{"CombinationCount":33}}})"}});
        // The fake bot wins (10 - n) × 10 % with n faces. Band 0 is therefore met by 1 or 2 faces,
        // and band 1 by 4, 5 or 6.
        PokeEditor("difficulties/Wide",
            {{"difficulties",
                R"({"MaxAttempts":100,"MapSeedsPerUniqIds":1,"ItemsData":[)" + BandJson(0, 80, 100) + ","
                    + BandJson(1, 40, 60) + "]}"}});
        // No multiple of ten lies between 55 and 58, so a run on this table uses up its attempts
        // and fails.
        PokeEditor("difficulties/Narrow",
            {{"difficulties",
                R"({"MaxAttempts":30,"MapSeedsPerUniqIds":1,"ItemsData":[)" + BandJson(0, 55, 58) + "]}"}});
        // Level 21 starts out in Temp without a LevelConfig, so an upload that replaces it can be
        // told from one that did nothing. Level 5 and the Final field are there to show what an
        // upload keeps.
        PokeEditor("bot_results/Week1",
            {{"Temp", R"({"LevelsLevelConfigs":[{"Level":5},{"Level":21}],"FailedLevels":[]})"},
                {"Final", R"({"LevelsLevelConfigs":[{"Level":3}],"FailedLevels":[]})"}});
        m_Previous = fs::current_path();
        fs::current_path(m_Folder.Path());
        // Saved snapshots belong to the class rather than to a row, so those of an earlier test
        // would outlive it and could answer in place of the documents set above.
        LevelRunnerProgressTableItemView::ClearSavedQuerySnapshots();
    }

    ~BatchStepsTest() override
    {
        // The working directory belongs to the whole process. It is put back in the destructor's
        // body, which runs before m_Folder is destroyed, so the folder is not removed while the
        // process still stands in it.
        fs::current_path(m_Previous);
        // The arguments are static too, and would otherwise reach whatever test runs next in this
        // process.
        LevelRunnerService::SetCommandLineArguments({});
    }

    // The folder "Week1" and the settings name "default" match the documents the constructor
    // writes; a run with other names would find no data.
    static LevelBotRunConfig RunOf(
        std::string name, int level, std::vector<std::string> tables, std::string map = "Heap")
    {
        LevelBotSubLevelConfig sub{
            .MapName = std::move(map), .MapSettingsName = "default", .BotConfigName = "Standard"};
        // The first table's name is copied before the list is moved away on the next line; the
        // other order would read a moved-from vector. The list must hold at least one name.
        sub.Attempts = {tables.front()};
        sub.Difficulties = std::move(tables);
        // The range 1 to 9 is searched by bisection from its middle, 5, which the fake bot wins at
        // 50 %.
        sub.UniqIds["Normal"] = {.Min = 1, .Max = 9, .Step = 1};
        return {.RunName = std::move(name),
            .Folder = "Week1",
            .Level = level,
            .DifficultLevel = 2,
            .LevelBotSublevelsConfigs = {sub}};
    }

    // Runs one step as its own process would. The program's name goes in front, as in argv, and
    // the result is the static exit code the step left behind.
    std::optional<int> Step(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "wayfarer-dev");
        LevelRunnerService::SetCommandLineArguments(std::move(arguments));
        Await(LevelRunnerService::RunBatchSteps(&m_Container));
        return LevelRunnerService::ExitCode();
    }

    // Parses the stored text afresh on each call, so a value taken before a step does not change
    // with it. The document and its Temp field must exist.
    static BotResultsData Temp() { return Deserialize<BotResultsData>(PeekEditor("bot_results/Week1")->at("Temp")); }
    // A folder that does not exist gives an empty list, just like an empty one. Subfolders are
    // listed as well.
    static std::vector<std::string> FilesIn(std::string_view folder)
    {
        std::vector<std::string> names;
        if (fs::is_directory(folder)) {
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order, so the names are sorted before tests compare
        // them with a list.
        std::ranges::sort(names);
        return names;
    }

    std::shared_ptr<FakeGenerator> m_Generator = std::make_shared<FakeGenerator>();
    std::shared_ptr<FakeBot> m_Bot = std::make_shared<FakeBot>();
    std::shared_ptr<Features::MahjongGame::MahjongService> m_Board =
        std::make_shared<Features::MahjongGame::MahjongService>();
    std::shared_ptr<QuietFaces> m_Faces = std::make_shared<QuietFaces>();
    Files::TemporaryFolder m_Folder;
    fs::path m_Previous;
};

TEST_F(BatchStepsTest, PreloadRunAndUploadMergeTheLevelsIntoTemp)
{
    const auto good = RunOf("BotRun1", 21, {"Wide"});
    const auto bad = RunOf("BotRun2", 22, {"Narrow"});
    EXPECT_EQ(Step({"--MapBotPreloadData", WriteRunQueue({good, bad})}), 0);
    EXPECT_EQ(FilesIn("RunsPreloadedData"), (std::vector<std::string>{"BotRun1", "BotRun2"}));
    const auto preloaded = Deserialize<RunPreloadData>(*Files::Read("RunsPreloadedData/BotRun1"));
    ASSERT_EQ(preloaded.LevelBotRunsData.size(), 1u);
    EXPECT_TRUE(preloaded.LevelBotRunsData[0].Map);
    // The table's entry is itself optional: at() shows that the name was preloaded, the check that
    // its content was found.
    EXPECT_TRUE(preloaded.LevelBotRunsData[0].DifficultySettings->at("Wide"));

    EXPECT_EQ(Step({"--MapBotLevelRunConfig", Serialize(good)}), 0);
    // A search that finds nothing is still a finished step and exits with 0. The failure travels
    // in the result file and surfaces at the upload, under FailedLevels.
    EXPECT_EQ(Step({"--MapBotLevelRunConfig", Serialize(bad)}), 0);
    // Each run used up its preloaded file and left a result file of the same name.
    EXPECT_TRUE(FilesIn("RunsPreloadedData").empty());
    EXPECT_EQ(FilesIn("Results"), (std::vector<std::string>{"BotRun1", "BotRun2"}));
    // A second run of a name whose data went finds none.
    EXPECT_EQ(Step({"--MapBotLevelRunConfig", Serialize(good)}), 1);

    EXPECT_EQ(Step({"UploadLevelRunResults"}), 0);
    EXPECT_TRUE(FilesIn("Results").empty());
    const auto temp = Temp();
    ASSERT_EQ(temp.LevelsLevelConfigs.size(), 2u);
    // The merge goes by level: 5 was not part of the batch and stays, 21 gives way to the new
    // result.
    EXPECT_EQ(temp.LevelsLevelConfigs[0].Level, 5);
    const auto& level = temp.LevelsLevelConfigs[1];
    EXPECT_EQ(level.Level, 21);
    EXPECT_EQ(level.DifficultLevel, 2);
    ASSERT_TRUE(level.LevelConfig);
    EXPECT_EQ(level.LevelConfig->SubLevels.at(0).MapName, "Heap");
    EXPECT_EQ(level.LevelConfig->SubLevels.at(0).Attempts, std::vector<std::string>{"Wide"});
    const auto& variants = level.LevelConfig->AttemptsSettings.at("Heap").at("Wide");
    // The keys are the Number values of the bands, not counts of attempts.
    EXPECT_EQ(variants.Keys(), (std::vector<int>{0, 1}));
    // Band 0 wants at least 80 %. The search goes down from 5 faces (50 %) over 3 (70 %) to 2 (80
    // %), and stops there.
    EXPECT_EQ(variants.at(0).UniqIdsMapGenerator.at("Normal"), 2);
    ASSERT_EQ(temp.FailedLevels.size(), 1u);
    EXPECT_EQ(temp.FailedLevels[0].Level, 22);
    EXPECT_EQ(temp.FailedLevels[0].ErrorMessage,
        "The bot was unable to find the expected results in the specified number of attempts");
    // Final keeps its level, but the upload writes it back through the record type, so the fields
    // the stored text left out now appear with their defaults.
    EXPECT_EQ(PeekEditor("bot_results/Week1")->at("Final"),
        R"({"LevelsLevelConfigs":[{"Level":3,"DifficultLevel":1,"LevelConfig":null}],"FailedLevels":[]})");

    // A failure replaces the level's success.
    EXPECT_EQ(Step({"--MapBotPreloadData", WriteRunQueue({RunOf("BotRun3", 21, {"Narrow"})})}), 0);
    EXPECT_EQ(Step({"--MapBotLevelRunConfig", Serialize(RunOf("BotRun3", 21, {"Narrow"}))}), 0);
    EXPECT_EQ(Step({"UploadLevelRunResults"}), 0);
    // Level 21 has moved from the successes to the failures: level 5 is left on one side, 22 and
    // 21 are on the other.
    EXPECT_EQ(Temp().LevelsLevelConfigs.size(), 1u);
    EXPECT_EQ(Temp().FailedLevels.size(), 2u);
}

TEST_F(BatchStepsTest, AQueueWithAnUnsafeOrRepeatedRunNameWritesNothing)
{
    // A run's name becomes a file name, so an empty one, a path upwards or a separator is refused;
    // "###" is what separates the runs of a queue. Both the preload and the run step must turn
    // each name down.
    for (const std::string name : {"", "..", "../Levels", "a\\b", "a###b"}) {
        m_Log.ExpectError("Refused the run name");
        auto run = RunOf(name, 21, {"Wide"});
        EXPECT_EQ(Step({"--MapBotPreloadData", Serialize(run)}), 1) << name;
        EXPECT_EQ(Step({"--MapBotLevelRunConfig", Serialize(run)}), 1) << name;
    }
    // Two runs of one name would share one preload file. The whole queue is checked for this
    // before its first run is written.
    m_Log.ExpectError("Two runs of the queue are named \"BotRun1\"");
    EXPECT_EQ(
        Step({"--MapBotPreloadData", WriteRunQueue({RunOf("BotRun1", 21, {"Wide"}), RunOf("BotRun1", 22, {"Wide"})})}),
        1);
    EXPECT_TRUE(FilesIn("RunsPreloadedData").empty());
    // The listing includes folders, so this also shows that RunsPreloadedData was not even
    // created, which the line above cannot tell.
    EXPECT_TRUE(FilesIn(".").empty());

    // An empty piece fails once the runs before it are written.
    EXPECT_EQ(Step({"--MapBotPreloadData", Serialize(RunOf("BotRun1", 21, {"Wide"})) + "###"}), 1);
    EXPECT_EQ(FilesIn("RunsPreloadedData"), std::vector<std::string>{"BotRun1"});
    // And its file is left over for the next preload to refuse.
    EXPECT_EQ(Step({"--MapBotPreloadData", Serialize(RunOf("BotRun2", 21, {"Wide"}))}), 1);
}

TEST_F(BatchStepsTest, ResultFilesStayUntilTheirFolderIsWritten)
{
    const auto run = RunOf("BotRun1", 21, {"Wide"});
    EXPECT_EQ(Step({"--MapBotPreloadData", Serialize(run)}), 0);
    EXPECT_EQ(Step({"--MapBotLevelRunConfig", Serialize(run)}), 0);

    const std::string writes = std::string(EditorAddress) + "set";
    // The fault covers the write address alone, so the step gets as far as saving its merged
    // folder and fails there.
    Http::SetFault(writes, Http::Fault::ServerError);
    EXPECT_EQ(Step({"UploadLevelRunResults"}), 1);
    Http::SetFault(writes, Http::Fault::None);
    // The result file must outlive the failed write, as it is the only copy of the run's outcome;
    // deleting it first would lose the level.
    EXPECT_EQ(FilesIn("Results"), std::vector<std::string>{"BotRun1"});
    EXPECT_EQ(Temp().LevelsLevelConfigs.size(), 2u);

    EXPECT_EQ(Step({"UploadLevelRunResults"}), 0);
    EXPECT_TRUE(FilesIn("Results").empty());
    EXPECT_EQ(Temp().LevelsLevelConfigs.size(), 2u);
    // The count is 2 before and after, since level 21 was already listed. The LevelConfig, which
    // the stored entry lacked, proves that the second upload arrived.
    EXPECT_EQ(Temp().LevelsLevelConfigs[1].Level, 21);
    EXPECT_TRUE(Temp().LevelsLevelConfigs[1].LevelConfig);
}

TEST_F(BatchStepsTest, StepsThatReadTheDatabaseSignInFirst)
{
    Hosted::Backend::EditorAccounts().SignOut();
    // With the session ended and the accounts address refusing, neither step can sign in, and each
    // must end with 1 instead of going on.
    Http::SetFault(std::string(Hosted::Backend::AccountsAddress), Http::Fault::Refuse);
    m_Log.AllowError("sign");
    EXPECT_EQ(Step({"--MapBotPreloadData", Serialize(RunOf("BotRun1", 21, {"Wide"}))}), 1);
    // Results is created so that a missing folder cannot be the reason why the upload fails.
    fs::create_directories("Results");
    EXPECT_EQ(Step({"UploadLevelRunResults"}), 1);
    Http::SetFault(std::string(Hosted::Backend::AccountsAddress), Http::Fault::None);
    // The same run now preloads, which also shows that the refused attempt left no file behind, as
    // a leftover would make this step fail.
    EXPECT_EQ(Step({"--MapBotPreloadData", Serialize(RunOf("BotRun1", 21, {"Wide"}))}), 0);
    // Without a step's key the process goes on.
    LevelRunnerService::SetCommandLineArguments({"wayfarer-dev"});
    Await(LevelRunnerService::RunBatchSteps(&m_Container));
    EXPECT_EQ(LevelRunnerService::ExitCode(), 0);
}

TEST_F(BatchStepsTest, ALevelIsDeliveredOnlyWhenEverySubLevelSucceeded)
{
    // On the runner screen the designer has signed in.
    Await(m_Container.Resolve<Features::FirebaseAuthorization::IFirebaseAuthorizationService>().AuthorizeByEmail());
    const auto rowOf = [this](LevelBotRunConfig config) {
        auto row = m_Container.Instantiate<LevelRunnerProgressTableItemView>();
        Await(row->Init(std::move(config)));
        return row;
    };

    // A second sub-level whose band the map counter leaves open: the first open band is named.
    auto open = RunOf("BotRun1", 21, {"Wide"});
    open.LevelBotSublevelsConfigs.push_back(RunOf("BotRun1", 21, {"Narrow"}, "Pyramid").LevelBotSublevelsConfigs[0]);
    PokeEditor("difficulties/Narrow",
        {{"difficulties", R"({"MaxAttempts":1,"MapSeedsPerUniqIds":1,"ItemsData":[)" + BandJson(4, 55, 58) + "]}"}});
    const auto row = rowOf(open);
    // Init has shuffled the faces once, with seed 0, although the run has two sub-levels.
    EXPECT_EQ(m_Faces->Shuffles, std::vector<int>{0});
    Await(row->Run());
    // Progress counts finished sub-levels, whether or not they found their variants.
    EXPECT_EQ(row->CurrentTexts().Progress, "2/2");
    const auto error = row->GetErrorConfig();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Level, 21);
    // The index is the band's Number, 4, and not its position in the table, which is 0.
    EXPECT_EQ(
        error->AdditionalData, "Map Name: Pyramid \nDifficulty Settings Name: Narrow \n Failed Difficulty Index: 4");
    // Heap succeeded and Pyramid did not, so the level as a whole has no success to deliver.
    EXPECT_FALSE(row->CreateResultData(false).SuccessResultData);

    // A cancelled run delivers nothing, to a file or to the folder.
    const auto cancelled = rowOf(RunOf("BotRun2", 21, {"Wide"}));
    // The run is started but not awaited, so that KillRun reaches it while it is under way.
    const auto run = cancelled->Run();
    cancelled->KillRun();
    Await(run);
    EXPECT_EQ(cancelled->CurrentTexts().Progress, "Canceled");
    Await(cancelled->SaveResultsToFile(false));
    Await(cancelled->UploadResultsToFirebase());
    EXPECT_TRUE(FilesIn("Results").empty());
    EXPECT_EQ(Temp().LevelsLevelConfigs.size(), 2u);

    // A successful one goes straight into the folder on the screen.
    const auto good = rowOf(RunOf("BotRun3", 21, {"Wide"}));
    Await(good->Run());
    Await(good->UploadResultsToFirebase());
    // Index 1 is level 21, whose stored entry had no LevelConfig before this upload.
    EXPECT_TRUE(Temp().LevelsLevelConfigs[1].LevelConfig);

    // Two sub-levels of one map could not be told apart in a level file.
    auto twice = RunOf("BotRun4", 21, {"Wide"});
    twice.LevelBotSublevelsConfigs.push_back(twice.LevelBotSublevelsConfigs[0]);
    auto refused = m_Container.Instantiate<LevelRunnerProgressTableItemView>();
    // The refusal comes from Init, so no search is started for such a level.
    EXPECT_THROW(Await(refused->Init(twice)), ArgumentException);
}

} // namespace
} // namespace Testing
