/*
 * Answers the loads by asking the download service for the versions and for files neither built in
 * nor stored, and the remote config service for the curve's length. It keeps no records itself, so
 * a repeated load reads the file again. Both services are held by reference and must outlive it.
 */
#pragma once

#include "game/features/progress/levels/ILevelDownloadService.h"
#include "game/features/progress/levels/ILevelLoadService.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "game/features/progress/levels/LevelsConstants.h"

namespace Features::Levels {

class LevelLoadService final : public ILevelLoadService, public Owner {
public:
    LevelLoadService(ILevelDownloadService& downloads, ILevelsRemoteConfigService& remoteConfig);

    Task<std::optional<MahjongMapGenerator::MahjongMapGeneratorRules>> LoadMapSettingRules(
        std::string mapName, std::string mapSettingsName) override;
    Task<std::optional<MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule>> LoadGoldPlatesRule(
        std::string mapName, std::string mapSettingsName) override;
    Task<std::optional<MahjongGame::MahjongDominoMap>> LoadMap(std::string mapName) override;
    Task<std::optional<LevelsLevelConfig>> LoadMapConfig(int level) override;
    int ClampLevel(int level) const override;

private:
    ILevelDownloadService& m_Downloads;
    ILevelsRemoteConfigService& m_RemoteConfig;
};

} // namespace Features::Levels
