/*
 * Declares the service that plays one level at a time and keeps the state of that run in its last
 * four members. The sub-level counter is an index into `m_CurrentLoadedLevel` and goes back to 0
 * with a new start. The object holds references to its services and subscribes itself to the
 * board's events, so the services must outlive it.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/progress/levels/ILevelDownloadService.h"
#include "game/features/progress/levels/ILevelLoadService.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/levels/LevelsUserModel.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::Levels {

class LevelsService final : public ILevelsService,
                            public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                            public Owner {
public:
    LevelsService(MahjongMapGenerator::IMahjongMapGeneratorService& generator, ILevelLoadService& loader,
        UserProgress::IUserProgressService& userProgress, MahjongGame::IMahjongService& board,
        ILevelsRemoteConfigService& remoteConfig, ILevelDownloadService& downloads, LevelsUserModel& model,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization,
        MahjongGame::IMahjongGameGraphicsFactory& graphics);

    // True as well while a level loads and after it is won, until `InterruptLevel` sets the state
    // back.
    bool IsInLevel() const override { return m_State != State::Idle; }
    void Init() override;
    // The attempt is counted before the load, so a start that fails or is interrupted uses one up
    // too.
    Task<> StartLevel(std::optional<LevelServiceLoadMapsResult> customLoadMapResult) override;
    void InterruptLevel() override;
    Task<std::optional<std::string>> GetDifficultLevelName(int level) override;
    int ClampLevel(int level) const override { return m_Loader.ClampLevel(level); }

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    /// A start that fails stays in `Loading`.
    enum class State { Idle, Loading, Playing, Completed };

    Task<LevelServiceLoadMapsResult> Load(int level, int attempt, std::optional<LevelServiceLoadMapsResult> custom);
    void RecordStart(int level);
    void StartNextSubLevel();
    // Answers the board's report of a cleared map, which counts only in `Playing`.
    void CompleteMap();
    void ReportHandOverflow();
    void CompleteLevel();
    void StopWatchingBoard();

    MahjongMapGenerator::IMahjongMapGeneratorService& m_Generator;
    ILevelLoadService& m_Loader;
    UserProgress::IUserProgressService& m_UserProgress;
    MahjongGame::IMahjongService& m_Board;
    ILevelsRemoteConfigService& m_RemoteConfig;
    ILevelDownloadService& m_Downloads;
    LevelsUserModel& m_Model;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    MahjongGame::IMahjongGameGraphicsFactory& m_Graphics;

    State m_State = State::Idle;
    // Restarted by `StartLevel` and cancelled by `InterruptLevel`; its token tells a start whether
    // it is still wanted.
    CancellationTokenSource m_Start;
    // Still the previous level's until a new load succeeds.
    LevelServiceLoadMapsResult m_CurrentLoadedLevel;
    /// The next one to start.
    int m_CurrentSubLevel = 0;
};

} // namespace Features::Levels
