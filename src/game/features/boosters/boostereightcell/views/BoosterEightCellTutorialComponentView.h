/*
 * Connects the shared tutorial view to the eight-cell booster. Construct asks for this booster's
 * own interface and passes it to the base, which does the rest.
 */
#pragma once

#include "game/features/boosters/boostereightcell/IBoosterEightCellTutorialService.h"
#include "game/features/boosters/boosterscomponents/views/BoosterTutorialComponentView.h"

namespace Features::BoosterEightCell {

class BoosterEightCellTutorialComponentView : public BoostersComponents::BoosterTutorialComponentView {
    Q_OBJECT

public:
    void Construct(IBoosterEightCellTutorialService& service) { SetService(service); }
};

} // namespace Features::BoosterEightCell
