/*
 * Names the inherited amount as the one recorded field of the magnet's save.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterSaveModel.h"

namespace Features::BoosterMagnet {

class BoosterMagnetUserModel : public BoostersComponents::BoosterSaveModel<BoosterMagnetUserModel> {
public:
    RECORD(m_Amount)
};

} // namespace Features::BoosterMagnet
