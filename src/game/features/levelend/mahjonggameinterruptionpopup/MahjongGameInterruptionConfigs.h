/*
 * Declares the source of revive prices and of the warning percent, with its implementation over
 * the remote configuration. Callers pass in the number of revives counted so far and need to know
 * nothing of sets or price steps. What is kept between calls is the index of the chosen set, not
 * the set itself.
 */
#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionRemoteConfig.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameInterruptionPopup {

class IMahjongGameInterruptionConfigs {
public:
    virtual ~IMahjongGameInterruptionConfigs() = default;

    // Comes before the getters: until then no set is chosen and the root's values are returned.
    virtual void Init() = 0;
    // `reviveCount` is the number of revives already counted, so 0 asks for the price of the first
    // one.
    virtual int GetReviveCoinsPrice(int reviveCount) const = 0;
    virtual int GetPreviousReviveCoinsPrice(int reviveCount) const = 0;
    virtual int GetFieldCompletionWarningPercent() const = 0;
};

/// The settings set is chosen when a level starts or the configuration changes, and holds in between.
class MahjongGameInterruptionConfigs final : public IMahjongGameInterruptionConfigs, public Owner {
public:
    MahjongGameInterruptionConfigs(Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions, Levels::ILevelsService& levels,
        ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& shopAdvertising)
        : m_Config(config), m_Conditions(conditions), m_Levels(levels), m_ShopAdvertising(shopAdvertising)
    {
    }

    void Init() override;
    int GetReviveCoinsPrice(int reviveCount) const override { return PriceStep(reviveCount).ReviveCoinsPrice; }
    int GetPreviousReviveCoinsPrice(int reviveCount) const override
    {
        return PriceStep(reviveCount).PreviousReviveCoinsPrice;
    }
    int GetFieldCompletionWarningPercent() const override;

private:
    void SelectSetIndex();
    MahjongGameInterruptionRemoteConfig Read() const;
    // Returns a copy, so the result may outlive `config`.
    std::optional<MahjongGameInterruptionSettingsSetConfig> ActiveSet(
        const MahjongGameInterruptionRemoteConfig& config) const;
    // Both price getters go through here, so for the same count the current and the previous price
    // come from the same step.
    MahjongGameInterruptionRevivePriceConfig PriceStep(int reviveCount) const;

    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    Levels::ILevelsService& m_Levels;
    ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& m_ShopAdvertising;
    // Empty until Init, and when no set's conditions are met. An index suffices because Read
    // returns a new object on each call.
    std::optional<std::size_t> m_ActiveSetIndex;
};

} // namespace Features::MahjongGameInterruptionPopup
