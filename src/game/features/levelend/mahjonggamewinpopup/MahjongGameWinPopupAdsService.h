/*
 * Joins the ad settings, the rewards service and the advertising service behind one interface. It
 * keeps no record of an offer, so the caller must hold on to the reward from GetReward and hand it
 * to ShowRewardedAds.
 */
#pragma once

#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdsConfigs.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdsService.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::MahjongGameWinPopup {

class MahjongGameWinPopupAdsService final : public IMahjongGameWinPopupAdsService, public Owner {
public:
    MahjongGameWinPopupAdsService(IMahjongGameWinPopupAdsConfigs& configs, IRewardsService& rewards,
        Kestrel::Template::Advertising::IAdvertisingService& advertising)
        : m_Configs(configs), m_Rewards(rewards), m_Advertising(advertising)
    {
    }

    void UpdateConfigs() override { m_Configs.UpdateConfigs(); }
    bool IsCanShowAds(int level, int difficulty) override;
    // Picks independently of IsCanShowAds, so a true from there does not promise a reward here.
    RewardPtr GetReward(int level, int difficulty) override;
    Task<bool> ShowRewardedAds(RewardPtr reward) override;

private:
    IMahjongGameWinPopupAdsConfigs& m_Configs;
    IRewardsService& m_Rewards;
    Kestrel::Template::Advertising::IAdvertisingService& m_Advertising;
};

} // namespace Features::MahjongGameWinPopup
