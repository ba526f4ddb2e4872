#pragma once

#include "engine/core/Random.h"
#include "game/editor/binarytree/BinaryTree.h"
#include "game/editor/levelrunner/LevelBotRunConfig.h"
#include "game/editor/mapbot/IMapBotService.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"

namespace Features::LevelRunner {

/// One sub-level of a run: searches generator inputs (a map seed and the number of distinct faces of each tile
/// type) until the bot's win rate and completion on a generated map fall into each band of the sub-level's
/// difficulty tables. The numbers of faces step through their ranges in bisection order, up when the bot wins too
/// often and down otherwise. Its texts tell the screen how the search goes; without a screen nobody reads them.
///
/// Every draw of the search comes from the row's own two sources, seeded from the run's name, its level and the
/// sub-level's place, so that a run finds the same variants on the screen, in one process or split over several.
class LevelRunnerProgressTableSubLevelItemView : public Owner {
public:
    using Ids = OrderedMap<std::string, int>;
    using Ranges = OrderedMap<std::string, LevelRunnerRunUniqRange>;
    using Trees = OrderedMap<std::string, BinaryTree::Node<int>::Ptr>;
    using Band = MapDifficultySettings::MapDifficultySettingItemData;

    /// The variant found for one band.
    struct MapBotRunDifficultyItemResultData {
        std::vector<MapBot::MapBotResult> Results;
        /// "Normal" first, then the special types.
        Ids TilesIds;
        int MapSeed = 0;
    };

    /// What the row shows.
    struct Texts {
        std::string MapName;
        std::string Status;
        std::string SeedsProgress;
        std::string IndentationSeedsProgress;
        std::string NUniqIDsCount;
        std::string AttemptsProgress;
        std::string SeedsIdsFounded;
        std::string AverageWinRate;
        std::string LastWinRate;
        std::string LastCompletion;
        std::string CurrentDifficulty;
        std::string CurrentDifficultyIndexToFound;
    };

    LevelRunnerProgressTableSubLevelItemView(
        MahjongMapGenerator::IMahjongMapGeneratorService& mahjongMapGeneratorService,
        MapBot::IMapBotService& mapBotService, MahjongGame::IMahjongService& mahjongService);

    /// Prepares the row for one sub-level. `seedsKey` names the sub-level within its run (see `SeedsKey`).
    void Init(LevelBotSubLevelConfig config, LevelBotRunData runData, std::string_view seedsKey);
    /// Ends when the search does; fails when a play or the generator does.
    Task<> Run();
    bool IsSuccessfulRun() const;
    std::optional<BotResultErrorLevelConfig> TryGetErrorData() const { return m_BotResultErrorLevelConfig; }
    /// By table, the variants in band order; a band whose indentation run found nothing has none.
    OrderedMap<std::string, std::vector<std::optional<MapBotRunDifficultyItemResultData>>> GetResultsData() const;

    /// The first band, in table order, that has no variant: its table's name and its number.
    std::optional<std::pair<std::string, int>> FirstOpenBand() const;

    TestRunStatus Status() const { return m_Status; }
    const Texts& CurrentTexts() const { return m_Texts; }
    /// Raised whenever a text changes.
    Event<> OnTextsChanged;

    LevelBotSubLevelConfig Config;
    /// Stops the search after the map being tested.
    bool IsCanceled = false;

    /// A sub-level's key of seeds: the run's name, its level and the sub-level's place.
    static std::string SeedsKey(std::string_view runName, int level, int position);

    /// Bisection over ranges of ids.
    static BinaryTree::Node<int>::Ptr GetBinaryTreeForIdsRange(
        const std::string& type, const LevelRunnerRunUniqRange& range, int middleValue = -1);
    static BinaryTree::Node<int>::Ptr InOrderFillTree(const std::vector<int>& values, int start, int end);
    static Trees GetUniqIds(const Ranges& ranges, const Ids* middleValues = nullptr);
    static Ids GetNextIds(
        const Trees& trees, const Ids& currentIds, const Ranges& ranges, bool increaseIDs, Random& shuffles);

    /// Measures of a map test, in percent.
    static float GetWinRate(const std::vector<MapBot::MapBotResult>& results);
    static float GetCompletionPercent(const std::vector<MapBot::MapBotResult>& results);
    static bool IsSuitableForDifficultySettingsItem(const Band& band, float winRate, float completion);

private:
    using Record = MapBotRunDifficultyItemResultData;
    /// A table's found bands, by their place in the table, in the order they were found.
    using BandResults = std::vector<std::pair<int, std::optional<Record>>>;

    struct Table {
        std::string Name;
        const MapDifficultySettings::MapDifficultySettingData* Settings = nullptr;
        BandResults Results;

        bool Has(int band) const;
        bool HasNumber(int number) const;
        bool IsFull() const { return Results.size() == Settings->ItemsData.size(); }
    };

    struct RunFailed : Exception {
        using Exception::Exception;
    };

    Task<> Search();
    bool CheckRunData();
    void Fail(TestRunStatus status, std::string message, std::string additionalData);

    Task<std::vector<MapBot::MapBotResult>> RunMapTest(int botAttemptsCount, Ids ids, int mapSeed);
    MapBot::MapBotResult Test(const MahjongGame::MahjongDominoMap& map, const MapBot::MapBotInfo& info, int botSeed);
    MahjongMapGenerator::MahjongMapGeneratorConfig GetMapGeneratorConfig(int mapSeed, const Ids& ids) const;
    MapBot::MapBotConfig GetMapBotConfig(int botSeed) const;
    MapBot::MapBotInfo GetMapBotInfo(
        const MahjongGame::MahjongDominoMap& map, const MahjongMapGenerator::MahjongMapGeneratorConfig& config) const;

    bool TryAddResultsToAnyDifficulty(float winRate, float completion, int currentDifficultyIndex,
        const std::vector<MapBot::MapBotResult>& results, int mapSeed, const Ids& ids);
    bool TryAddResultsToDifficulty(Table& table, float winRate, float completion, int from,
        const std::vector<MapBot::MapBotResult>& results, int mapSeed, const Ids& ids);
    void NoteAttempts(const std::string& table, int number);

    Task<> UpdateResultsByIndentationsSettings();
    Task<std::optional<Record>> StartIndentationRuns(int table, int band, Ids startIds, int maxNormalTilesCount);

    int Remainder(int counter, const MapDifficultySettings::MapDifficultySettingData& table) const;
    int TotalFound() const;
    Table* FindTable(const std::string& name);
    void UpdateStatus(TestRunStatus status);
    void UpdateUIData();
    void UpdateSeedsIdsFounded();
    void SetText(std::string Texts::* text, std::string value);
    std::string AttemptsJson(const std::string& table) const;

    Logger m_Logger;
    MahjongMapGenerator::IMahjongMapGeneratorService& m_MahjongMapGeneratorService;
    MapBot::IMapBotService& m_MapBotService;
    MahjongGame::IMahjongService& m_MahjongService;

    LevelBotRunData m_RunData;
    std::vector<Table> m_Tables;
    OrderedMap<std::string, OrderedMap<int, int>> m_AttemptsPerDifficulty;
    std::optional<BotResultErrorLevelConfig> m_BotResultErrorLevelConfig;
    int m_TotalSeedsToFind = 0;
    int m_TotalIndentationSeedToFind = 0;
    int m_CurrentIndentationSeedCount = 0;
    int m_TotalAttempts = 0;
    std::string m_CurrentDifficultyName;
    TestRunStatus m_Status = TestRunStatus::Pending;
    Texts m_Texts;
    bool m_Started = false;

    /// The map and bot seeds, and the orders of the bisection.
    Random m_Seeds{0};
    Random m_Shuffles{0};
};

} // namespace Features::LevelRunner
