/*
 * Registers the eight-cell tutorial view as a QML type.
 */
#include "game/features/boosters/boostereightcell/views/BoosterEightCellTutorialComponentView.h"

namespace Features::BoosterEightCell {

REGISTER_QML_TYPE(BoosterEightCellTutorialComponentView)

} // namespace Features::BoosterEightCell
