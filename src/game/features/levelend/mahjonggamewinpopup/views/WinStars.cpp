/*
 * A particle burst whose one setting of its own is its draw rate.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/WinStars.h"

#include "engine/scene/Registration.h"

namespace Features::MahjongGameWinPopup {

REGISTER_QML_TYPE(WinStars)

WinStars::WinStars()
{
    m_DrawRate = 30;
}

} // namespace Features::MahjongGameWinPopup
