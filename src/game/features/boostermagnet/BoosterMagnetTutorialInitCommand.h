#pragma once

#include "game/features/boosterscomponents/BoosterTutorial.h"
#include "game/features/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boostermagnet/IBoosterMagnetTutorialService.h"

namespace Features::BoosterMagnet {

class BoosterMagnetTutorialInitCommand final : public BoostersComponents::BoosterTutorialInitCommand<IBoosterMagnetTutorialService, IBoosterMagnetService> {
    std::string TutorialId() const override { return "BoosterMagnet"; }
};

} // namespace Features::BoosterMagnet
