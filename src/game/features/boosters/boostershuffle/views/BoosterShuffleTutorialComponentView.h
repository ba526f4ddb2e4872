/*
 * Ties the shared tutorial view to the shuffle tutorial: the service it is constructed with goes
 * straight to the base class, and nothing else is added.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/views/BoosterTutorialComponentView.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleTutorialService.h"

namespace Features::BoosterShuffle {

class BoosterShuffleTutorialComponentView : public BoostersComponents::BoosterTutorialComponentView {
    Q_OBJECT

public:
    void Construct(IBoosterShuffleTutorialService& service) { SetService(service); }
};

} // namespace Features::BoosterShuffle
