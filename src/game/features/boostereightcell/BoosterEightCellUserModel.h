/*
 * Stores the player's eight-cell amount, building on the shared save model of boosters.
 */
#pragma once

#include "game/features/boosterscomponents/BoosterSaveModel.h"

namespace Features::BoosterEightCell {

class BoosterEightCellUserModel : public BoostersComponents::BoosterSaveModel<BoosterEightCellUserModel> {
public:
    RECORD(m_Amount)
};

} // namespace Features::BoosterEightCell
