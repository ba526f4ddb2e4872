/*
 * Pins down the JSON form of the runner's records: what missing, unknown and null keys turn into,
 * in which order fields are written, and how several runs are joined into one queue text. The
 * batch steps exchange these texts as arguments and files, so a change of form here breaks their
 * handover. The user model is checked by loading it again after its setters, and run names are
 * checked against what file names and the queue can bear.
 */
#include "game/editor/levelrunner/LevelBotRunConfig.h"
#include "game/editor/levelrunner/LevelRunnerUserModel.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Features::LevelRunner;

using LevelRunnerRecordsTest = RuleTest;

TEST_F(LevelRunnerRecordsTest, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored)
{
    const auto config = Deserialize<LevelBotRunConfig>(R"({"RunName":"BotRun1","Level":21,"Colour":"red"})");
    EXPECT_EQ(config.RunName, "BotRun1");
    EXPECT_EQ(config.Level, 21);
    EXPECT_EQ(config.DifficultLevel, 1);
    EXPECT_TRUE(config.LevelBotSublevelsConfigs.empty());

    const auto range = Deserialize<LevelRunnerRunUniqRange>(R"({"Max":9})");
    // The keys left out fall back to 0 for Min and 1 for Step, so a range may be given by its Max
    // alone.
    EXPECT_EQ(range.Min, 0);
    EXPECT_EQ(range.Max, 9);
    EXPECT_EQ(range.Step, 1);
}

TEST_F(LevelRunnerRecordsTest, ARunConfigurationKeepsItsFieldOrderAndDecimalKeys)
{
    LevelBotSubLevelConfig sub{.MapName = "Heap", .Attempts = {"Standard"}, .Difficulties = {"Normal"}};
    // Key 2 goes in before key 1 on purpose. The map keeps the order of insertion, and the text
    // must show "2" first; a sorted map would swap them.
    sub.AttemptsSettings["Normal"][2] = "Hard";
    sub.AttemptsSettings["Normal"][1] = "Easy";
    sub.UniqIds["Normal"] = {.Min = 3, .Max = 9, .Step = 2};
    const LevelBotRunConfig config{
        .RunName = "BotRun1", .Folder = "Temp", .Level = 4, .LevelBotSublevelsConfigs = {sub}};

    const auto text = Serialize(config);
    EXPECT_EQ(text,
        R"({"RunName":"BotRun1","Folder":"Temp","Level":4,"DifficultLevel":1,"IsFreelance":false,)"
        R"("LevelBotSublevelsConfigs":[{"MapName":"Heap","MapSettingsName":"","BotConfigName":"","RepeatLast":0,)"
        R"("Attempts":["Standard"],"Difficulties":["Normal"],"AttemptsSettings":{"Normal":{"2":"Hard","1":"Easy"}},)"
        R"("UniqIds":{"Normal":{"Min":3,"Max":9,"Step":2}}}]})");

    const auto read = Deserialize<LevelBotRunConfig>(text);
    const auto& settings = read.LevelBotSublevelsConfigs.at(0).AttemptsSettings.at("Normal");
    EXPECT_EQ(settings.at(1), "Easy");
    // The order also survives reading: the first entry is still 2.
    EXPECT_EQ(settings.begin()->first, 2);
    EXPECT_EQ(Serialize(CopyRunConfig(config)), text);
}

TEST_F(LevelRunnerRecordsTest, AQueueJoinsItsRunsWithNothingAfterTheLast)
{
    // An empty queue is an empty text. A separator after the last run would make Split return an
    // extra empty piece, which the preload step treats as a failure.
    EXPECT_EQ(WriteRunQueue({}), "");
    const auto queue = WriteRunQueue({{.RunName = "A"}, {.RunName = "B"}});
    const auto pieces = Strings::Split(queue, "###");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(Deserialize<LevelBotRunConfig>(pieces[1]).RunName, "B");
}

TEST_F(LevelRunnerRecordsTest, RunDataLeavesWhatWasMissingNone)
{
    // A null table keeps its key, so that a run can name the table it misses; a key left out
    // altogether, like MapBotSettings here, also reads as none.
    const auto data = Deserialize<LevelBotRunData>(R"({"Map":null,"DifficultySettings":{"Normal":null}})");
    EXPECT_FALSE(data.Map);
    EXPECT_FALSE(data.MapBotSettings);
    ASSERT_TRUE(data.DifficultySettings);
    EXPECT_FALSE(data.DifficultySettings->at("Normal"));
    EXPECT_EQ(Serialize(LevelBotRunData{}),
        R"({"Map":null,"MahjongMapGeneratorRules":null,"MapGeneratorGoldPlatesRules":null,"MapBotSettings":null,)"
        R"("DifficultySettings":null})");
}

TEST_F(LevelRunnerRecordsTest, TheRunnerModelKeepsItsChoicesAndReadsANullRunAsANewOne)
{
    auto model = LevelRunnerUserModel::LoadModel();
    EXPECT_FALSE(model->CanBeSynced());
    EXPECT_EQ(model->LastMap(), "Empty");
    EXPECT_EQ(model->LastMapBotBranch(), "dev");

    model->SetLevelBotRunConfigs({{.RunName = "BotRun1"}});
    model->SetLastBotResultsFolder("Week1");
    // Nothing is saved explicitly in between: the setters store their values themselves, and a
    // second model reads them.
    auto reloaded = LevelRunnerUserModel::LoadModel();
    ASSERT_EQ(reloaded->LevelBotRunConfigs().size(), 1u);
    EXPECT_EQ(reloaded->LevelBotRunConfigs()[0].RunName, "BotRun1");
    EXPECT_EQ(reloaded->LastBotResultsFolder(), "Week1");

    // Populate writes into the existing model, so the nulls replace what was loaded: the run
    // becomes a fresh one and the list becomes empty.
    Populate(Json::Parse(R"({"LastLevelBotRunConfig":null,"LevelBotRunConfigs":null})"), *reloaded);
    auto run = reloaded->LastLevelBotRunConfig();
    EXPECT_EQ(run.DifficultLevel, 1);
    // This changes a copy. The model still answers 0 until the run is handed back through its
    // setter.
    run.Level = 9;
    EXPECT_EQ(reloaded->LastLevelBotRunConfig().Level, 0);
    EXPECT_TRUE(reloaded->LevelBotRunConfigs().empty());
    reloaded->SetLastLevelBotRunConfig(run);
    EXPECT_EQ(LevelRunnerUserModel::LoadModel()->LastLevelBotRunConfig().Level, 9);
}

TEST_F(LevelRunnerRecordsTest, ARunNameThatWouldLeaveItsFolderOrSplitTheQueueIsRefused)
{
    for (const std::string name : {"", ".", "..", "a/b", "a\\b", "a\tb", "a###b"}) {
        m_Log.ExpectError("Refused the run name");
        EXPECT_FALSE(CheckRunName(name, Logger())) << name;
    }
    EXPECT_TRUE(CheckRunName("BotRun1", Logger()));
    // Spaces and a single # are allowed, as three of them are needed to split a queue.
    EXPECT_TRUE(IsSafeRunName("Level 21 #2"));
}

} // namespace
} // namespace Testing
