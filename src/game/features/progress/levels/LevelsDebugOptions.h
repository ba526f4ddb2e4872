#pragma once

#include "engine/console/IDebugService.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "game/features/progress/levels/LevelsLevelConfig.h"

namespace Features::Levels {

/// Checks that a curve is complete among the built-in files, and wins the level in play.
class LevelsDebugOptions final : public IOptionContainer, public Owner {
public:
    LevelsDebugOptions(ILevelsRemoteConfigService& remoteConfig, MahjongGame::IMahjongService& board);

    void Describe(DebugOptions& options) override;

private:
    Task<> CheckIfCurveExist(std::string curve);
    void CheckOfflineMissions();
    void SkipCurrentMap();

    /// Empty when the remote value does not know the curve.
    std::string FindMapsVersion(const std::string& curve) const;
    Task<> CheckFully(std::string curve, std::string maps, std::string prefix);

    ILevelsRemoteConfigService& m_RemoteConfig;
    MahjongGame::IMahjongService& m_Board;
    std::string m_CurveName;
};

} // namespace Features::Levels
