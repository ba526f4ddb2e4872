#pragma once

#include "game/features/economy/shoppopup/views/ShopPopupViewExpandingAnimation.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::ShopPopup {

/// Builds the list of a game place. Every place but the main one ends with a button that grows it into the main shop.
class ShopPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                      public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<ShopPopupViewExpandingAnimation>, expandingAnimation, m_ShopPopupViewExpandingAnimation)
    /// The containers whose entries become rows when the shop grows, and which then go.
    OPTIONAL_FIELD(std::vector<std::string>, containersToExtract, m_ContainersToExtract)
    /// The parent of the rows.
    FIELD(SceneObject, spawnTransform, m_SpawnTransform)
    FIELD(SceneObject, interactionBlocker, m_InteractionBlocker)
    /// The templates of items and of containers, each chosen by the name that it gives itself.
    FIELD(std::vector<SceneTemplate>, views, m_Views)
    FIELD(std::vector<SceneTemplate>, viewContainers, m_ViewContainers)
    FIELD(SceneTemplate, moreButtonPrefab, m_MoreButtonPrefab)
    FIELD(float, idleEffectFrequency, m_IdleEffectFrequency)
    OPTIONAL_FIELD(float, delayBetweenElementsAnimations, m_DelayBetweenElementsAnimations, 0.1f)

public:
    void Construct(IShopPopupService& shop, SignalBus& signalBus,
        Kestrel::Template::Conditions::IConditionsService& conditions, IRewardsSystem& rewards);

    Task<> InitAsync(ParamMap customParams) override;
    bool IsAlreadyClosed() const { return m_IsAlreadyClosed; }
    /// Destroys and returns the views of items that the present place no longer has.
    std::vector<ItemViewRef> ClearNoActual();
    /// Is ignored during a purchase.
    Q_INVOKABLE void Close();

private:
    /// What one set-up works with.
    struct Build {
        ShopPopupRemoteConfig Config;
        bool IsMain = false;
        ShopPopupViewExpandingAnimation::Movables Moving;
        std::vector<MovableRef> ShownBefore;
    };

    void SubscribeToPurchases();
    /// Those of the present place; `reports` says when it has none.
    std::vector<ShopPopupItem> ExtractItems(const ShopPopupRemoteConfig& config, bool reports = true) const;
    Task<> PrepareViews();
    /// `first` as the popup is made: then the list is filled before it shows, across frames where frames are shared.
    Task<> SetUp(bool first = false);
    Task<Build> FillList(Build build, bool spread);
    SceneObject SpawnParentFor(const Build& build, const std::string& containerKey, std::size_t itemCount);
    void ReuseView(Build& build, const ItemViewRef& view, const ShopPopupItem& item, int index);
    void CreateView(Build& build, const SceneObject& parent, const ShopPopupItem& item, int index);
    /// Destroys the views that a failed `CreateView` made beyond the first `viewsBefore`.
    void LeaveOut(Build& build, std::size_t viewsBefore);
    void OnItemReady(IShopPopupItemView& view);
    void AddMoreButton();
    void OnExpandClick();
    Task<> Grow(Build build);
    Task<> PlayShowAnimations(bool skip);
    Task<> PlayIdleEffects();

    ContainerRef FindContainer(const std::string& name) const;
    std::vector<ContainerRef> Containers(bool toExtract) const;

    IShopPopupService* m_Shop = nullptr;
    SignalBus* m_SignalBus = nullptr;
    Kestrel::Template::Conditions::IConditionsService* m_Conditions = nullptr;
    IRewardsSystem* m_Rewards = nullptr;
    Logger m_Logger = LoggerCreator::ForChannel("ShopPopup");

    std::string m_CurrentGamePlace;
    std::vector<ItemViewRef> m_AllCurrentViews;
    std::vector<ContainerRef> m_ContainerViews;
    Ref<ShopPopupViewExpandElement> m_MoreButton;
    bool m_IsFilled = false;
    bool m_IsPaymentInProcess = false;
    bool m_IsAlreadyClosed = false;
};

} // namespace Features::ShopPopup
