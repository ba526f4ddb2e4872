/*
 * Connects the shuffle's button and vibration to its service: the button hands currency name,
 * service and save model to the shared base, and the vibration answers the event raised just
 * before the tiles move.
 */
#include "game/features/boosters/boostershuffle/views/BoosterShuffleUseButton.h"

#include "game/features/boosters/boostershuffle/BoosterShuffleConstants.h"

namespace Features::BoosterShuffle {

using namespace BoosterShuffleConstants;

REGISTER_QML_TYPE(BoosterShuffleUseButton)
REGISTER_QML_TYPE(BoosterShuffleVibrationController)

void BoosterShuffleUseButton::Construct(IBoosterShuffleService& service, BoosterShuffleUserModel& model)
{
    m_Service = &service;
    SetBooster(CurrencyName, service, model);
}

void BoosterShuffleVibrationController::OnStart()
{
    m_Service->OnBeforeShuffle.Subscribe(this, [this] { Vibrate(CurrencyName, PreVibrationTime); });
}

} // namespace Features::BoosterShuffle
