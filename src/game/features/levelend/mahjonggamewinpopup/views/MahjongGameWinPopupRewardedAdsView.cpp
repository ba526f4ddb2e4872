/*
 * Plays one offer of an extra reward for watching an ad. Run starts the reward's view and the
 * countdown side by side, then lets taps in and waits. The tasks meet in two flags: m_TimerWait
 * holds the countdown still while an ad or its delivery is under way, and m_AllActionEnded closes
 * the offer, set by the countdown, a tap on the background or a delivered reward.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardedAdsView.h"

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::MahjongGameWinPopup {
namespace {

using namespace MahjongGameWinPopupConstants::RewardedAds;
using RebuildType = MahjongGameWinPopupRewardsPanelView::RebuildType;

/// Keeps a tap that was meant to skip the stage before from answering the offer.
constexpr float DeafSeconds = 0.5f;

} // namespace

REGISTER_QML_TYPE(MahjongGameWinPopupRewardedAdsView)

void MahjongGameWinPopupRewardedAdsView::Construct(Logger logger, IMahjongGameWinPopupAdsConfigs& adsConfigs,
    IMahjongGameWinPopupAdsService& adsService, IRewardsSystem& rewardsSystem)
{
    m_Logger = std::move(logger);
    m_AdsConfigs = &adsConfigs;
    m_AdsService = &adsService;
    m_RewardsSystem = &rewardsSystem;
}

void MahjongGameWinPopupRewardedAdsView::Init(Ref<MahjongGameWinPopupFlyContainerView> flyContainer,
    Ref<MahjongGameWinPopupRewardsPanelView> rewardsPanel, int level, int difficulty)
{
    m_FlyContainer = std::move(flyContainer);
    m_RewardsPanel = std::move(rewardsPanel);
    m_Level = level;
    m_Difficulty = difficulty;
}

Task<> MahjongGameWinPopupRewardedAdsView::Run()
{
    m_TimeLeft = m_AdsConfigs->GetAwaitTimerSeconds();
    m_Reward = m_AdsService->GetReward(m_Level, m_Difficulty);
    // Without a reward the offer ends before `opened` is emitted, and nothing is shown.
    if (!m_Reward)
        co_return;

    emit opened();
    // Neither task is awaited, so the clock already runs while the reward's view is being made.
    ShowReward();
    CountDown();

    co_await Wait::Seconds(DeafSeconds);
    m_Button->OnClick.Subscribe(this, &MahjongGameWinPopupRewardedAdsView::ShowAds);
    m_Background->OnClick.Subscribe(this, &MahjongGameWinPopupRewardedAdsView::SkipAds);

    // The host removes the offer afterwards, so an ad that has begun delivers its reward first.
    co_await Wait::Until([this] { return m_AllActionEnded && m_Watching.IsCompleted(); });
    m_Button->OnClick.Unsubscribe(this);
    m_Background->OnClick.Unsubscribe(this);
}

Task<> MahjongGameWinPopupRewardedAdsView::ShowReward()
{
    m_CoinsCount->setVisible(m_Reward->Type == RewardedAdsCoinsType);
    m_CoinsCount->SetText(AmountText(m_Reward->Amount));
    m_RewardContainer = co_await m_RewardsSystem->CreateView(*m_Reward, m_RewardKeeper, RewardVariant);
}

Task<> MahjongGameWinPopupRewardedAdsView::CountDown()
{
    // Zero gets its own second: from 3 the label shows 3, 2, 1 and 0, and the offer ends after
    // four waits. An ad begun in that last second does not stop the end, but Run still waits for
    // m_Watching.
    while (!m_AllActionEnded) {
        m_Timer->SetText(ToText(m_TimeLeft));
        if (!m_TimerWait && m_TimeLeft >= 0)
            --m_TimeLeft;
        co_await Wait::Seconds(1);
        if (m_TimeLeft < 0)
            m_AllActionEnded = true;
    }
}

void MahjongGameWinPopupRewardedAdsView::ShowAds()
{
    // A tap during the ad or the flight would earn the reward again.
    if (!std::exchange(m_TimerWait, true))
        m_Watching = WatchAd();
}

Task<> MahjongGameWinPopupRewardedAdsView::WatchAd()
{
    try {
        // A false answer lets the countdown go on from where it stood, and the button can start
        // another ad.
        if (co_await m_AdsService->ShowRewardedAds(m_Reward))
            co_await DeliverReward();
        else
            m_TimerWait = false;
    } catch (const std::exception& error) {
        m_Logger.Error("{0} | {1}", error.what(), Describe(error));
    }
}

Task<> MahjongGameWinPopupRewardedAdsView::DeliverReward()
{
    emit granted();
    // Empty when the reward's view is not made yet or has no part that can fly; the reward is then
    // added without a flight.
    const auto holder = m_RewardContainer
        ? m_RewardContainer->GetSceneObject().Get<MahjongGameWinPopupFlyObjectContainerView>()
        : nullptr;
    if (holder) {
        m_CoinsCount->setVisible(false);
        // Reserves a place before the flight if the type is new to the panel. AddOrUpdateReward
        // below then only reveals it: 50 stays 50. If the type is already shown with 100, this
        // call does nothing and the later one makes it 150.
        co_await m_RewardsPanel->CreateReward(m_Reward, RebuildType::None, false);
        co_await m_RewardsPanel->Rebuild(RebuildType::Animated);

        const FlyGroupPtr group = m_FlyContainer->CreateFlyGroup(m_FlyTime);
        co_await group->Fly(holder, Ease::InCubic, m_BezierCurveId);
        m_FlyContainer->ReleaseGroup(group->Id());
    }

    co_await m_RewardsPanel->AddOrUpdateReward(m_Reward, RebuildType::Animated, true);
    // With a holder the layout was already rebuilt before the flight.
    if (!holder)
        m_RewardsPanel->Rebuild(RebuildType::Animated);
    m_AllActionEnded = true;
}

} // namespace Features::MahjongGameWinPopup
