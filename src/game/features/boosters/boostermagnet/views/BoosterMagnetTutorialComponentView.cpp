/*
 * Makes the magnet's tutorial view available as a QML type.
 */
#include "game/features/boosters/boostermagnet/views/BoosterMagnetTutorialComponentView.h"

namespace Features::BoosterMagnet {

REGISTER_QML_TYPE(BoosterMagnetTutorialComponentView)

} // namespace Features::BoosterMagnet
