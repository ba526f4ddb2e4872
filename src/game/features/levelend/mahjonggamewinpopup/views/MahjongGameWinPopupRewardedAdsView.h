#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdsConfigs.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdsService.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyContainerView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardsPanelView.h"

namespace Features::MahjongGameWinPopup {

/// Offers one more reward for a rewarded ad until a countdown ends. Its host calls `Init`, awaits `Run` and then
/// removes it.
class MahjongGameWinPopupRewardedAdsView : public Component {
    Q_OBJECT
    /// A tap on it declines.
    FIELD(Ref<Button>, background, m_Background)
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<TextLabel>, timer, m_Timer)
    FIELD(SceneObject, rewardKeeper, m_RewardKeeper)
    FIELD(Ref<TextLabel>, coinsCount, m_CoinsCount)
    FIELD(std::string, bezierCurveId, m_BezierCurveId)
    FIELD(float, flyTime, m_FlyTime)

public:
    void Construct(Logger logger, IMahjongGameWinPopupAdsConfigs& adsConfigs,
        IMahjongGameWinPopupAdsService& adsService, IRewardsSystem& rewardsSystem);

    void Init(Ref<MahjongGameWinPopupFlyContainerView> flyContainer,
        Ref<MahjongGameWinPopupRewardsPanelView> rewardsPanel, int level, int difficulty);
    /// Ends when the offer is over.
    Task<> Run();

signals:
    void opened();
    /// The ad was watched, and the reward is about to leave for the panel.
    void granted();

private:
    Task<> ShowReward();
    Task<> CountDown();
    void ShowAds();
    Task<> WatchAd();
    Task<> DeliverReward();
    void SkipAds() { m_AllActionEnded = true; }

    Logger m_Logger;
    IMahjongGameWinPopupAdsConfigs* m_AdsConfigs = nullptr;
    IMahjongGameWinPopupAdsService* m_AdsService = nullptr;
    IRewardsSystem* m_RewardsSystem = nullptr;
    Ref<MahjongGameWinPopupFlyContainerView> m_FlyContainer;
    Ref<MahjongGameWinPopupRewardsPanelView> m_RewardsPanel;
    int m_Level = 0;
    int m_Difficulty = 0;
    Ref<IRewardItemViewContainer> m_RewardContainer;
    RewardPtr m_Reward;
    Task<> m_Watching;
    int m_TimeLeft = 0;
    bool m_TimerWait = false;
    bool m_AllActionEnded = false;
};

} // namespace Features::MahjongGameWinPopup
