/*
 * Registers the shuffle tutorial's view as a type for QML.
 */
#include "game/features/boosters/boostershuffle/views/BoosterShuffleTutorialComponentView.h"

namespace Features::BoosterShuffle {

REGISTER_QML_TYPE(BoosterShuffleTutorialComponentView)

} // namespace Features::BoosterShuffle
