/*
 * Fills slots with badges for a win's additional rewards, then plays them one slot at a time.
 * CreateAdditionalRewards hides the slots and hands a model to the first slot of its type, which
 * keeps it and loads a badge; ProcessAdditionalRewards reads rewards and multipliers back from the
 * slots, so it has to come later. A slot's multipliers fly once its rewards have started and
 * AfterClaim has ended. Construct and Init supply the rewards system and the fly container, and
 * must come first.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/WinPopupSubPopupAdditionalRewardsView.h"

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"

namespace Features::MahjongGameWinPopup {

REGISTER_QML_TYPE(WinPopupSubPopupAdditionalRewardsItem)
REGISTER_QML_TYPE(WinPopupSubPopupAdditionalRewardsView)

Task<> WinPopupSubPopupAdditionalRewardsItem::CreateView(MahjongGameWinPopupAdditionalRewardsModel model)
{
    m_Model = std::move(model);
    m_MainContainer.SetActive(true);
    try {
        const SceneObject badge = co_await InstantiateAsync(m_Model.AssetName, m_FlyContainer);
        m_Badge = badge.Get<IMahjongGameWinPopupAdditionalReward>();
    } catch (const std::exception&) {
        LogUnhandled(std::current_exception());
    }
    // A skip asked for while the badge was loading had no badge to reach, so the stored flag is
    // handed over now.
    if (m_Badge)
        m_Badge->SetSkip(m_IsSkip);
}

void WinPopupSubPopupAdditionalRewardsItem::InClaim(float possibleMaxTime)
{
    if (m_Badge)
        m_Badge->InClaim(possibleMaxTime);
}

void WinPopupSubPopupAdditionalRewardsItem::SetSkip(bool isSkip)
{
    // A skip is final: once the flag is true, neither a second skip nor false gets past this line.
    if (m_IsSkip)
        return;
    m_IsSkip = isSkip;
    if (m_Badge)
        m_Badge->SetSkip(isSkip);
}

Task<> WinPopupSubPopupAdditionalRewardsView::CreateAdditionalRewards(const AdditionalRewardsModels& models)
{
    HideAllViews();
    std::vector<Task<>> badges;
    for (const auto& model : models) {
        const auto slot =
            std::ranges::find_if(m_AdditionalRewardsItems, [&](const Slot& each) { return each->Accepts(model); });
        if (slot != m_AdditionalRewardsItems.end())
            badges.push_back((*slot)->CreateView(model));
    }
    // The badges load together. CreateView takes its model by value, so the caller's list may go
    // away before they finish.
    return WhenAll(std::move(badges));
}

void WinPopupSubPopupAdditionalRewardsView::HideAllViews()
{
    for (const Slot& slot : m_AdditionalRewardsItems)
        slot->MainContainer().SetActive(false);
}

Task<> WinPopupSubPopupAdditionalRewardsView::ProcessAdditionalRewards()
{
    // The loop runs over a copy, as a change to the member during the waits would break its
    // iterators.
    for (const Slot& slot : std::vector(m_AdditionalRewardsItems)) {
        slot->SetSkip(m_IsSkip);
        co_await AnimateRewards(slot);
        co_await AnimateMultipliers(slot);
    }
}

void WinPopupSubPopupAdditionalRewardsView::Skip(bool isSkip)
{
    if (m_IsSkip)
        return;

    m_IsSkip = isSkip;
    m_FlyContainer->SetSkip(isSkip);
    for (const Slot& slot : m_AdditionalRewardsItems)
        slot->SetSkip(isSkip);
}

Task<> WinPopupSubPopupAdditionalRewardsView::AnimateRewards(Slot slot)
{
    const RewardsList rewards = slot->AdditionalRewards();
    if (rewards.empty())
        co_return;

    co_await slot->PreClaim();
    // Covers the delays alone: 3 rewards 0.5 seconds apart give 1.5 seconds, without the time for
    // creating their views.
    slot->InClaim(m_DelayBetweenRewardsTime * static_cast<float>(rewards.size()));

    for (const RewardPtr& reward : rewards) {
        if (RewardBeforeFly)
            co_await RewardBeforeFly(reward);

        Ref<IRewardItemViewContainer> item;
        const SceneObject spawn = slot->RewardSpawnTransform();
        if (!m_IsSkip)
            item =
                co_await m_RewardsSystem->CreateView(*reward, spawn, MahjongGameWinPopupConstants::View::RewardVariant);
        // A skipped reward, or one that got no view, counts as landed at once: listeners still
        // hear of it and no delay is spent.
        if (!item) {
            RewardFlyEnded.SafeInvoke(reward);
            continue;
        }

        const SceneObject object = item->GetSceneObject();
        object.SetWorldPosition(spawn.WorldPosition());
        co_await Wait::NextFrame();
        // Not awaited, so the next reward can start while this one flies. The arguments go by
        // value because the flight may outlast this pass of the loop.
        AnimateReward(reward, object, slot->RewardsBezierCurveId());
        co_await Wait::Seconds(m_DelayBetweenRewardsTime);
    }

    co_await slot->AfterClaim();
}

Task<> WinPopupSubPopupAdditionalRewardsView::AnimateReward(RewardPtr reward, SceneObject item, std::string curveId)
{
    const auto holder = item.Get<MahjongGameWinPopupFlyObjectContainerView>();
    if (!holder)
        co_return;

    const std::vector<std::string> spotsToIgnore{MahjongGameWinPopupConstants::AlternativeFlightSpotName};
    co_await m_FlyContainer->CreateFlyGroup(m_RewardFlyAnimTime)->Fly(holder, Ease::InCubic, curveId, spotsToIgnore);
    RewardFlyEnded.SafeInvoke(reward);
}

Task<> WinPopupSubPopupAdditionalRewardsView::AnimateMultipliers(Slot slot)
{
    const RewardMultipliers multipliers = slot->Multipliers();
    if (multipliers.empty())
        co_return;
    const auto holder = slot->FlyContainer().GetInChildren<MahjongGameWinPopupFlyObjectContainerView>(Inactive::Skip);
    // Without an active holder under the slot's fly container, neither flight nor event follows.
    if (!holder)
        co_return;

    co_await m_FlyContainer->CreateFlyGroup(m_MultiplierFlyAnimTime)->Fly(holder, Ease::InCubic);
    MultipliersFlyEnded.SafeInvoke(multipliers);
}

} // namespace Features::MahjongGameWinPopup
