/*
 * Declares the components that deal templates are put together from; each does one small job, and
 * the template sets its fields. Some are called by the payment item, through the rewards setter
 * and purchase callback interfaces, others by the win popup, the live operation view or the
 * scene's own start. They hold their services as plain pointers set in Construct, and these have
 * to be in place before the first call that uses them. Two of them meet in the reward layout:
 * OfferRewardSetter fills containers, and OfferRewardEmptyContainer is one that ignores the
 * amount.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/views/LiveOpsViewInitializers.h"
#include "kestrel/template/offers/views/OfferViews.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

// The components that the game's deal templates carry.
namespace Features::GameOffers {

namespace Offers = Kestrel::Template::Features::Offers;
namespace Payments = Kestrel::Template::Features::Payments;
using Payments::PaymentAsyncResult;
using Payments::PaymentAsyncResultState;
using Payments::PaymentProductForPlacePtr;

// Remote settings of the no-ads offer; NoAdsOfferDurationView writes the duration into its text as
// a bare number, so the unit has to be part of the label's text.
struct OfferNoAdsInfoRemoteConfig {
    int DisableDuration = 0;

    RECORD(DisableDuration)
};

/// Lays out a product's rewards: the coins as a text, boosters and infinite lives as reward views.
class OfferRewardSetter : public Component, public Payments::IPaymentItemComponentRewardsSetter {
    Q_OBJECT
    OPTIONAL_FIELD(SceneObject, coinsRoot, m_CoinsRoot)
    OPTIONAL_FIELD(Ref<TextLabel>, coinsAmountText, m_CoinsAmountText)
    OPTIONAL_FIELD(bool, hideCoinsWhenEmpty, m_HideCoinsWhenEmpty)
    OPTIONAL_FIELD(SceneObject, boostersRoot, m_BoostersRoot)
    OPTIONAL_FIELD(
        std::string, boostersContainer, m_RewardViewBoostersContainerPath, "Offers/RewardsContainers/Booster")
    OPTIONAL_FIELD(bool, hideBoostersWhenEmpty, m_HideBoostersWhenEmpty)
    OPTIONAL_FIELD(Ref<TextLabel>, boostersMultText, m_BoostersMultText)
    OPTIONAL_FIELD(std::string, boostersMultTextFormat, m_BoostersMultTextFormat)
    OPTIONAL_FIELD(SceneObject, infLivesRoot, m_InfLivesRoot)
    OPTIONAL_FIELD(Ref<TextLabel>, infLivesText, m_InfLivesText)
    OPTIONAL_FIELD(
        std::string, infLivesContainer, m_RewardViewInfLivesContainerPath, "Offers/RewardsContainers/InfLife")
    OPTIONAL_FIELD(bool, hideInfLivesWhenEmpty, m_HideInfLivesWhenEmpty)

public:
    // Decides where a reward goes: coins into a text, infinite lives into their own text or root,
    // and boosters into the boosters' root.
    enum class RewardType { Booster, Coins, InfLives };

    void Construct(Kestrel::Template::Features::RewardsService::IRewardsSystem& rewardsSystem)
    {
        m_RewardsSystem = &rewardsSystem;
    }

    // May be called again for a refresh. A null product, or one without rewards, removes the
    // earlier views and lays out nothing new.
    void SetRewards(const PaymentProductForPlacePtr& paymentProductForPlace) override;

private:
    // Product and generation come by value, because the coroutine outlives the call that starts
    // it: the shared pointer keeps the rewards alive during the waits, and the number tells
    // whether this run is still the latest.
    Task<> CreateRewardViews(PaymentProductForPlacePtr product, std::int64_t generation);

    Kestrel::Template::Features::RewardsService::IRewardsSystem* m_RewardsSystem = nullptr;
    // The views made by the latest layout, kept so that the next one can destroy them.
    std::vector<SceneObject> m_RewardViews;
    // Goes up with each layout that starts; a run whose number differs from it is out of date.
    std::int64_t m_Generation = 0;
};

/// Closes the deal's popup after a purchase.
class OfferAutoClose : public Component, public Payments::IPaymentItemComponentPurchaseCallbacks {
    Q_OBJECT
    FIELD(Ref<Kestrel::Template::Features::LiveOps::Views::LiveOpsPopupCloseButton>, closeButton, m_CloseButton)

public:
    Task<> PaymentStarted(PaymentProductForPlacePtr) override { return {}; }
    // Closes only on the Purchased state, so a failed or cancelled payment leaves the player in
    // the popup.
    Task<> PaymentFinished(PaymentProductForPlacePtr, std::optional<PaymentAsyncResult> result) override;
};

/// The same, for the welcome deal.
class OfferWelcomeDealAutoClose : public OfferAutoClose {
    Q_OBJECT
};

// Pairs a purchase outcome with the trigger to set for it; an entry that names no state stands for
// Purchased.
struct AnimatorStateToKey {
    PaymentAsyncResultState PaymentAsyncResultState = PaymentAsyncResultState::Purchased;
    std::string AnimatorKey;

    RECORD(PaymentAsyncResultState, AnimatorKey)
};

/// Plays a clip of its animator for the purchase's outcome.
class OfferAutoPlayAnimation : public Component, public Payments::IPaymentItemComponentPurchaseCallbacks {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(std::vector<AnimatorStateToKey>, stateToKeys, m_AnimatorStateToKeys)

public:
    Task<> PaymentStarted(PaymentProductForPlacePtr) override { return {}; }
    // Sets the trigger and does not wait for the clip, so the returned task holds nobody up.
    Task<> PaymentFinished(PaymentProductForPlacePtr, std::optional<PaymentAsyncResult> result) override;
};

/// Gives every price of a view the size of the smallest, once each has been laid out.
class OfferPriceViewSizeAutoController : public Component {
    Q_OBJECT
    FIELD(std::vector<Ref<TextLabel>>, prices, m_Prices)

private:
    // Connects to the labels at creation, ahead of their layout, since a report that is missed
    // would leave the count short and the sizes unchanged.
    void OnCreate() override;
    void OnLaidOut(const TextLabel& label);

    // Serves only to recognise labels that have already reported; the pointers are compared and
    // never followed.
    std::vector<const TextLabel*> m_Reported;
    // Zero until the first label has reported.
    int m_SmallestSize = 0;
    // Set once the common size has been given out; later reports are then ignored, so the sizing
    // happens once per controller.
    bool m_Done = false;
};

/// The deal's block in the win popup: it shows a while, and waits for the player.
class GameOffersWinPopupSubPopupView : public Component, public MahjongGameWinPopup::IMahjongGameWinPopupSubPopup {
    Q_OBJECT
    OPTIONAL_FIELD(float, showTime, m_ShowTime, 0.4f)
    OPTIONAL_FIELD(float, hideTime, m_HideTime, 0.25f)

public:
    MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes SubPopupType() const override
    {
        return MahjongGameWinPopup::MahjongGameWinPopupSubPopupsTypes::Offer;
    }
    // Nothing to prepare: the block's content does not come through this interface.
    void Init() override {}
    Task<> Process() override;
    // Does nothing, so a skip does not shorten the show time that Process waits for.
    void SkipStage() override {}
    Task<> Hide() override;
};

/// Reports a view inside the win popup at its own place.
class GameOffersWinPopupDataUpdater : public Component, public Offers::IOfferViewDataUpdater {
    Q_OBJECT
    FIELD(std::string, place, m_Place)

public:
    // Changes the data in place. OffersAnalyticsOpenEventView reads the place from its view data,
    // so for the same data this has to run first if the event is to carry the new place.
    void UpdateData(Offers::OfferViewData& data) override { data.OverridePlace(m_Place); }
};

/// Writes the no-ads bundle's duration into its text.
class NoAdsOfferDurationView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<TextLabel>, text, m_Text)
    OPTIONAL_FIELD(std::string, changeKey, m_ChangeKey, "{duration}")

public:
    // OnStart reads the config through this pointer, so this has to come before the component
    // starts.
    void Construct(Kestrel::Template::Configs::IConfigService& config) { m_Config = &config; }

private:
    void OnStart() override;

    Kestrel::Template::Configs::IConfigService* m_Config = nullptr;
};

/// Reports an embedded deal view as opened; the offers report their popups themselves.
class OffersAnalyticsOpenEventView : public Component,
                                     public Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewInitializer {
    Q_OBJECT

public:
    void Construct(Offers::IOffersService& offers, Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
    {
        m_Offers = &offers;
        m_Analytics = &analytics;
    }

    // Reports only data that belongs to an offer; other live operation data passes without an
    // event.
    Task<> Initialize(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr data) override;

private:
    Offers::IOffersService* m_Offers = nullptr;
    Kestrel::Platform::Analytics::IAnalyticsManager* m_Analytics = nullptr;
};

/// A reward's icon without a number.
class OfferRewardEmptyContainer : public Component,
                                  public Kestrel::Template::Features::RewardsService::IRewardItemViewContainer {
    Q_OBJECT
    FIELD(SceneObject, viewRoot, m_ViewRoot)

public:
    // The container refers to the view it is given; until then View is empty and Currency has no
    // value.
    void AssignView(Ref<Kestrel::Template::Features::RewardsService::IRewardIconView> view) override { m_View = view; }
    SceneObject GetSceneObject() const override { return Object(); }
    std::optional<std::string> Currency() const override;
    Ref<Kestrel::Template::Features::RewardsService::IRewardIconView> View() const override { return m_View; }
    SceneObject ViewRoot() const override { return m_ViewRoot; }
    // Both setters drop the amount. OfferRewardSetter calls SetValue on each container it fills,
    // so a template that names this one shows the icon alone.
    void SetValue(std::int64_t) override {}
    void SetValueAnimated(std::int64_t, float) override {}

private:
    Ref<Kestrel::Template::Features::RewardsService::IRewardIconView> m_View;
};

} // namespace Features::GameOffers
