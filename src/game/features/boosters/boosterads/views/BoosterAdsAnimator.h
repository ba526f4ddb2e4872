#pragma once

#include "game/features/boosters/boosterads/views/BoosterAdsChestView.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Features::BoosterAds {

/// On the board screen: opens the chests' popup when their advertisement has been watched.
class BoosterAdsAnimationController : public Component {
    Q_OBJECT

public:
    void Construct(IBoosterAdsService& service, Kestrel::Platform::PopupManager::IPopupManager& popups);

private:
    void OnCreate() override;
    void ShowUIAnimation();

    IBoosterAdsService* m_Service = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
};

/// The chests' popup. A pick is paid at once, and the counters hold it back until it has flown to them; the buttons
/// only decide about the other two chests.
class BoosterAdsAnimator : public Kestrel::Platform::PopupManager::PopupComponent,
                           public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    /// Takes "Show", "Hide", "CollectAll", the switch "AllRewardFeature" and "Reward", the picked chest from 1.
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(float, hideAnimTime, m_HideAnimTime)
    FIELD(std::vector<Ref<Features::BoosterAds::BoosterAdsChestView>>, chests, m_Chests)
    FIELD(
        Ref<Features::RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_RewardAnimationContainer)
    FIELD(SceneObject, content, m_Content)

public:
    void Construct(IBoosterAdsService& service, Kestrel::Template::Advertising::IAdvertisingService& advertising,
        RewardAnimations::IRewardAnimationService& animations);

    Task<> InitAsync(ParamMap) override;
    Q_INVOKABLE void ClickCollect();
    Q_INVOKABLE void ClickCollectAll();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ChestSelected(int chestNumber);
    void CollectAllApproved();
    /// Flies the rewards of these chests to their counters, and closes the popup.
    Task<> Hide(std::vector<Ref<BoosterAdsChestView>> chests);

    IBoosterAdsService* m_Service = nullptr;
    Kestrel::Template::Advertising::IAdvertisingService* m_Advertising = nullptr;
    RewardAnimations::IRewardAnimationService* m_Animations = nullptr;
    std::optional<int> m_SelectedChest;
    bool m_IsAlreadyCollected = false;
};

} // namespace Features::BoosterAds
