/*
 * Declares a component that links an advertising button to the reward animation service and has a
 * handler for the result of a shown ad.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "kestrel/template/advertising/views/AdvertisingButton.h"

namespace Features::RewardAnimations {

/// On the button of a rewarded ad: flies the place's rewards once the ad has been watched.
class RewardAnimationAdsComponent : public Component {
    Q_OBJECT
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, advertisingButton, m_AdvertisingButton)

public:
    void Construct(SignalBus& signalBus, Kestrel::Template::Advertising::IAdvertisingService& advertisingService,
        IRewardAnimationService& animationService);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Announce();
    void OnPlaceShown(Kestrel::Template::Advertising::AsyncAdvertisingShowResult result);

    // The three pointers start null, and Construct takes their targets by reference, so the
    // component borrows them and must not delete them.
    SignalBus* m_SignalBus = nullptr;
    Kestrel::Template::Advertising::IAdvertisingService* m_AdvertisingService = nullptr;
    IRewardAnimationService* m_AnimationService = nullptr;
    bool m_IsAnnounced = false;
};

} // namespace Features::RewardAnimations
