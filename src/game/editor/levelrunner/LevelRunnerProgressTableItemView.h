#pragma once

#include "engine/core/Container.h"
#include "game/editor/levelrunner/LevelRunnerProgressTableSubLevelItemView.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"

namespace Features::LevelRunner {

/// One run: reads what its sub-levels need from the editor's database, lets their rows search one after another,
/// stops at the first that does not succeed, and delivers one level configuration or one error record, to a result
/// file in batch mode or straight into the run's results folder on the runner screen. Its texts are for a screen;
/// in batch mode nobody reads them.
class LevelRunnerProgressTableItemView : public Owner {
public:
    /// Each sub-level's run data, in the order of the sub-levels.
    using PreloadedData = std::vector<std::pair<LevelBotSubLevelConfig, LevelBotRunData>>;
    using SubLevelRow = LevelRunnerProgressTableSubLevelItemView;

    struct Texts {
        std::string RunName;
        std::string SubLevelsCount;
        std::string Progress;
    };

    LevelRunnerProgressTableItemView(
        MahjongGame::IMahjongGameGraphicsFactory& gameGraphicsFactory, Container& container);

    /// Forgets the collections that every row of the process shares.
    static void ClearSavedQuerySnapshots();

    /// Fails with the database.
    Task<PreloadedData> PreloadData(std::vector<LevelBotSubLevelConfig> configs);
    /// Prepares the data itself when none is given. Refuses a run whose sub-levels share a map, whose variants a
    /// level file could not tell apart.
    Task<> Init(LevelBotRunConfig runConfig, std::optional<PreloadedData> levelsPreloadedData = std::nullopt);
    /// Fails when a sub-level's search does.
    Task<> Run();
    /// Writes the result file. A cancelled run writes nothing.
    Task<> SaveResultsToFile(bool isFreelance);
    /// Merges the result into "Temp" of the run's results folder. A cancelled run delivers nothing.
    Task<> UploadResultsToFirebase();

    /// The first sub-level's error record, or, for a sub-level whose bands stayed open, one naming the first of
    /// them; none when every sub-level succeeded.
    std::optional<BotResultErrorLevelConfig> GetErrorConfig() const;
    Levels::LevelsLevelConfig CreateFinalLevelConfig() const;
    /// The result of the run: exactly one of the two is set.
    LevelBotRunResultData CreateResultData(bool isFreelance) const;

    void KillRun();

    const LevelBotRunConfig& RunConfig() const { return m_RunConfig; }
    const std::vector<std::shared_ptr<SubLevelRow>>& SubLevelRows() const { return m_SubLevelItemViews; }
    const Texts& CurrentTexts() const { return m_Texts; }
    bool HasEnded() const { return m_Ended; }

    bool IsCanceled = false;
    Event<LevelRunnerProgressTableItemView&> OnCancel;
    /// Raised whenever a text changes.
    Event<> OnTextsChanged;
    /// Raised for each sub-level row as `Init` makes it.
    Event<SubLevelRow&> OnSubLevelRowAdded;

private:
    void SetProgress(std::string text);

    MahjongGame::IMahjongGameGraphicsFactory& m_GameGraphicsFactory;
    Container& m_Container;
    LevelBotRunConfig m_RunConfig;
    std::vector<std::shared_ptr<SubLevelRow>> m_SubLevelItemViews;
    Texts m_Texts;
    bool m_Ended = false;
};

} // namespace Features::LevelRunner
