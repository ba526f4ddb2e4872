/*
 * Joins the feature's start-up service and a weight processor for the graphics provider in one
 * object, which also owns its event subscriptions. It keeps no unlocked ids of its own: they live
 * in the user model, while config and level are asked for when needed.
 */
#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsFactoryUserModel.h"
#include "game/features/board/mahjonggame/unlockicons/IMahjongGameGraphicsFactoryUnlockIconsService.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameGraphicsFactoryUnlockIcons {

// The event handlers capture this object's address, so it must stay in place once Init has run.
class MahjongGameGraphicsFactoryUnlockIconsService final : public IMahjongGameGraphicsFactoryUnlockIconsService,
                                                           public MahjongGame::IMahjongGraphicsWeightProcessor,
                                                           public Owner {
public:
    // Only references are stored, so all the arguments must outlive the service.
    MahjongGameGraphicsFactoryUnlockIconsService(Kestrel::Template::Configs::IConfigService& configs,
        UserProgress::IUserProgressService& progress, Levels::ILevelConfigUpdateService& levelConfigUpdates,
        Levels::ILevelsService& levels, MahjongGame::IMahjongGameGraphicsProvider& provider,
        MahjongGame::MahjongGameGraphicsFactoryUserModel& userModel);

    Task<> Init() override;

    int Priority() const override;
    void ProcessWeights(std::span<MahjongGame::MahjongGameWeightedSelectionDomino* const> candidates,
        const MahjongGame::MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection) override;

private:
    // Empty without a config: level unlocks and weighting then do nothing, while the initial fill
    // can still use the catalogue.
    std::optional<MahjongGameGraphicsFactoryRemoteConfig> RemoteConfig() const;
    Task<> UpdateAllIds();
    // Asynchronous because the catalogue may have to be loaded first.
    Task<> UpdateInitialIds();
    // Catches up on every entry below the current level, in contrast to UpdateWonLevelIds.
    void UpdateLevelIds();
    void UpdateWonLevelIds();
    /// True when any id was new; the caller then saves.
    bool AddIds(MahjongGame::GraphicsIds ids, const char* reason);

    Kestrel::Template::Configs::IConfigService& m_ConfigService;
    UserProgress::IUserProgressService& m_UserProgressService;
    Levels::ILevelConfigUpdateService& m_LevelConfigUpdateService;
    Levels::ILevelsService& m_LevelsService;
    MahjongGame::IMahjongGameGraphicsProvider& m_GraphicsProvider;
    MahjongGame::MahjongGameGraphicsFactoryUserModel& m_FactoryUserModel;
};

} // namespace Features::MahjongGameGraphicsFactoryUnlockIcons
