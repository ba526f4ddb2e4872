/*
 * Gives the shared booster save model its record, which stores the amount under "Amount".
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterSaveModel.h"

namespace Features::BoosterShuffle {

class BoosterShuffleUserModel : public BoostersComponents::BoosterSaveModel<BoosterShuffleUserModel> {
public:
    RECORD(As("Amount", m_Amount))
};

} // namespace Features::BoosterShuffle
