/*
 * Drives one run of the level search from stored data to a delivered result. `PreloadData` gathers
 * the inputs of the sub-levels and shares three collections across the process, `Init` turns each
 * pair of configuration and data into a row, and `Run` awaits the rows in order until one fails or
 * the run is cancelled. `CreateResultData` then asks the rows for an error record or the found
 * variants, which go to a file or the database. `Init` has to finish before `Run`, because a run
 * without rows ends at once and counts as successful.
 */
#include "game/editor/levelrunner/LevelRunnerProgressTableItemView.h"

#include "engine/device/Files.h"
#include "game/editor/common/MahjongEditorUtils.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/levelrunner/BotResultsFolder.h"
#include "game/editor/mapsettings/MapSettingsRules.h"

namespace Features::LevelRunner {
namespace {

using MahjongEditor::DataSnapshot;
using MahjongEditor::MahjongEditorUtils;
using MahjongEditor::MapEditorConstants;

/// The maps, difficulty tables and bot settings, read once for every row of the process.
struct QuerySnapshots {
    std::optional<DataSnapshot> Maps;
    std::optional<DataSnapshot> Difficulties;
    std::optional<DataSnapshot> BotSettings;
};

// Holds one instance for the whole process. Read it anew after each `co_await` instead of keeping
// a value from it, since `ClearSavedQuerySnapshots` may reset the fields in between.
QuerySnapshots& Snapshots()
{
    return Static<QuerySnapshots>();
}

} // namespace

LevelRunnerProgressTableItemView::LevelRunnerProgressTableItemView(
    MahjongGame::IMahjongGameGraphicsFactory& gameGraphicsFactory, Container& container)
    : m_GameGraphicsFactory(gameGraphicsFactory), m_Container(container)
{
}

void LevelRunnerProgressTableItemView::ClearSavedQuerySnapshots()
{
    Snapshots() = {};
}

// A value that comes back empty is passed on as it is; the row's `CheckRunData` later names the
// first one missing.
Task<LevelRunnerProgressTableItemView::PreloadedData> LevelRunnerProgressTableItemView::PreloadData(
    std::vector<LevelBotSubLevelConfig> configs)
{
    auto& database = Hosted::DocumentDatabase::EditorInstance();
    if (!Snapshots().Maps)
        Snapshots().Maps = co_await database.GetCollection(MapEditorConstants::MapsCollection());
    if (!Snapshots().Difficulties) {
        Snapshots().Difficulties = co_await database.GetCollection(
            std::string(MapDifficultySettings::MapDifficultySettingsConstants::CollectionKey));
    }
    if (!Snapshots().BotSettings)
        Snapshots().BotSettings = co_await database.GetCollection(std::string(MapEditorConstants::BotSettingsKey));

    PreloadedData data;
    for (auto& config : configs) {
        // These settings live in one collection per map, so they are read for each sub-level and
        // not kept in the shared snapshots.
        const auto settings =
            co_await database.GetCollection(MapEditorConstants::MapSettingsCollection(config.MapName));
        const auto* settingsDocument = MahjongEditorUtils::FindDocument(settings, config.MapSettingsName);
        // The caches may have been emptied by another row while this one waited.
        const auto maps = Snapshots().Maps.value_or(DataSnapshot{});
        const auto difficulties = Snapshots().Difficulties.value_or(DataSnapshot{});
        const auto botSettings = Snapshots().BotSettings.value_or(DataSnapshot{});

        LevelBotRunData runData;
        runData.MahjongMapGeneratorRules =
            MahjongEditorUtils::GetValueSerialized<MahjongMapGenerator::MahjongMapGeneratorRules>(
                settingsDocument, MapSettings::MapSettingsConstants::RulesField);
        runData.Map = MahjongEditorUtils::GetValueSerialized<MahjongGame::MahjongDominoMap>(
            maps, config.MapName, MapEditorConstants::MapKey);
        runData.MapBotSettings = MahjongEditorUtils::GetValueSerialized<MapBot::MapBotConfig>(
            botSettings, config.BotConfigName, MapEditorConstants::BotSettingsFieldKey);
        // Gold plates are optional: a missing value becomes an empty map here, whereas missing
        // rules, map or bot settings stay empty and end the sub-level with an error.
        runData.MapGeneratorGoldPlatesRules = MahjongEditorUtils::GetValueSerialized<OrderedMap<int, int>>(
            settingsDocument, MapSettings::MapSettingsConstants::GoldPlatesField)
                                                  .value_or(OrderedMap<int, int>{});
        auto& tables = runData.DifficultySettings.emplace();
        // A table named in both lists is read once: difficulties {Easy, Hard} and attempts {Hard,
        // Hard} give Easy and Hard. A name without a stored table still gets its entry, so that
        // the row can report it.
        for (const auto* names : {&config.Difficulties, &config.Attempts}) {
            for (const auto& name : *names) {
                if (!tables.contains(name)) {
                    tables.insert_or_assign(name,
                        MahjongEditorUtils::GetValueSerialized<MapDifficultySettings::MapDifficultySettingData>(
                            difficulties, name, MapDifficultySettings::MapDifficultySettingsConstants::FieldKey));
                }
            }
        }
        data.emplace_back(config, std::move(runData));
    }
    co_return data;
}

// The check comes before any member changes, so a refused run leaves the object as it was. Maps
// must be unique because `CreateFinalLevelConfig` keys the variants by map name, and a second
// sub-level would land in the first one's entry.
Task<> LevelRunnerProgressTableItemView::Init(
    LevelBotRunConfig runConfig, std::optional<PreloadedData> levelsPreloadedData)
{
    std::vector<std::string> maps;
    for (const auto& sub : runConfig.LevelBotSublevelsConfigs) {
        if (std::ranges::find(maps, sub.MapName) != maps.end())
            throw ArgumentException(
                Format("Two sub-levels of the run \"{0}\" share the map \"{1}\"", runConfig.RunName, sub.MapName));
        maps.push_back(sub.MapName);
    }
    m_RunConfig = std::move(runConfig);
    const int count = static_cast<int>(m_RunConfig.LevelBotSublevelsConfigs.size());
    m_Texts.RunName = m_RunConfig.RunName;
    m_Texts.SubLevelsCount = ToText(count);
    m_Texts.Progress = Format("0/{0}", count);
    OnTextsChanged.SafeInvoke();

    m_GameGraphicsFactory.Shuffle(0);
    if (!levelsPreloadedData)
        levelsPreloadedData = co_await PreloadData(m_RunConfig.LevelBotSublevelsConfigs);

    int position = 0;
    for (auto& [config, runData] : *levelsPreloadedData) {
        auto row = m_Container.Instantiate<SubLevelRow>();
        // The position is part of the seeds key, so the sub-levels of one run draw from their own
        // random sequences, and repeating the run repeats them.
        row->Init(
            config, std::move(runData), SubLevelRow::SeedsKey(m_RunConfig.RunName, m_RunConfig.Level, position++));
        m_SubLevelItemViews.push_back(row);
        OnSubLevelRowAdded.SafeInvoke(*row);
    }
}

Task<> LevelRunnerProgressTableItemView::Run()
{
    // Set on every way out, be it the end, a cancellation, a failed row or an exception.
    ScopeGuard ended([this] { m_Ended = true; });
    int done = 0;
    // The copied pointers keep the rows alive across the waits below.
    const auto rows = m_SubLevelItemViews;
    for (const auto& row : rows) {
        co_await row->Run();
        // Checked before the progress text, which would otherwise replace the "Canceled" that
        // `KillRun` wrote.
        if (IsCanceled)
            co_return;
        ++done;
        // A failed row counts as done too: if the second of three fails, the text stays at 2/3.
        SetProgress(Format("{0}/{1}", done, m_RunConfig.LevelBotSublevelsConfigs.size()));
        if (!row->IsSuccessfulRun())
            co_return;
    }
}

// Rows are asked in order and the first without success decides. `Run` stops at that row, so the
// ones behind it have nothing to add.
std::optional<BotResultErrorLevelConfig> LevelRunnerProgressTableItemView::GetErrorConfig() const
{
    for (const auto& row : m_SubLevelItemViews) {
        if (auto error = row->TryGetErrorData()) {
            // The row's own record carries no level, so it is filled in here.
            error->Level = m_RunConfig.Level;
            return error;
        }
        if (row->IsSuccessfulRun())
            continue;
        // A search that ended with bands open, or a row that never ran, leaves no record of its own.
        BotResultErrorLevelConfig error{.Level = m_RunConfig.Level,
            .ErrorMessage = "The bot was unable to find the expected results in the specified number of attempts"};
        error.AdditionalData = "Map Name: " + row->Config.MapName;
        if (const auto open = row->FirstOpenBand()) {
            error.AdditionalData +=
                Format(" \nDifficulty Settings Name: {0} \n Failed Difficulty Index: {1}", open->first, open->second);
        }
        return error;
    }
    return std::nullopt;
}

Levels::LevelsLevelConfig LevelRunnerProgressTableItemView::CreateFinalLevelConfig() const
{
    Levels::LevelsLevelConfig level{.Level = m_RunConfig.Level, .DifficultLevel = m_RunConfig.DifficultLevel};
    auto& settings = level.LevelConfig.emplace();
    for (const auto& row : m_SubLevelItemViews) {
        const auto& config = row->Config;
        settings.SubLevels.push_back({.MapName = config.MapName,
            .MapSettingsName = config.MapSettingsName,
            .Attempts = config.Attempts,
            .RepeatLast = config.RepeatLast});
        auto& byDifficulty = settings.AttemptsSettings[config.MapName];
        for (const auto& [difficulty, variants] : row->GetResultsData()) {
            auto& numbered = byDifficulty[difficulty];
            // The variant's position is its key, and an empty variant leaves a gap rather than
            // moving the others up: {A, none, C} gives the keys 0 and 2.
            for (int i = 0; i < std::ssize(variants); ++i) {
                if (variants[i])
                    numbered.insert_or_assign(
                        i, {.MapSeed = variants[i]->MapSeed, .UniqIdsMapGenerator = variants[i]->TilesIds});
            }
        }
    }
    return level;
}

LevelBotRunResultData LevelRunnerProgressTableItemView::CreateResultData(bool isFreelance) const
{
    LevelBotRunResultData result{.IsFreelance = isFreelance, .FolderToSave = m_RunConfig.Folder};
    result.FailedResultData = GetErrorConfig();
    if (!result.FailedResultData)
        result.SuccessResultData = CreateFinalLevelConfig();
    return result;
}

Task<> LevelRunnerProgressTableItemView::SaveResultsToFile(bool isFreelance)
{
    if (IsCanceled)
        co_return;
    Files::Write(Files::Inside(std::filesystem::path(LevelRunnerConstants::ResultsFolderName), m_RunConfig.RunName),
        Serialize(CreateResultData(isFreelance)));
}

Task<> LevelRunnerProgressTableItemView::UploadResultsToFirebase()
{
    if (IsCanceled)
        co_return;
    const auto snapshot =
        co_await Hosted::DocumentDatabase::EditorInstance().GetCollection(MapEditorConstants::BotResultsKey());
    // The result is merged into what was just read and the folder is then written back, so these
    // steps can't change places. Unlike in `SaveResultsToFile`, the freelance flag comes from the
    // run configuration.
    auto folder = BotResultsFolder::Read(snapshot, m_RunConfig.Folder);
    folder.Merge({CreateResultData(m_RunConfig.IsFreelance)});
    co_await BotResultsFolder::Write(m_RunConfig.Folder, std::move(folder));
}

// Nothing is interrupted here. The flags are polled: a search sees its own after the current map's
// plays, and `Run` sees this one once the row returns. Listeners of `OnCancel` come last and find
// the flags already set.
void LevelRunnerProgressTableItemView::KillRun()
{
    SetProgress("Canceled");
    for (const auto& row : m_SubLevelItemViews)
        row->IsCanceled = true;
    IsCanceled = true;
    OnCancel.SafeInvoke(*this);
}

void LevelRunnerProgressTableItemView::SetProgress(std::string text)
{
    m_Texts.Progress = std::move(text);
    OnTextsChanged.SafeInvoke();
}

} // namespace Features::LevelRunner
