/*
 * Keeps one item per reward type and brings its view up to date behind it. Amounts change at once
 * in m_Rewards, while views are made and animated by tasks that may finish frames later. A new
 * type is registered by CreateReward, which starts CreateRewardView; a known one is changed by
 * TryUpdateReward, whose ShowAmount first awaits the item's Creation. Adding an item does not lay
 * out the row as a whole; callers ask for that through Rebuild.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardsPanelView.h"

#include "engine/core/Amounts.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"
#include "game/features/levelend/mahjonggamewinpopup/RewardAmounts.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::MahjongGameWinPopup {

REGISTER_QML_TYPE(MahjongGameWinPopupRewardsPanelView)

std::vector<Task<>> MahjongGameWinPopupRewardsPanelView::AddOrUpdateRewards(
    const RewardsList& rewards, RebuildType rebuildType, bool isVisible)
{
    std::vector<Task<>> additions;
    // Two rewards of one type in the list end in one item, as the first is registered before the
    // second is looked up.
    for (const RewardPtr& reward : rewards)
        additions.push_back(AddOrUpdateReward(reward, rebuildType, isVisible));
    return additions;
}

Task<> MahjongGameWinPopupRewardsPanelView::AddOrUpdateReward(RewardPtr reward, RebuildType rebuildType, bool isVisible)
{
    if (!reward || TryUpdateReward(*reward))
        return {};
    return CreateReward(std::move(reward), rebuildType, isVisible);
}

bool MahjongGameWinPopupRewardsPanelView::TryUpdateReward(const Reward& reward)
{
    const ItemPtr item = m_Rewards.GetOr(reward.Type);
    if (!item)
        return false;

    // A visible item with 100 that gets 25 goes to 125; an invisible one created with 25 stays at
    // 25 and is revealed.
    if (item->IsVisible) {
        item->Shown->Amount = Engine::Amounts::Add(item->Shown->Amount, reward.Amount);
    } else {
        // A placeholder already holds the amount that was flying to it.
        item->IsVisible = true;
        item->OwnRebuildType = RebuildType::Animated;
    }
    // Not awaited. If 25 and then 10 arrive while the view of 100 is still being made, both calls
    // later count to 135, since the amount is read after the wait.
    ShowAmount(item, reward.Amount);
    return true;
}

Task<> MahjongGameWinPopupRewardsPanelView::CreateReward(RewardPtr reward, RebuildType rebuildType, bool isVisible)
{
    if (!reward || m_Rewards.contains(reward->Type))
        return {};

    const auto item = std::make_shared<MahjongGameWinPopupRewardsPanelRewardItem>(
        MahjongGameWinPopupRewardsPanelRewardItem{reward, rebuildType, isVisible});
    // Registered before its view exists, so that another reward of the type finds this item
    // instead of making a second.
    m_Rewards.Add(reward->Type, item);
    item->Creation = CreateRewardView(item);
    return item->Creation;
}

void MahjongGameWinPopupRewardsPanelView::ApplyMultipliers(const RewardMultipliers& multipliers)
{
    for (const auto& [type, factor] : multipliers) {
        if (const ItemPtr item = m_Rewards.GetOr(type)) {
            item->Shown->Amount = MultiplyAmount(item->Shown->Amount, factor);
            // A gain of 0 makes amountChanged carry an empty text.
            ShowAmount(item, 0);
        }
    }
}

Task<> MahjongGameWinPopupRewardsPanelView::Rebuild(RebuildType rebuildType)
{
    co_await Wait::NextFrame();
    m_RewardsContainer->Rebuild(rebuildType);
}

std::vector<Ref<IRewardItemViewContainer>> MahjongGameWinPopupRewardsPanelView::GetRewardsContainers() const
{
    std::vector<Ref<IRewardItemViewContainer>> views;
    for (const auto& [type, item] : m_Rewards) {
        // Skips items whose view is still being made or could not be made.
        if (item->View)
            views.push_back(item->View);
    }
    return views;
}

Task<> MahjongGameWinPopupRewardsPanelView::CreateRewardView(ItemPtr item)
{
    item->View = co_await m_RewardsSystem->CreateAndFillContainer(
        item->Shown->Type, m_RewardsVisibleContainer, MahjongGameWinPopupConstants::View::RewardVariant);
    // The item stays registered without a view: its amount is still kept, and ShowAmount leaves
    // early.
    if (!item->View)
        co_return;

    item->View->SetValue(item->Shown->Amount);
    const SceneObject object = item->View->GetSceneObject();
    object.SetWorldPosition(m_RewardsVisibleContainer.WorldPosition());
    // Transparent rather than inactive, so the item keeps its size and its place in the row. A
    // reward revealed during the loading is already visible here and skips this.
    if (!item->IsVisible)
        object->setOpacity(0);

    co_await Wait::NextFrame();
    m_RewardsContainer->AddNewItem(object, item->OwnRebuildType, RowOf(item->Shown->Type));
}

Task<> MahjongGameWinPopupRewardsPanelView::ShowAmount(ItemPtr item, std::int64_t gain)
{
    // Creation ends after AddNewItem, so the layout knows the object before its rebuild type is
    // updated.
    co_await item->Creation;
    if (!item->View)
        co_return;

    const SceneObject object = item->View->GetSceneObject();
    item->View->SetValueAnimated(item->Shown->Amount, m_RewardAddAnimTime);
    m_RewardsContainer->UpdateItemRebuildType(object, item->OwnRebuildType);
    if (item->IsVisible) {
        object->setOpacity(1);
        emit amountChanged(object, gain > 0 ? QString::fromStdString(AmountText(gain, "+#,##")) : QString());
    }
}

int MahjongGameWinPopupRewardsPanelView::RowOf(const std::string& type) const
{
    const auto row = std::ranges::find(
        m_CustomLayoutGroupConfig, type, &MahjongGameWinPopupRewardsPanelRewardItemConfig::RewardType);
    // Row 0 is a real index, so -1 marks a type without a row of its own.
    return row == m_CustomLayoutGroupConfig.end() ? -1 : row->RowCount;
}

} // namespace Features::MahjongGameWinPopup
