/*
 * Holds the two scene components of the shuffle that work on its service: the button turns a press
 * into a plain use or a use by ads, and the vibration controller listens to it.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/views/BoosterUseButton.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleUserModel.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"

namespace Features::BoosterShuffle {

class BoosterShuffleUseButton : public BoostersComponents::BoosterUseButton {
    Q_OBJECT

public:
    void Construct(IBoosterShuffleService& service, BoosterShuffleUserModel& model);

private:
    // Passes no random source and no extra analytics data.
    void Use() override { m_Service->UseShuffle(); }
    void UseByAds() override { m_Service->UseShuffleByAds(); }

    // Null until Construct, which has to run before the first use.
    IBoosterShuffleService* m_Service = nullptr;
};

class BoosterShuffleVibrationController : public BoostersComponents::BoosterVibrationController {
    Q_OBJECT

public:
    void Construct(IBoosterShuffleService& service) { m_Service = &service; }

private:
    void OnStart() override;

    IBoosterShuffleService* m_Service = nullptr;
};

} // namespace Features::BoosterShuffle
