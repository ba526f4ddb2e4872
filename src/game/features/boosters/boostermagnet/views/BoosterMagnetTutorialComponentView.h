/*
 * Connects the shared tutorial view to the magnet. All behaviour is inherited; `Construct` only
 * narrows the service to the magnet's own interface.
 */
#pragma once

#include "game/features/boosters/boostermagnet/IBoosterMagnetTutorialService.h"
#include "game/features/boosters/boosterscomponents/views/BoosterTutorialComponentView.h"

namespace Features::BoosterMagnet {

class BoosterMagnetTutorialComponentView : public BoostersComponents::BoosterTutorialComponentView {
    Q_OBJECT

public:
    void Construct(IBoosterMagnetTutorialService& service) { SetService(service); }
};

} // namespace Features::BoosterMagnet
