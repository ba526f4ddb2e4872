/*
 * Drives the purchase popup from opening to closing. InitAsync subscribes to the purchase signals
 * and reads the show parameters, OnStart plays the opening, and then a success or failure signal
 * picks the next animation. A success also stores the rewards and builds their views; collecting
 * plays the flight if one was asked for and ends in Close, which reports the outcome by signal.
 * Construct must run first, since the later methods use its pointers without a check.
 */
#include "game/features/economy/shoppurchasepopup/views/ShopPurchasePopupView.h"

#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupConstants.h"
#include "game/features/progress/lives/LivesConstants.h"

namespace Features::ShopPurchasePopup {

using namespace ShopPurchasePopupConstants;
using namespace ShopPurchasePopupSignals;
using CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName;
using Lives::LivesConstants::InfinityLivesCurrencyName;

REGISTER_QML_TYPE(ShopPurchasePopupView)

void ShopPurchasePopupView::Construct(IRewardsSystem& rewardsSystem,
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet, SignalBus& signalBus,
    RewardAnimations::IRewardAnimationService& animations)
{
    m_RewardsSystem = &rewardsSystem;
    m_Internet = &internet;
    m_SignalBus = &signalBus;
    m_Animations = &animations;
}

Task<> ShopPurchasePopupView::InitAsync(ParamMap showParams)
{
    m_SignalBus->Subscribe<PurchaseSuccessSignal>(this, &ShopPurchasePopupView::OnSuccess);
    m_SignalBus->Subscribe<PurchaseFailSignal>(this, &ShopPurchasePopupView::OnFailure);
    // Set while the purchase is pending; OnFailure clears it, and Close resets it together with
    // the amounts.
    m_Animations->SetHasAnimation(true);
    m_HasRewardAnimation = showParams.Get<bool>(HasRewardAnimationParamsKey);
    return {};
}

void ShopPurchasePopupView::OnStart()
{
    // Both buttons start hidden, so there is nothing to press while the purchase is pending.
    m_CloseButton.SetActive(false);
    m_CollectingAnimationButton.SetActive(false);
    m_Animator->SetTrigger("Show");
}

void ShopPurchasePopupView::OnSuccess(const PurchaseSuccessSignal& success)
{
    m_HintRestoredText.SetActive(success.IsRestored);
    m_HintSuccessPurchaseText.SetActive(!success.IsRestored);
    m_CurrentRewards = success.Rewards;
    m_SuccessPurchase = true;
    m_CollectingAnimationButton.SetActive(true);
    m_Animator->SetTrigger("Success");
    // Not awaited: the handler returns while views may still be under construction. ShowRewards
    // works on its own copy of the list, which outlives the signal.
    ShowRewards(success.Rewards);
}

void ShopPurchasePopupView::OnFailure()
{
    m_Animations->SetHasAnimation(false);
    m_SuccessPurchase = false;
    m_Animator->SetTrigger(m_Internet->HasAccessToInternet() ? "Failed" : "NoInternet");
}

Task<> ShopPurchasePopupView::ShowRewards(RewardsList rewards)
{
    const auto containerOf = [this](const std::string& type) {
        return (*m_RewardsSystem)[RewardSystemResourceType::Container].GetResource(type, RewardViewVariant);
    };
    // A single coin reward gets the coins-only view. Coins plus a booster make a size of 2, and a
    // lone booster fails the type test, so both use the multiple view. An empty list does too,
    // with its roots left hidden; the size test also keeps front() from being called on it.
    const bool isCoinsOnly = rewards.size() == 1 && rewards.front()->Type == CurrencyCoinsName;
    m_CoinsOnlyView.SetActive(isCoinsOnly);
    m_MultipleRewardsView.SetActive(!isCoinsOnly);
    for (const auto& root : {m_CoinsOnlyRoot, m_RewardsRoot, m_InfinityLivesRoot, m_CoinsRoot}) {
        root.DestroyChildren();
        root.SetActive(false);
    }

    if (isCoinsOnly) {
        // If no container could be made, the coins-only view is hidden again rather than left
        // empty.
        m_CoinsOnlyView.SetActive(
            co_await ShowReward(*rewards.front(), containerOf(CurrencyCoinsName), m_CoinsOnlyRoot));
        co_return;
    }
    for (const auto& reward : rewards) {
        if (reward->Type == InfinityLivesCurrencyName)
            co_await ShowReward(*reward, containerOf(reward->Type), m_InfinityLivesRoot);
        else if (reward->Type == CurrencyCoinsName)
            co_await ShowReward(*reward, containerOf(reward->Type), m_CoinsRoot);
        else
            co_await ShowReward(*reward, BoosterContainer, m_RewardsRoot);
    }
}

Task<bool> ShopPurchasePopupView::ShowReward(Reward reward, std::string containerKey, SceneObject parent)
{
    const std::string icon = (*m_RewardsSystem)[RewardSystemResourceType::Icon].GetResource(reward.Type);
    const auto view = co_await m_RewardsSystem->CreateAndFillContainerByKeys(containerKey, icon, parent);
    // The parent is not activated here, so a root whose rewards all fail remains hidden.
    if (!view)
        co_return false;
    view->SetValue(reward.Amount);
    parent.SetActive(true);
    co_return true;
}

Task<> ShopPurchasePopupView::CollectAndClose()
{
    // Hidden before the wait, so a second press cannot start another collection during the flight.
    m_CollectingAnimationButton.SetActive(false);
    m_Animator->SetTrigger("Collect");
    if (m_HasRewardAnimation)
        co_await m_RewardAnimationContainer->Animate(m_CurrentRewards);
    Close();
}

void ShopPurchasePopupView::Close()
{
    // Without a flight the counters would hold the rewards back for good.
    m_Animations->ResetAmountsAndAnimation();
    ClosePopup();
    m_SignalBus->Fire(ShopPurchasePopupClosedSignal{m_SuccessPurchase});
}

} // namespace Features::ShopPurchasePopup
