/*
 * Connects the shared tutorial view to the eight-cell booster: `Construct` asks for that booster's
 * own service type and passes it to the base.
 */
#pragma once

#include "game/features/boostereightcell/IBoosterEightCellTutorialService.h"
#include "game/features/boosterscomponents/views/BoosterTutorialComponentView.h"

namespace Features::BoosterEightCell {

class BoosterEightCellTutorialComponentView : public BoostersComponents::BoosterTutorialComponentView {
    Q_OBJECT

public:
    void Construct(IBoosterEightCellTutorialService& service) { SetService(service); }
};

} // namespace Features::BoosterEightCell
