/*
 * Declares two views that meet only through the magnet service: the button starts a use, and the
 * vibration controller answers the event that follows. `Construct` must come first in both, as the
 * service pointer is null until then.
 */
#pragma once

#include "game/features/boosters/boostermagnet/BoosterMagnetUserModel.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boosterscomponents/views/BoosterUseButton.h"

namespace Features::BoosterMagnet {

class BoosterMagnetUseButton : public BoostersComponents::BoosterUseButton {
    Q_OBJECT

public:
    void Construct(IBoosterMagnetService& service, BoosterMagnetUserModel& model);

private:
    // Passes no random source, so the service falls back to the shared one.
    void Use() override { m_Service->UseMagnet(); }
    void UseByAds() override { m_Service->UseMagnetByAds(); }

    IBoosterMagnetService* m_Service = nullptr;
};

class BoosterMagnetVibrationController : public BoostersComponents::BoosterVibrationController {
    Q_OBJECT

public:
    void Construct(IBoosterMagnetService& service) { m_Service = &service; }

private:
    void OnStart() override;

    IBoosterMagnetService* m_Service = nullptr;
};

} // namespace Features::BoosterMagnet
