/*
 * Declares the service behind the bomb popup, which joins the price from the config, the player's
 * coins and the bombs on the board. It keeps no state of its own, only references, so its answers
 * follow the config and the board.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggamebombtile/IBombTileService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameBombTile {

class BombPopupService final : public IBombPopupService {
public:
    BombPopupService(Kestrel::Template::Configs::IConfigService& config, MahjongGame::IMahjongService& mahjongService,
        CurrencyCoins::ICurrencyCoinsService& coins, IBombTileService& bombs)
        : m_Config(config), m_MahjongService(mahjongService), m_Coins(coins), m_Bombs(bombs)
    {
    }

    // TryDisarm does not ask this itself, so a caller checks it beforehand.
    bool IsCanUseDisarmNow() const override { return !m_MahjongService.IsBusy(); }
    int DisarmPrice() const override;
    bool TryDisarm() override;

private:
    Kestrel::Template::Configs::IConfigService& m_Config;
    MahjongGame::IMahjongService& m_MahjongService;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    IBombTileService& m_Bombs;
};

} // namespace Features::MahjongGameBombTile
