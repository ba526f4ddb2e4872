/*
 * Declares the magnet's rules on top of a stock that handles amount and payment, a board with its
 * hand, and the boxes. The const helpers choose the tiles, `Take` removes them, and `Use` joins
 * the two. No state is kept between uses: what a use has taken lives in a local `Catch`.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggameboxtile/IBoxTileService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boosterscomponents/BoosterStock.h"

namespace Features::BoosterMagnet {

using BoosterMagnetRemoteConfig = BoostersComponents::BoosterRemoteConfig;

class BoosterMagnetService final : public IBoosterMagnetService {
public:
    // The service keeps references only, so all three objects must outlive it.
    BoosterMagnetService(BoostersComponents::BoosterStock& stock, MahjongGame::IMahjongService& board,
        MahjongGameBoxTile::IBoxTileService& boxes)
        : m_Stock(stock), m_Board(board), m_Boxes(boxes)
    {
    }

    void Init() override { m_Stock.Init(); }
    bool Available() const override { return m_Stock.Available(); }
    int GetMinLevel() const override { return m_Stock.Config().MinLevel; }
    int GetCoinsPrice() const override { return m_Stock.Config().CoinsPrice; }

    int MagnetCount() const override { return m_Stock.Amount(); }
    void UseMagnet(Random* random, const Json& extraParams) override;
    void UseMagnetByAds() override;
    void UseMagnetRevive() override;

private:
    /// What one use has taken so far.
    struct Catch {
        // Also holds tiles that came out of boxes.
        MahjongGame::DominoList Board;
        MahjongGame::DominoList Hand;
    };

    // An empty board counts as not ready, so a use never starts without tiles.
    bool IsBoardReady() const { return !m_Board.IsBusy() && !m_Board.Dominoes().empty(); }
    /// The tiles whose set the magnet may take now; none when there is no whole set. Draws nothing.
    MahjongGame::DominoList KeyTiles() const;
    /// How many more such tiles the hand needs to clear them.
    int MissingCount(const MahjongGame::MahjongDomino& key) const;
    bool CanComplete(const MahjongGame::MahjongDomino& key) const;
    // Ordered by preference: the caller takes as many as it needs from the front.
    MahjongGame::DominoList Candidates(const MahjongGame::MahjongDomino& key, Random& random) const;

    void Use(int sets, Random& random, bool isRevive);
    // Returns false, with `taken` unchanged, when no key is left.
    bool InternalUseMagnet(Catch& taken, Random& random) const;
    void Take(const Catch& taken);

    BoostersComponents::BoosterStock& m_Stock;
    MahjongGame::IMahjongService& m_Board;
    MahjongGameBoxTile::IBoxTileService& m_Boxes;
};

} // namespace Features::BoosterMagnet
