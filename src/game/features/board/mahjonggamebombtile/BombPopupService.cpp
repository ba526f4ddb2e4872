/*
 * Reads the price of disarming afresh at each call and disarms the bombs once that price has been
 * paid.
 */
#include "game/features/board/mahjonggamebombtile/BombPopupService.h"

#include "game/features/board/mahjonggamebombtile/BombRemoteConfigs.h"
#include "game/features/board/mahjonggamebombtile/BombTileConstants.h"

namespace Features::MahjongGameBombTile {

int BombPopupService::DisarmPrice() const
{
    return m_Config.GetDataOrDefault<BombPopupRemoteConfig>(BombPopupConstants::BombPopupRemoteConfig).DisarmPrice;
}

bool BombPopupService::TryDisarm()
{
    const int price = DisarmPrice();
    // A price of 0, as when the config is missing, or below ends here before any coins are
    // charged. The bombs are touched only after the charge has succeeded.
    if (price <= 0 || !m_Coins.TryChargeCoins(BombPopupConstants::DisarmUsedReason, price))
        return false;
    m_Bombs.DisarmBombs();
    return true;
}

} // namespace Features::MahjongGameBombTile
