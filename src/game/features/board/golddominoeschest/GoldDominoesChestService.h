/*
 * Declares the counter that the gold bar and the end popups read. Its private handlers cover a
 * level's course, from its start through the picked tiles to the win and its rewards, and leave
 * their results in a few counters and one optional rewards list. Most getters hand out those
 * members as they stand, so reading them changes nothing.
 */
#pragma once

#include "game/features/board/golddominoeschest/GoldDominoesChestRemoteConfig.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggameboxtile/IBoxTileService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::GoldDominoesChest {

class GoldDominoesChestService final : public IGoldDominoesChestService, public Owner {
public:
    // Config, rewards, mahjong service and progress are kept as references and must outlive this
    // object. The boxes and levels have no member here.
    GoldDominoesChestService(Kestrel::Template::Configs::IConfigService& config, IRewardsService& rewards,
        MahjongGame::IMahjongService& mahjongService, MahjongGameBoxTile::IBoxTileService& boxes,
        Levels::ILevelsService& levels, UserProgress::IUserProgressService& progress, Logger logger);

    int CollectedExpiredCount() const override { return m_CollectedExpiredCount; }
    int CurrentGoldProgress() const override { return m_CurrentGoldProgress; }
    int CurrentLevelGoldPlatesCount() const override { return m_CurrentLevelGoldPlatesCount; }
    std::optional<std::string> CurrentBagType() const override;
    std::optional<BagCounts> BagOpenCount() const override;
    std::optional<RewardsList> LastCollectedRewards() const override { return m_LastCollectedRewards; }

private:
    std::optional<GoldDominoesChestRemoteConfig> RemoteConfig() const;
    void LevelStarted(const Levels::LevelServiceLoadMapsResult& level);
    void MapLoaded();
    void DominoCollected(const MahjongGame::DominoPtr& picked);
    void UpdateGoldProgress(const MahjongGame::DominoPtr& tile);
    void LevelWin(const Levels::LevelServiceLoadMapsResult& level);
    void RewardsCollected(const std::string& reason, const RewardsCollectionResult& result, const Json&);

    Kestrel::Template::Configs::IConfigService& m_Config;
    IRewardsService& m_Rewards;
    MahjongGame::IMahjongService& m_MahjongService;
    UserProgress::IUserProgressService& m_Progress;
    Logger m_Logger;

    int m_CurrentLevelGoldPlatesCount = 0;
    int m_CurrentGoldProgress = 0;
    // Gold tiles picked after their countdown ran out. They are counted here instead of in
    // m_CurrentGoldProgress, so they bring no bag closer.
    int m_CollectedExpiredCount = 0;
    // Empty until a bag has paid, and empty again once the next level starts.
    std::optional<RewardsList> m_LastCollectedRewards;
};

} // namespace Features::GoldDominoesChest
