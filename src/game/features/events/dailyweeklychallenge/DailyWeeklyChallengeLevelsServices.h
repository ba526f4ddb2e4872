/*
 * Splits a challenge level's way to the board into three stages, each a separate service. The
 * level service gets its data through the loader interface, and the loader in turn holds the
 * download interface, so either stage can be replaced without touching the one above it. Loading
 * and downloading return tasks, while the level service also keeps the state of the level in
 * progress. Collaborators are held by reference and not owned, so they must outlive the services.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "game/features/progress/levels/LevelsConstants.h"
#include "kestrel/template/downloading/IDownloadingService.h"

namespace Features::DailyWeeklyChallenge {

class DailyWeeklyChallengeLevelsDownloadService final : public IDailyWeeklyChallengeLevelsDownloadService,
                                                        public Owner {
public:
    // Construction only stores the references. No request starts here.
    DailyWeeklyChallengeLevelsDownloadService(IDailyWeeklyChallengeService& challenge,
        Kestrel::Template::Features::Downloading::IDownloadingService& downloading,
        Kestrel::Template::Features::Downloading::IDownloadingServiceServerAddress& serverAddress)
        : m_Challenge(challenge), m_Downloading(downloading), m_ServerAddress(serverAddress)
    {
    }

    std::string GetConfigVersion() const override;
    std::string GetMapsVersion() const override;
    Task<bool> DownloadMission(int level) override;
    // Names come by value, so the method has its own copies and the caller may let its strings go
    // while the task is pending.
    Task<bool> DownloadMap(std::string mapName) override;
    Task<bool> DownloadMapGoldSettings(std::string mapName, std::string mapSettingsName) override;
    Task<bool> DownloadMapSettings(std::string mapName, std::string mapSettingsName) override;

private:
    Task<bool> DownloadFile(Levels::LevelFile file);

    IDailyWeeklyChallengeService& m_Challenge;
    Kestrel::Template::Features::Downloading::IDownloadingService& m_Downloading;
    Kestrel::Template::Features::Downloading::IDownloadingServiceServerAddress& m_ServerAddress;
};

class DailyWeeklyChallengeLevelsLoadService final : public IDailyWeeklyChallengeLevelsLoadService, public Owner {
public:
    explicit DailyWeeklyChallengeLevelsLoadService(IDailyWeeklyChallengeLevelsDownloadService& downloads)
        : m_Downloads(downloads)
    {
    }

    // A finished task can still hold an empty optional, so callers must test the result before
    // using it. The same goes for the other loads that return an optional.
    Task<std::optional<MahjongMapGenerator::MahjongMapGeneratorRules>> LoadMapSettingRules(
        std::string mapName, std::string mapSettingsName) override;
    Task<std::optional<MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule>> LoadGoldPlatesRule(
        std::string mapName, std::string mapSettingsName) override;
    Task<std::optional<MahjongGame::MahjongDominoMap>> LoadMap(std::string mapName) override;
    Task<std::optional<Levels::LevelsLevelConfig>> LoadMapConfig(int level) override;
    /// The challenge has no curve to fold into.
    int ClampLevel(int level) const override { return level; }
    Task<bool> EnsureLevelCanBeLoaded(int level) override;

private:
    IDailyWeeklyChallengeLevelsDownloadService& m_Downloads;
};

class DailyWeeklyChallengeLevelsService final : public IDailyWeeklyChallengeLevelsService, public Owner {
public:
    DailyWeeklyChallengeLevelsService(MahjongMapGenerator::IMahjongMapGeneratorService& generator,
        MahjongGame::IMahjongService& board, IDailyWeeklyChallengeService& challenge,
        IDailyWeeklyChallengeDaysService& days, IDailyWeeklyChallengeLevelsLoadService& loader,
        Levels::ILevelsRemoteConfigService& levelsConfig, MahjongGame::IMahjongGameGraphicsFactory& graphics)
        : m_Generator(generator),
          m_Board(board),
          m_Challenge(challenge),
          m_Days(days),
          m_Loader(loader),
          m_LevelsConfig(levelsConfig),
          m_Graphics(graphics)
    {
    }

    // Reads a plain flag that starts false, so a service that has started nothing reports no
    // level.
    bool IsInLevel() const override { return m_IsInLevel; }
    // Nothing is prepared or subscribed here, so no other method can count on Init having set
    // something up.
    void Init() override {}
    // The argument has the same type as `m_CurrentLoadedLevel`: a caller can hand over a load
    // result it already has, or pass an empty optional.
    Task<> StartLevel(std::optional<Levels::LevelServiceLoadMapsResult> customLoadMapResult) override;
    void InterruptLevel() override;
    Task<std::optional<std::string>> GetDifficultLevelName(int level) override;
    // Forwards to the loader so that both give the same answer. With the load service above, the
    // number comes back unchanged: 12 stays 12, and 0 or a negative level is not corrected either.
    int ClampLevel(int level) const override { return m_Loader.ClampLevel(level); }

private:
    void StartNextSubLevel();
    void CompleteMap();
    void ReportHandOverflow();
    void CompleteLevel();
    void StopWatchingBoard();

    MahjongMapGenerator::IMahjongMapGeneratorService& m_Generator;
    MahjongGame::IMahjongService& m_Board;
    IDailyWeeklyChallengeService& m_Challenge;
    IDailyWeeklyChallengeDaysService& m_Days;
    IDailyWeeklyChallengeLevelsLoadService& m_Loader;
    Levels::ILevelsRemoteConfigService& m_LevelsConfig;
    MahjongGame::IMahjongGameGraphicsFactory& m_Graphics;

    CancellationTokenSource m_Start;
    // Held by value, so the service has its own load result, separate from the optional a caller
    // passed to `StartLevel`.
    Levels::LevelServiceLoadMapsResult m_CurrentLoadedLevel;
    // Counts from 0, unlike the attempts of a day, which begin at -1.
    int m_CurrentSubLevel = 0;
    bool m_LevelCompleted = false;
    bool m_IsInLevel = false;
    /// The boards are being dealt: the board's events are not this level's yet.
    bool m_Loading = false;
};

} // namespace Features::DailyWeeklyChallenge
