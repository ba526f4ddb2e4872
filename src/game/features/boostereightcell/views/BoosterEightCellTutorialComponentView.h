#pragma once

#include "game/features/boosterscomponents/views/BoosterTutorialComponentView.h"
#include "game/features/boostereightcell/IBoosterEightCellTutorialService.h"

namespace Features::BoosterEightCell {

class BoosterEightCellTutorialComponentView : public BoostersComponents::BoosterTutorialComponentView {
    Q_OBJECT

public:
    void Construct(IBoosterEightCellTutorialService& service) { SetService(service); }
};

} // namespace Features::BoosterEightCell
