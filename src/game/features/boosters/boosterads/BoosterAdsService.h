/*
 * Declares the service behind the chests, which joins the remote table, the player's level, the
 * saved count, advertising and payments. The table is cached and looked up afresh at each
 * question, so answers follow the current level without being stored. Drawn rewards and
 * advertisement ids, by contrast, are kept between calls: the advertisement callbacks write them
 * and the collecting methods read them. Init must run before the first level starts, or the
 * difficulty and the count miss it.
 */
#pragma once

#include "game/features/boosters/boosterads/BoosterAdsRemoteConfig.h"
#include "game/features/boosters/boosterads/BoosterAdsUserModel.h"
#include "game/features/boosters/boosterads/IBoosterAdsService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::BoosterAds {

class BoosterAdsService final : public IBoosterAdsService, public Owner {
public:
    BoosterAdsService(Logger logger, BoosterAdsUserModel& model, Kestrel::Template::Configs::IConfigService& config,
        Levels::ILevelsService& levels, UserProgress::IUserProgressService& progress, IRewardsService& rewards,
        Kestrel::Template::Advertising::IAdvertisingService& advertising);

    void Init() override;
    // The minimum itself is still too low: with MinLevel 8 the chests begin at level 9.
    bool Available() const override { return m_Progress.GetLevel() > GetMinLevel(); }
    int GetMinLevel() const override { return Config().MinLevel; }

    // Zero where the table has no row, so the other chests are not offered there.
    float CollectAllChance() const override { return GetLevelSetupConfig().CollectAllBtnChance; }
    bool IsUsedPerLvlAvailable() const override;
    Reward GetFirstChestReward(int chestNumber) const override;
    Reward GetSecondChestReward(int chestNumber) const override;

    void UseAds() override;
    void Collect(int chestNumber) override;
    void SaveUsed() override;
    void UseCollectAllAds() override;
    void CollectAll(int firstChestNumber) override;

private:
    const BoosterAdsRemoteConfig& Config() const;
    /// The settings are read again at their next use.
    void RestCache() { m_CachedConfig.reset(); }
    // Null if the level or its difficulty lies below the first row. The pointer leads into the
    // cached settings and ends with them.
    const BoosterAdsRewardsConfigDifficulty* FindLevelSetupConfig() const;
    /// An empty row where the table has none.
    BoosterAdsRewardsConfigDifficulty GetLevelSetupConfig() const;

    void OnLevelStarted(const Levels::LevelServiceLoadMapsResult& level);
    void SetupChests();
    std::vector<Reward> FillChests(const std::vector<RewardWeightConfig>& alternatives) const;
    // Draws one reward, falling back on the emergency reward of the settings.
    Reward GetReward(const std::vector<RewardWeightConfig>& alternatives) const;
    void Pay(const RewardsList& rewards, const std::string& placeId);

    Logger m_Logger;
    BoosterAdsUserModel& m_Model;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Levels::ILevelsService& m_Levels;
    UserProgress::IUserProgressService& m_Progress;
    IRewardsService& m_Rewards;
    Kestrel::Template::Advertising::IAdvertisingService& m_Advertising;

    // Mutable because the const getters fill it on demand.
    mutable std::optional<BoosterAdsRemoteConfig> m_CachedConfig;
    // Stays 0 until a level has started, which matches only rows that begin at 0 or below.
    int m_LastLoadedLvlDifficulty = 0;
    // Both lists are indexed by chest number and replaced together by each finished first
    // advertisement. They are empty before the first one.
    std::vector<Reward> m_FirstChests;
    std::vector<Reward> m_SecondChests;
    // Kept from the advertisement's end until the payment, which happens in a later call.
    std::string m_FirstChestAdsId;
    std::string m_AllChestsAdsId;
};

} // namespace Features::BoosterAds
