/*
 * Saves the booster's stock by recording the amount field that it inherits from the shared model.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterSaveModel.h"

namespace Features::BoosterEightCell {

class BoosterEightCellUserModel : public BoostersComponents::BoosterSaveModel<BoosterEightCellUserModel> {
public:
    RECORD(m_Amount)
};

} // namespace Features::BoosterEightCell
