/*
 * Declares the scene components of the endless offer: a lobby icon, a popup with a list of step
 * widgets, a purchase callback, a chest, a hint and a report of the popup's opening. Components
 * that need services get them through Construct, which stores addresses and takes no ownership, so
 * it has to run before anything that uses them. The content of a step enters a position through
 * SetRewardView and a spawner through Init, and clicks leave a position through
 * RewardButtonClicked. Longer actions are declared as tasks, with flags and counters beside them
 * to hold state between calls.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "game/features/economy/endlessoffer/IEndlessOfferService.h"
#include "game/features/economy/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/views/LiveOpsViewWithPayments.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::EndlessOffer {

namespace Payments = Kestrel::Template::Features::Payments;
namespace LiveOpsViews = Kestrel::Template::Features::LiveOps::Views;

/// The lobby icon; its badge counts the free steps ahead of the next paid one.
class EndlessOfferIconView : public LiveOpsViews::LiveOpsAbstractView {
    Q_OBJECT
    FIELD(SceneObject, notification, m_Notification)
    FIELD(Ref<TextLabel>, notificationAmountText, m_NotificationAmountText)

public:
    // The service is held by address and not owned, so it has to outlive the icon; the pointer is
    // null until this call.
    void Construct(IEndlessOfferService& service) { m_Service = &service; }

    Task<> InitAsync(LiveOpsViews::LiveOpsViewDataPtr viewData);
    void InitView();

private:
    IEndlessOfferService* m_Service = nullptr;
};

/// A chest of a step, which opens when the step is taken.
class EndlessOfferChest : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)

public:
    void SetActive(bool active) { Object().SetActive(active); }
    // Sets the trigger and returns at once, so a caller that must wait for the animation has to
    // time it itself. The animator needs a trigger with exactly this name.
    void OpenChest() { m_Animator->SetTrigger("Open"); }
};

/// Shows a chest's rewards for a while at a tap.
class EndlessOfferButtonHintView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<Animator>, hint, m_Hint)
    OPTIONAL_FIELD(float, showingTime, m_ShowingTime, 2.f)

public:
    // Can be called from QML by name as well as through the click subscription made in OnStart.
    Q_INVOKABLE void ShowHint();

private:
    // The subscription is made at start, so the button field must be set by then, and an earlier
    // tap does not reach ShowHint.
    void OnStart() override { m_Button->OnClick.Subscribe(this, &EndlessOfferButtonHintView::ShowHint); }
    Task<> Show();

    bool m_HintShowed = false;
};

/// Beside the product widget of a position: opens the purchase popup, and keeps the bought step for its key.
class EndlessOfferPurchaseSpawner : public Component, public Payments::IPaymentItemComponentPurchaseCallbacks {
    Q_OBJECT

public:
    void Construct(
        IEndlessOfferService& service, ShopPurchasePopup::IShopPurchasePopupSystem& purchasePopup, SignalBus& signalBus)
    {
        m_Service = &service;
        m_PurchasePopup = &purchasePopup;
        m_SignalBus = &signalBus;
    }
    // Replaces the rewards and the free flag together, so that both describe the same step. The
    // list comes by value and is moved in, which spares a second copy; m_PurchaseRewards is left
    // as it was.
    void Init(RewardsList rewards, bool isProductFree)
    {
        m_Rewards = std::move(rewards);
        m_IsProductFree = isProductFree;
    }

    Task<> PaymentStarted(Payments::PaymentProductForPlacePtr product) override;
    // The result is optional, so an implementation has to allow for a payment that ends without
    // one.
    Task<> PaymentFinished(
        Payments::PaymentProductForPlacePtr product, std::optional<Payments::PaymentAsyncResult> result) override;

private:
    void OnDestroy() override;

    IEndlessOfferService* m_Service = nullptr;
    ShopPurchasePopup::IShopPurchasePopupSystem* m_PurchasePopup = nullptr;
    SignalBus* m_SignalBus = nullptr;
    RewardsList m_Rewards;
    // Until Init has run, the product counts as free.
    bool m_IsProductFree = true;
    // Kept apart from m_Rewards because Init overwrites that one, while this list survives a call
    // of Init for another step.
    RewardsList m_PurchaseRewards;
    bool m_HasPurchaseStarted = false;
};

/// One step of the popup's window.
class EndlessOfferPositionView : public Component {
    Q_OBJECT
    FIELD(Ref<EndlessOfferPurchaseSpawner>, purchaseSpawner, m_PurchaseSpawner)
    FIELD(SceneObject, container, m_Container)
    FIELD(SceneObject, hintContainer, m_HintContainer)
    FIELD(Ref<EndlessOfferChest>, defaultChest, m_DefaultChest)
    FIELD(Ref<EndlessOfferChest>, specialChest, m_SpecialChest)
    FIELD(SceneObject, infoButton, m_InfoButton)
    FIELD(Ref<Button>, button, m_Button)
    FIELD(SceneObject, buttonHighlight, m_ButtonHighlight)
    FIELD(SceneObject, buttonLock, m_ButtonLock)
    FIELD(SceneObject, loading, m_Loading)
    FIELD(SceneObject, buttonBlocker, m_ButtonBlocker)
    FIELD(Ref<TextLabel>, buttonText, m_ButtonText)

public:
    // Carries no argument, so a listener cannot tell from the event itself which position was
    // clicked.
    Event<> RewardButtonClicked;

    void Construct(IRewardsSystem& rewardsSystem) { m_RewardsSystem = &rewardsSystem; }

    // Returns a reference into this view: it shows later changes and ends with the view, so take a
    // copy to keep the data.
    const EndlessOfferPositionRewardData& RewardData() const { return m_PositionRewardData; }
    bool HasPayment() const { return m_HasPayment; }
    bool HasChest() const { return m_HasChest; }
    void SetIsPositionHasPayment(bool hasPayment);
    void SetRewardView(int pathId, StepData step);
    void LockButton(bool locked);
    void SetActiveLoading(bool active);
    void SetActiveInfoButton(bool active);
    void SetChest(bool isSpecialChest);
    Task<> TryOpenChest();
    void ResetRewardsView();

private:
    void OnStart() override;
    // Step and generation come by value, so a coroutine keeps its own copies across a wait and can
    // compare its generation with m_Generation to see whether a newer layout has begun.
    Task<> CreateRewardViews(StepData step, SceneObject parent, std::int64_t generation);

    IRewardsSystem* m_RewardsSystem = nullptr;
    EndlessOfferPositionRewardData m_PositionRewardData;
    std::vector<SceneObject> m_RewardItemViewContainers;
    StepData m_StepData;
    bool m_HasPayment = false;
    bool m_HasChest = false;
    std::int64_t m_Generation = 0;
};

/// The endless offer's popup: the window of six steps, the first of which can be taken.
class EndlessOfferPopupView : public LiveOpsViews::LiveOpsAbstractView,
                              public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(Ref<Picture>, profilePhoto, m_ProfilePhoto)
    OPTIONAL_FIELD(Ref<Picture>, profileBackground, m_ProfileBackground)
    OPTIONAL_FIELD(std::vector<Ref<Picture>>, characterParts, m_CharacterParts)
    FIELD(std::vector<Ref<EndlessOfferPositionView>>, positions, m_EndlessOfferPositionViews)
    FIELD(Ref<RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_RewardAnimationContainer)
    FIELD(Ref<LiveOpsViews::LiveOpsPaymentItems>, paymentItems, m_PaymentItems)

public:
    // Only addresses are stored: the services have to outlive the popup, and the pointers are null
    // until this runs.
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popupManager, IEndlessOfferService& service,
        Profile::IProfileSystem& profileSystem, Kestrel::Platform::Payments::IPaymentService& paymentService,
        SignalBus& signalBus)
    {
        m_PopupManager = &popupManager;
        m_Service = &service;
        m_ProfileSystem = &profileSystem;
        m_PaymentService = &paymentService;
        m_SignalBus = &signalBus;
    }

    Task<> InitAsync(ParamMap showParams) override;
    Q_INVOKABLE void Close();

private:
    void OnStart() override;
    void SetAvatar();
    void InitViews();
    void OnRewardButtonClicked();
    Task<> TakeStep();
    // Gets its position as an argument, so it need not rely on m_CurrentActivePosition staying the
    // same during a wait.
    Task<> FinishStep(Ref<EndlessOfferPositionView> position);
    Task<> CheckIfHasUncollectedRewards();
    void SetClosable(bool closable);

    Kestrel::Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
    IEndlessOfferService* m_Service = nullptr;
    Profile::IProfileSystem* m_ProfileSystem = nullptr;
    Kestrel::Platform::Payments::IPaymentService* m_PaymentService = nullptr;
    SignalBus* m_SignalBus = nullptr;
    Ref<EndlessOfferPositionView> m_CurrentActivePosition;
    bool m_ProductPurchaseFinished = false;
    /// Taps on positions are ignored while a step is taken.
    bool m_StepInProgress = false;
};

/// Reports the popup's opening, and tags its purchases with the same parameters.
class EndlessOfferPopupViewAnalytics : public Component,
                                       public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(std::vector<Ref<Payments::PaymentItemComponent>>, paymentItems, m_PaymentItems)

public:
    void Construct(Kestrel::Platform::Analytics::IAnalyticsManager& analyticsManager)
    {
        m_Analytics = &analyticsManager;
    }

    Task<> InitAsync(ParamMap showParams) override;

private:
    Kestrel::Platform::Analytics::IAnalyticsManager* m_Analytics = nullptr;
    // No value means that no place is known, which stays distinct from a place that is empty text.
    std::optional<std::string> m_OpenPlace;
};

} // namespace Features::EndlessOffer
