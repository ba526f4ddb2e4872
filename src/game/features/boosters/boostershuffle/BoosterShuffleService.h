/*
 * Declares the service that pays for a shuffle from the booster's stock and rearranges the board's
 * tiles. A use earned by an ad goes through UseShuffle as well, so it is paid for like any other.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/boosters/boosterscomponents/BoosterStock.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"

namespace Features::BoosterShuffle {

using BoosterShuffleRemoteConfig = BoostersComponents::BoosterRemoteConfig;

class BoosterShuffleService final : public IBoosterShuffleService {
public:
    BoosterShuffleService(BoostersComponents::BoosterStock& stock, MahjongGame::IMahjongService& board)
        : m_Stock(stock), m_Board(board)
    {
    }

    void Init() override { m_Stock.Init(); }
    bool Available() const override { return m_Stock.Available(); }
    int GetMinLevel() const override { return m_Stock.Config().MinLevel; }
    int GetCoinsPrice() const override { return m_Stock.Config().CoinsPrice; }

    int ShuffleCount() const override { return m_Stock.Amount(); }
    // A null `random` means the shared generator. Nothing moves while the board is busy or when
    // payment fails.
    void UseShuffle(Random* random, const Json& extraParams) override;
    void UseShuffleByAds() override;

private:
    // False means that nothing was paid and the shuffle must not go on.
    bool PayAndAnnounce(const Json& extraParams);

    BoostersComponents::BoosterStock& m_Stock;
    MahjongGame::IMahjongService& m_Board;
};

} // namespace Features::BoosterShuffle
