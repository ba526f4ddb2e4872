/*
 * Declares the purchase popup's view. The signals set the outcome and the rewards, and the two
 * invokable methods use them to collect and to close. The private coroutines take their arguments
 * by value, because they may still run after the caller has returned.
 */
#pragma once

#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

namespace Features::ShopPurchasePopup {

/// Waits for a purchase, then shows its rewards or says that it failed.
class ShopPurchasePopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                              public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    /// Takes "Show", "Success", "Failed" and "NoInternet". The last two bring out the close button.
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, closeButton, m_CloseButton)
    FIELD(SceneObject, collectingAnimationButton, m_CollectingAnimationButton)
    FIELD(SceneObject, coinsOnlyView, m_CoinsOnlyView)
    FIELD(SceneObject, coinsOnlyRoot, m_CoinsOnlyRoot)
    FIELD(SceneObject, multipleRewardsView, m_MultipleRewardsView)
    // A root is hidden while it has nothing to show.
    FIELD(SceneObject, rewardsRoot, m_RewardsRoot)
    FIELD(SceneObject, infinityLivesRoot, m_InfinityLivesRoot)
    FIELD(SceneObject, coinsRoot, m_CoinsRoot)
    FIELD(Ref<RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_RewardAnimationContainer)
    FIELD(SceneObject, hintRestoredText, m_HintRestoredText)
    FIELD(SceneObject, hintSuccessPurchaseText, m_HintSuccessPurchaseText)

public:
    void Construct(IRewardsSystem& rewardsSystem,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet, SignalBus& signalBus,
        RewardAnimations::IRewardAnimationService& animations);

    Task<> InitAsync(ParamMap showParams) override;
    // Starts the collection without waiting for it; the popup closes by itself when the collection
    // ends.
    Q_INVOKABLE void ShowCollectionRewardAnimation() { CollectAndClose(); }
    // Also the last step of CollectAndClose, so the reset and the closed signal are the same on
    // both paths.
    Q_INVOKABLE void Close();

private:
    void OnStart() override;
    void OnSuccess(const ShopPurchasePopupSignals::PurchaseSuccessSignal& success);
    void OnFailure();
    Task<> ShowRewards(RewardsList rewards);
    Task<bool> ShowReward(Reward reward, std::string containerKey, SceneObject parent);
    Task<> CollectAndClose();

    // Null until Construct sets them; the methods use these four without a check.
    IRewardsSystem* m_RewardsSystem = nullptr;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService* m_Internet = nullptr;
    SignalBus* m_SignalBus = nullptr;
    RewardAnimations::IRewardAnimationService* m_Animations = nullptr;
    // Kept from the success signal for the flight that CollectAndClose plays later.
    RewardsList m_CurrentRewards;
    // Reported in the closed signal; false as well if the popup closes before an answer came.
    bool m_SuccessPurchase = false;
    bool m_HasRewardAnimation = false;
};

} // namespace Features::ShopPurchasePopup
