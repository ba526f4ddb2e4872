/*
 * Declares the popup that presents a gift. It pays nothing itself, so closing it early costs the
 * player no reward, only the flight.
 */
#pragma once

#include "engine/scene/Button.h"
#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"

namespace Features::BoosterGift {

/// Presents a gift that has been collected already, and flies it to its counters.
class BoosterGiftRewardsPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                    public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(std::vector<SceneObject>, boosterHolders, m_BoosterHolders)
    FIELD(
        Ref<Features::RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_RewardAnimationContainer)
    FIELD(Ref<Animator>, animator, m_Animator)

public:
    // Must run before InitAsync, as showing the rewards uses the first pointer and closing uses
    // the second.
    void Construct(IRewardsSystem& rewardsSystem, RewardAnimations::IRewardAnimationService& animations);

    // Expects the rewards list under the key that the gift system writes.
    Task<> InitAsync(ParamMap params) override;

private:
    void OnDestroy() override;
    // Fills the holders in order, one view after another.
    Task<> ShowRewards();
    // Runs on the close button and ends by closing the popup itself.
    Task<> Close();

    IRewardsSystem* m_RewardsSystem = nullptr;
    RewardAnimations::IRewardAnimationService* m_Animations = nullptr;
    /// Until their flight starts.
    RewardsList m_CurrentRewards;
};

} // namespace Features::BoosterGift
