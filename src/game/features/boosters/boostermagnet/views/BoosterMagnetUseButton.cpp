/*
 * Sets up the magnet's button with its currency and save model, and vibrates on each use of the
 * magnet.
 */
#include "game/features/boosters/boostermagnet/views/BoosterMagnetUseButton.h"

#include "game/features/boosters/boostermagnet/BoosterMagnetConstants.h"

namespace Features::BoosterMagnet {

using namespace BoosterMagnetConstants;

REGISTER_QML_TYPE(BoosterMagnetUseButton)
REGISTER_QML_TYPE(BoosterMagnetVibrationController)

void BoosterMagnetUseButton::Construct(IBoosterMagnetService& service, BoosterMagnetUserModel& model)
{
    m_Service = &service;
    SetBooster(CurrencyName, service, model);
}

void BoosterMagnetVibrationController::OnStart()
{
    using MahjongGame::DominoList;
    // Listens to the service and not to the button, so uses by ads and revives vibrate too.
    m_Service->OnMagnetUsed.Subscribe(this, [this](const DominoList&, const DominoList&, bool isRevive) {
        Vibrate(isRevive ? ReviveBoosterName : RegularBoosterName, View::PreVibrationTime);
    });
}

} // namespace Features::BoosterMagnet
