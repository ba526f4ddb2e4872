#pragma once

#include "game/features/boosters/boosterscomponents/BoosterConstants.h"
#include "game/features/boosters/boosterscomponents/BoosterSaveModel.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::BoostersComponents {

struct BoosterRemoteConfig {
    int InitialAmount = 0;
    /// Below 1: not sold for coins.
    int CoinsPrice = 0;
    /// The booster is available above this level.
    int MinLevel = 0;

    RECORD(InitialAmount, CoinsPrice, MinLevel)
};

/// The player's supply of one booster: its settings, its starting amount, the rewards that add to it and the three
/// ways to pay for a use. Each booster's service has one.
class BoosterStock final : public Owner, private IRewardsServiceSimpleCollector {
public:
    BoosterStock(BoosterNames names, IBoosterCount& count, Kestrel::Template::Configs::IConfigService& config,
        IRewardsService& rewards, UserProgress::IUserProgressService& progress,
        CurrencyCoins::ICurrencyCoinsService& coins, Kestrel::Template::Advertising::IAdvertisingService& advertising);

    /// With the new count, after every change that is reported to analytics.
    Event<int> OnAmountChanged;

    void Init();

    const BoosterRemoteConfig& Config() const;
    bool Available() const { return m_Progress.GetLevel() > Config().MinLevel; }
    int Amount() const { return m_Count.Amount(); }
    int GetInitialAmount() const { return Config().InitialAmount; }

    void AddBooster(const std::string& reason, std::int64_t amount, const Json& extraParams = {});
    /// Pays for one use from the count or, when that is empty, with coins.
    bool TryPay(const Json& extraParams);
    /// Shows an advertisement. If it is watched to its end, adds one booster and calls `use` with the place's id.
    void EarnByAds(std::function<void(const Json& extraParams)> use);

private:
    void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) override;
    void SetAmount(const std::string& reason, int amount, const Json& extraParams);
    /// The settings are read again at their next use.
    void RestCache() { m_CachedConfig.reset(); }

    const BoosterNames m_Names;
    IBoosterCount& m_Count;
    Kestrel::Template::Configs::IConfigService& m_Config;
    IRewardsService& m_Rewards;
    UserProgress::IUserProgressService& m_Progress;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    Kestrel::Template::Advertising::IAdvertisingService& m_Advertising;
    mutable std::optional<BoosterRemoteConfig> m_CachedConfig;
};

} // namespace Features::BoostersComponents
