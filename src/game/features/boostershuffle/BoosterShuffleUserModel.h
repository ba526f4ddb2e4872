/*
 * Keeps the shuffle booster's stock in the save under the key "Amount", through the shared model.
 */
#pragma once

#include "game/features/boosterscomponents/BoosterSaveModel.h"

namespace Features::BoosterShuffle {

class BoosterShuffleUserModel : public BoostersComponents::BoosterSaveModel<BoosterShuffleUserModel> {
public:
    RECORD(As("Amount", m_Amount))
};

} // namespace Features::BoosterShuffle
