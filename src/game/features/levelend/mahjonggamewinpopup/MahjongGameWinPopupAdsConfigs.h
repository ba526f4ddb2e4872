/*
 * Keeps the latest remote settings and the set chosen from them. UpdateConfigs writes both, and
 * the getters go through IsValid before they read either. Init has to run once before the first
 * query, or the settings count as not valid.
 */
#pragma once

#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdsConfigs.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdsRemoteConfig.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameWinPopup {

class MahjongGameWinPopupAdsConfigs final : public IMahjongGameWinPopupAdsConfigs, public Owner {
public:
    MahjongGameWinPopupAdsConfigs(Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions)
        : m_Config(config), m_Conditions(conditions)
    {
    }

    // Both are checked because they change separately: m_Remote empties when the config has no
    // data, while m_SettingsSet keeps its last choice.
    bool IsValid() const override { return m_Remote && m_SettingsSet; }
    void Init() override;
    void UpdateConfigs() override;
    int GetAwaitTimerSeconds() const override { return IsValid() ? m_Remote->TimerSeconds : -1; }
    float GetChanceToShow(int level, int difficulty) const override;
    std::vector<RewardWeightConfig> GetRewards(int level, int difficulty) const override;

private:
    // Null when the settings are not valid. Use the result before the next UpdateConfigs, which
    // may replace the set.
    const MahjongGameWinPopupAdsDifficultyRemoteConfig* Find(int level, int difficulty) const;

    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    std::optional<MahjongGameWinPopupAdsRemoteConfig> m_Remote;
    std::optional<MahjongGameWinPopupAdsSettingsSetRemoteConfig> m_SettingsSet;
};

} // namespace Features::MahjongGameWinPopup
