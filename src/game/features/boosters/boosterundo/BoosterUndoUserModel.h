/*
 * Gives the shared booster save model its record, which stores the amount under "Amount".
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterSaveModel.h"

namespace Features::BoosterUndo {

class BoosterUndoUserModel : public BoostersComponents::BoosterSaveModel<BoosterUndoUserModel> {
public:
    RECORD(As("Amount", m_Amount))
};

} // namespace Features::BoosterUndo
