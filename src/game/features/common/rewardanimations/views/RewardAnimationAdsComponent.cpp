#include "game/features/common/rewardanimations/views/RewardAnimationAdsComponent.h"

#include "game/features/common/rewardanimations/RewardAnimationConstants.h"

namespace Features::RewardAnimations {

using namespace Kestrel::Template::Advertising;

REGISTER_QML_TYPE(RewardAnimationAdsComponent)

void RewardAnimationAdsComponent::Construct(
    SignalBus& signalBus, IAdvertisingService& advertisingService, IRewardAnimationService& animationService)
{
    m_SignalBus = &signalBus;
    m_AdvertisingService = &advertisingService;
    m_AnimationService = &animationService;
}

void RewardAnimationAdsComponent::OnStart()
{
    // The ad button hears of a click first, and a place that may not be shown has answered by the time it gets here.
    Object().Require<Button>()->OnClick.Subscribe(this, &RewardAnimationAdsComponent::Announce);
    m_AdvertisingButton->OnPlaceShown.Subscribe(this, &RewardAnimationAdsComponent::OnPlaceShown);
}

void RewardAnimationAdsComponent::OnDestroy()
{
    // Gone during the ad: nothing will fly, so the counters must not hold the rewards back.
    if (m_IsAnnounced)
        m_AnimationService->ResetAmountsAndAnimation();
}

void RewardAnimationAdsComponent::Announce()
{
    if (!m_AdvertisingButton->IsShowingPlace())
        return;
    m_IsAnnounced = true;
    m_AnimationService->SetHasAnimation(true);
}

void RewardAnimationAdsComponent::OnPlaceShown(AsyncAdvertisingShowResult result)
{
    if (result == AsyncAdvertisingShowResult::Shown) {
        if (const auto place = m_AdvertisingService->GetPlaceFacade(m_AdvertisingButton->AdPlace()))
            m_SignalBus->Fire(RewardAnimationSignals::FlyAnimation{place->Rewards(), {}});
    }
    m_IsAnnounced = false;
    m_AnimationService->SetHasAnimation(false);
}

} // namespace Features::RewardAnimations
