#pragma once

#include "engine/scene/pictures/TextLabel.h"
#include "game/features/economy/shoppopup/views/IShopPopupItemView.h"
#include "kestrel/template/rewardsservice/views/RewardViews.h"

namespace Features::ShopPopup {

namespace Payments = Kestrel::Template::Features::Payments;

/// A product widget as an entry of the shop.
class ShopPopupItemBaseView : public PaymentItemComponent,
                              public IShopPopupItemView,
                              public Payments::IPaymentItemComponentPurchaseCallbacks {
    Q_OBJECT
    FIELD(SceneObject, contentHolder, m_ContentHolder)
    FIELD(std::string, viewName, m_ViewName)
    /// Takes the price's place during a purchase.
    OPTIONAL_FIELD(SceneObject, loaderObject, m_LoaderObject)
    OPTIONAL_FIELD(bool, startMovementFromTop, m_StartMovementFromTop, true)

public:
    void Construct(IRewardsSystem& rewardsSystem) { m_RewardsSystem = &rewardsSystem; }

    bool StartMovementFromTop() const override { return m_StartMovementFromTop; }
    SceneObject ContentHolder() const override { return m_ContentHolder; }
    SceneObject GetSceneObject() const override { return Object(); }
    const std::string& ViewName() const override { return m_ViewName; }
    Ref<PaymentItemComponent> GetPaymentItemComponent() override { return this; }
    void Setup(const ShopPopupItem& item) override;

    Task<> PaymentStarted(Payments::PaymentProductForPlacePtr) override;
    Task<> PaymentFinished(Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult>) override;

    /// The templates of the reward views that the entry shows for the item's product, each container and its icon, for
    /// the list to have them made ahead. Readable on the template's prototype.
    std::vector<std::string> RewardTemplates(IRewardsSystem& system, const ShopPopupItem& item) const;
    bool IsPuttingOutRewards() const override { return m_RewardsComing > 0; }

protected:
    struct RewardSlot {
        Reward Shown;
        std::string ContainerKey;
        SceneObject Parent;
    };

    void OnCreate() override;

    /// Fills in what the product's info says.
    virtual void ShowInfoFields(const Kestrel::Platform::Payments::PaymentInfo& info) = 0;
    virtual void ShowRewards(RewardsList rewards) = 0;
    /// Where the reward views for these rewards go, in their order.
    virtual std::vector<RewardSlot> RewardPlaces(IRewardsSystem&, RewardsList) const { return {}; }
    /// Replaces the reward views. A reward without an icon is left out.
    Task<> CreateRewardViews(std::vector<RewardSlot> places, bool stopAtFailure);
    IRewardsSystem& RewardsSystem() const { return *m_RewardsSystem; }

private:
    void SetLoading(bool isLoading);

    IRewardsSystem* m_RewardsSystem = nullptr;
    std::vector<SceneObject> m_RewardViews;
    CancellationTokenSource m_RewardsCreation;
    int m_RewardsComing = 0;
};

/// A large pack: coins, boosters with one count for all, and infinite lives.
class ShopPopupItemPackView : public ShopPopupItemBaseView {
    Q_OBJECT
    FIELD(SceneObject, rewardsRoot, m_RewardsRoot)
    FIELD(SceneObject, infinityLivesRewardRoot, m_InfinityLivesRewardRoot)
    OPTIONAL_FIELD(Ref<TextLabel>, multText, m_MultText)
    OPTIONAL_FIELD(std::string, multTextFormat, m_MultTextFormat)
    OPTIONAL_FIELD(SceneObject, popularValueLabel, m_PopularValueLabel)
    OPTIONAL_FIELD(SceneObject, bestValueLabel, m_BestValueLabel)
    OPTIONAL_FIELD(std::string, customDefaultRewardContainer, m_CustomDefaultRewardContainer)

protected:
    void ShowInfoFields(const Kestrel::Platform::Payments::PaymentInfo& info) override;
    void ShowRewards(RewardsList rewards) override;
    std::vector<RewardSlot> RewardPlaces(IRewardsSystem& system, RewardsList rewards) const override;

private:
    void ShowMultiplier(const RewardsList& rewards);
};

/// Its template says what the product is, so it shows no rewards.
class ShopPopupItemNoAdsPackView : public ShopPopupItemPackView {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<TextLabel>, discountShadowText, m_DiscountShadowText)

public:
    void UpdateView() override;

private:
    void ShowRewards(RewardsList) override {}
    std::vector<RewardSlot> RewardPlaces(IRewardsSystem&, RewardsList) const override { return {}; }
};

/// Names its object as the picture for products whose "Img" is this key.
class CoinsImage : public Component {
    Q_OBJECT
    FIELD(std::string, imageKey, m_ImageKey)

public:
    const std::string& ImageKey() const { return m_ImageKey; }
};

/// A cell of the grid, with one of five looks.
class ShopPopupItemSmallPositionView : public ShopPopupItemBaseView {
    Q_OBJECT
    /// Every `CoinsImage` below it is a choice.
    FIELD(SceneObject, coinsRoot, m_CoinsRoot)
    FIELD(Ref<TextLabel>, bigCoinsRewardText, m_BigCoinsRewardText)
    OPTIONAL_FIELD(std::string, coinsRewardTextFormat, m_CoinsRewardTextFormat, "#,#0")
    FIELD(SceneObject, rewardsRoot, m_RewardsRoot)
    FIELD(SceneObject, smallRewardsRoot, m_SmallRewardsRoot)
    FIELD(SceneObject, smallCoinsRewardRoot, m_SmallCoinsRewardRoot)
    FIELD(Ref<TextLabel>, smallCoinsRewardText, m_SmallCoinsRewardText)
    OPTIONAL_FIELD(std::string, smallCoinsRewardTextFormat, m_SmallCoinsRewardTextFormat, "#,#0")
    FIELD(SceneObject, smallInfinityLivesRewardRoot, m_SmallInfinityLivesRewardRoot)
    FIELD(SceneObject, infinityLivesRewardRoot, m_InfinityLivesRewardRoot)
    FIELD(std::vector<Ref<TextLabel>>, infinityLivesText, m_InfinityLivesText)
    FIELD(Ref<TextLabel>, oldCoinsRewardValue, m_OldCoinsRewardValue)
    OPTIONAL_FIELD(std::string, oldCoinsRewardFormat, m_OldCoinsRewardFormat, "{0:#,#0}")
    FIELD(SceneObject, oldCoinsRewardRoot, m_OldCoinsRewardRoot)

    enum class RewardsType { Boosters, BoostersWithCoins, Coins, InfLives, CoinsWithInfLives };

    void ShowInfoFields(const Kestrel::Platform::Payments::PaymentInfo& info) override;
    void ShowRewards(RewardsList rewards) override;
    std::vector<RewardSlot> RewardPlaces(IRewardsSystem& system, RewardsList rewards) const override;
    void ActivateRewardsType(RewardsType type);
};

/// A booster's icon, and its count if the template has a label for it.
class ShopPopupBoostersRewardContainer : public BaseRewardItemViewContainer {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<TextLabel>, value, m_Value)
    OPTIONAL_FIELD(std::string, format, m_Format, "{0}")
    OPTIONAL_FIELD(bool, doNotHideOnAwake, m_DoNotHideOnAwake)

    void OnCreate() override;
    void OnViewAssigned() override { ViewRoot().SetActive(true); }
    void OnSetValue(std::int64_t value) override;
};

} // namespace Features::ShopPopup
