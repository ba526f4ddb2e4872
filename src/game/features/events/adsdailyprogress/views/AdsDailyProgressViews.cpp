/*
 * Drives the daily ads popup: the rewards of its own ad, the progress bar, the chests and the
 * report of its opening. Each drawing view takes its first state from the shared service in
 * OnStart and then subscribes to the service's events for later changes. Reward items come from
 * one shared coroutine that may suspend, so a row of items can fill up step by step. The views
 * keep handles to the objects they create, because a restart has to destroy them before the next
 * window's rewards are built.
 */
#include "game/features/events/adsdailyprogress/views/AdsDailyProgressViews.h"

#include "game/features/events/adsdailyprogress/AdsDailyProgressConstants.h"
#include "game/utils/TimeFormatTools.h"

#include <cmath>

namespace Features::AdsDailyProgress {

REGISTER_QML_TYPE(AdsDailyProgressMainView)
REGISTER_QML_TYPE(AdsDailyProgressProgressBarView)
REGISTER_QML_TYPE(AdsDailyProgressRewardView)
REGISTER_QML_TYPE(AdsDailyProgressViewAnalytics)

using namespace AdsDailyProgressConstants;

// Coins are looked up by the caller's icon name, any other reward by its type. The container
// follows the same split: coins and lives have their own, everything else takes the booster one,
// so a small lives reward gets SmallLifeContainer with the icon of its type. The result can be
// null, which callers test before use.
Task<Ref<IRewardItemViewContainer>> CreateRewardItem(
    IRewardsSystem* rewards, Reward reward, SceneObject parent, std::string coinsIcon, bool small)
{
    const bool coins = reward.Type == RewardTypeCoins;
    const bool lives = reward.Type == RewardTypeInfinityLives;
    const std::string icon = (*rewards)[RewardSystemResourceType::Icon].GetResource(coins ? coinsIcon : reward.Type);
    const char* container = small
        ? (coins ? Assets::SmallCoinsContainer : (lives ? Assets::SmallLifeContainer : Assets::SmallBoosterContainer))
        : (coins ? Assets::CoinsContainer : (lives ? Assets::LifeContainer : Assets::BoosterContainer));
    const auto view = co_await rewards->CreateAndFillContainerByKeys(container, icon, parent);
    if (view)
        view->SetValue(reward.Amount);
    co_return view;
}

Task<> AdsDailyProgressMainView::InitAsync(ParamMap params)
{
    m_DisplayPlace = params.Find<std::string>(DisplayPlaceKey).value_or("");
    return {};
}

void AdsDailyProgressMainView::OnStart()
{
    m_IsRewardAlreadyShowed = false;
    m_Service->OnAfterAds.Subscribe(this, &AdsDailyProgressMainView::AfterAd);
    m_Service->OnRestart.Subscribe(this, &AdsDailyProgressMainView::Reset);
    // The rewards may still be unknown when the popup starts, so the button turning available is
    // the cue to ask again. Once the items are built, the flag makes such calls return at once.
    m_AdvertisingButton->OnButtonStateChanged.Subscribe(this, [this](bool available) {
        if (available)
            UpdateRewards();
    });
    m_CloseButton->OnClick.Subscribe(this, [this] { ClosePopup(); });
    UpdateRewards();
    // A popup opened with no ads left goes to Done, while using up the last ad in an open popup
    // plays Collect through AfterAd.
    HideStep("Done");
    ShowDailyLimit();
    // The loop has no end, so its task is not awaited here.
    KeepTimeUpdated();
    OnPopupOpened.SafeInvoke();
}

Task<> AdsDailyProgressMainView::UpdateRewards()
{
    if (m_IsRewardAlreadyShowed)
        co_return;
    const auto rewards = m_Service->GetAdsRewards();
    if (!rewards) {
        m_RewardLoader.SetActive(true);
        co_return;
    }
    m_RewardLoader.SetActive(false);
    // Set before the first wait, so that a second call arriving while items are still being
    // created does not build them twice.
    m_IsRewardAlreadyShowed = true;
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        // The plus goes in front of the second item only: two rewards give item, plus, item, and a
        // third would follow without one.
        if (i == 1)
            m_RewardContainers.push_back(Instantiate(m_Plus, m_RewardContainer));
        const auto item =
            co_await CreateRewardItem(m_Rewards, *(*rewards)[i], m_RewardContainer, SmallCoinsIcon, false);
        if (item)
            m_RewardContainers.push_back(item->GetSceneObject());
    }
    co_await Wait::NextFrame();
    m_TransformRebuilderView->ApplyAutosize();
}

// Can fall below zero: 6 watched of 5 gives -1. HideStep therefore tests for less than 1, and
// ShowDailyLimit clamps the shown number to 0.
int AdsDailyProgressMainView::Remaining() const
{
    const auto [watched, limit] = m_Service->GetDailyLimit();
    return limit - watched;
}

void AdsDailyProgressMainView::HideStep(std::string_view trigger)
{
    if (Remaining() < 1)
        m_ButtonAnimator->SetTrigger(trigger);
}

void AdsDailyProgressMainView::ShowDailyLimit()
{
    m_DailyLimitText->SetArgs(std::max(0, Remaining()));
    m_DailyLimitText->UpdateView();
}

void AdsDailyProgressMainView::AfterAd()
{
    HideStep("Collect");
    ShowDailyLimit();
}

// The flag has to be cleared before UpdateRewards, which would otherwise return without building
// anything. Plus signs sit in the same list as the items, so they are destroyed with them.
void AdsDailyProgressMainView::Reset()
{
    for (const SceneObject& object : m_RewardContainers)
        object.Destroy();
    m_RewardContainers.clear();
    m_IsRewardAlreadyShowed = false;
    UpdateRewards();
    ShowDailyLimit();
    m_ButtonAnimator->SetTrigger("Idle");
}

Task<> AdsDailyProgressMainView::KeepTimeUpdated()
{
    for (;;) {
        // Read at whole seconds, to the nearest one: in step with the other countdowns on screen.
        m_TimeText->SetText(Tools::View::TimeFormatTools::ToTimeString(std::round(m_Service->GetTimeLeftToReset())));
        co_await Wait::NextWholeSecond();
    }
}

// Puts the bar at the current step without animation; later steps are tweened by UpdateProgress.
// Progress is used as an index, so progress 0 takes the first entry and progress 3 needs at least
// four.
void AdsDailyProgressProgressBarView::OnStart()
{
    for (std::size_t chest = 0; chest < m_AdsTargetProgressView.size(); ++chest)
        m_AdsTargetProgressView[chest]->SetText(
            std::to_string(m_Service->GetAdsCountForChest(static_cast<int>(chest))));
    const auto progress = static_cast<std::size_t>(std::max(0, m_Service->CurrentProgress()));
    if (progress < m_StepCounts.size()) {
        m_ProgressBar.Item()->setProperty("value", m_StepCounts[progress]);
        // The marker's list may be shorter than the bar's; past its end the marker stays where it
        // is.
        if (progress < m_VfxStepCounts.size())
            m_ProgressBarVfx.Item()->setX(m_VfxStepCounts[progress]);
    }
    m_Service->OnProgressUpdated.Subscribe(this, &AdsDailyProgressProgressBarView::UpdateProgress);
    m_Service->OnRestart.Subscribe(this, &AdsDailyProgressProgressBarView::UpdateProgress);
}

void AdsDailyProgressProgressBarView::OnDestroy()
{
    m_Fill.Kill();
    m_Marker.Kill();
}

void AdsDailyProgressProgressBarView::UpdateProgress()
{
    const auto progress = static_cast<std::size_t>(std::max(0, m_Service->CurrentProgress()));
    if (progress >= m_StepCounts.size())
        return;
    // The running tween is stopped first, or two of them would write the same property when
    // progress changes again before the animation ends.
    m_Fill.Kill();
    m_Fill = Tweens::Property(m_ProgressBar, "value", m_StepCounts[progress], m_AnimationSpeed);
    if (progress < m_VfxStepCounts.size()) {
        m_Marker.Kill();
        m_Marker = Tweens::MoveX(m_ProgressBarVfx, m_VfxStepCounts[progress], m_AnimationSpeed);
    }
}

void AdsDailyProgressRewardView::OnStart()
{
    BuildRewards();
    if (m_Service->IsChestClaimed(m_ChestNumber)) {
        m_IsAlreadyCompleted = true;
        m_Animator->SetTrigger("Done");
    } else if (m_Service->IsCanClaimChest(m_ChestNumber)) {
        m_IsAlreadyCollected = true;
        m_Animator->SetTrigger("Complete");
    }
    m_Service->OnProgressUpdated.Subscribe(this, &AdsDailyProgressRewardView::UpdateState);
    m_Service->OnChestClaimed.Subscribe(this, &AdsDailyProgressRewardView::UpdateState);
    m_Service->OnRestart.Subscribe(this, &AdsDailyProgressRewardView::Reset);
    // The click only asks the service. The chest changes its look when OnChestClaimed comes back
    // to UpdateState.
    m_ClaimButton->OnClick.Subscribe(this, [this] { m_Service->ClaimChest(m_ChestNumber); });
}

// Coins go to their own container, other rewards to the booster one. The coin icon's name is built
// from the prefix, so the default "Small" gives "SmallCoins".
Task<> AdsDailyProgressRewardView::BuildRewards()
{
    for (const Reward& reward : m_Service->GetChestReward(m_ChestNumber)) {
        const bool coins = reward.Type == RewardTypeCoins;
        const auto item = co_await CreateRewardItem(m_Rewards, reward,
            coins ? m_RewardCoinsContainer : m_RewardBoosterContainer, m_CoinsIconPrefix + "Coins", true);
        if (item)
            m_RewardItemViewContainers.push_back(item->GetSceneObject());
    }
}

// Runs on progress and on the claim of any chest, so it may be called many times without a change
// for this one. The exchange returns the old flag and sets it, which lets each trigger play once
// until Reset. Claimed is tested first, so a claimed chest never goes back to Complete.
void AdsDailyProgressRewardView::UpdateState()
{
    if (m_Service->IsChestClaimed(m_ChestNumber)) {
        if (!std::exchange(m_IsAlreadyCompleted, true))
            m_Animator->SetTrigger("Collect");
    } else if (m_Service->IsCanClaimChest(m_ChestNumber) && !std::exchange(m_IsAlreadyCollected, true)) {
        m_Animator->SetTrigger("Complete");
    }
}

void AdsDailyProgressRewardView::Reset()
{
    for (const SceneObject& object : m_RewardItemViewContainers)
        object.Destroy();
    m_RewardItemViewContainers.clear();
    m_IsAlreadyCollected = false;
    m_IsAlreadyCompleted = false;
    BuildRewards();
    m_Animator->SetTrigger("Default");
}

// Subscribes in OnCreate because the main view raises OnPopupOpened in its own OnStart, and a
// subscriber that came after that would miss it.
void AdsDailyProgressViewAnalytics::OnCreate()
{
    m_MainView->OnPopupOpened.Subscribe(this,
        [this] { m_Analytics->Send(AdsDailyProgressDisplayViewModel{.PopupGamePlace = m_MainView->DisplayPlace()}); });
}

} // namespace Features::AdsDailyProgress
