/*
 * Declares the coin service, which is also the collector for coin rewards. The balance lives only
 * in the model, so the service has no copy to keep in step.
 */
#pragma once

#include "game/features/economy/currencycoins/CurrencyCoinsUserModel.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::CurrencyCoins {

struct CurrencyCoinsRemoteConfig {
    int ConfigVersion = 0;
    // Coins for a new player, 0 if the config names none.
    int InitialAmount = 0;

    RECORD(ConfigVersion, InitialAmount)
};

class CurrencyCoinsService final : public ICurrencyCoinsService, public IRewardsServiceSimpleCollector {
public:
    // The model, config and rewards service are kept by reference and must outlive this object.
    CurrencyCoinsService(CurrencyCoinsUserModel& model, Kestrel::Template::Configs::IConfigService& config,
        IRewardsService& rewards, Logger logger)
        : m_Model(model), m_Config(config), m_Rewards(rewards), m_Logger(std::move(logger))
    {
    }

    void Init() override;
    std::int64_t CoinsAmount() const override { return m_Model.Amount(); }
    void AddCoins(const std::string& reason, std::int64_t count, const Json& extraParams) override;
    // Returns false and leaves the balance alone when refused, after raising OnCoinsNotEnough.
    bool TryChargeCoins(const std::string& reason, std::int64_t count, const Json& extraParams) override;

    // Adds the reward's amount under the reason given by the caller.
    void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) override;

private:
    CurrencyCoinsUserModel& m_Model;
    Kestrel::Template::Configs::IConfigService& m_Config;
    IRewardsService& m_Rewards;
    Logger m_Logger;
};

} // namespace Features::CurrencyCoins
