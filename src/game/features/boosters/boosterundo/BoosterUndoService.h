/*
 * Keeps a stack of copies of the board and the hand, and gives the latest back against payment.
 * What concerns price, level and amount is answered by the shared booster stock; the history is
 * this class's own. The other services mostly serve as sources of events, which unlock the
 * booster, add a point or end the history. All of them are held by reference and must outlive this
 * object.
 */
#pragma once

#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/MahjongDominoListCopy.h"
#include "game/features/board/mahjonggameboxtile/IBoxTileService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boosterscomponents/BoosterStock.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::BoosterUndo {

using BoosterUndoRemoteConfig = BoostersComponents::BoosterRemoteConfig;

/// The board and the hand before a tap. It shares no tile with them.
struct BoosterUndoHistoryPoint {
    // Filled by CopyFrom at the tap; MakeTiles turns the copy into fresh tiles when the undo is
    // used.
    MahjongGame::DominoListCopy BoardDominoes;
    MahjongGame::DominoListCopy HandDominoes;
};

// The participant base is private, so outside code cannot treat the service as one; Init, being a
// member, can still register it.
class BoosterUndoService final : public IBoosterUndoService,
                                 public Owner,
                                 private Kestrel::Platform::Reinitialization::IReinitializationParticipant {
public:
    BoosterUndoService(BoostersComponents::BoosterStock& stock, MahjongGame::IMahjongService& board,
        MahjongGameBoxTile::IBoxTileService& boxes, GoldDominoesChest::IGoldDominoesChestService& goldChest,
        BoosterShuffle::IBoosterShuffleService& shuffle, BoosterMagnet::IBoosterMagnetService& magnet,
        UserProgress::IUserProgressService& progress, Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    void Init() override;
    bool Available() const override { return m_Stock.Available(); }
    int GetMinLevel() const override { return m_Stock.Config().MinLevel; }
    int GetCoinsPrice() const override { return m_Stock.Config().CoinsPrice; }

    // Looks at the history alone: it can be true while the board is busy or the stock is empty.
    bool CanBeUsed() const override { return m_HistorySize > 0; }
    int UndoCount() const override { return m_Stock.Amount(); }
    void UseUndo(const Json& extraParams) override;
    void UseUndoByAds() override;
    void RegisterLevelService(Levels::ILevelsService& levels) override;

private:
    // Tries again to attach the listeners, as the booster may have become available.
    Task<> Reinitialize(ReinitializationProgress) override;

    // A busy board refuses the undo; the shuffle's animation, for one, keeps it busy until its
    // moves and its effect have ended.
    bool CanUndoNow() const { return !m_Board.IsBusy() && CanBeUsed(); }
    void TryAttachListeners();
    void SaveHistoryPoint();
    void ClearHistory();
    void MarkGoldCollected(const MahjongGame::DominoPtr& tile);

    BoostersComponents::BoosterStock& m_Stock;
    MahjongGame::IMahjongService& m_Board;
    MahjongGameBoxTile::IBoxTileService& m_Boxes;
    GoldDominoesChest::IGoldDominoesChestService& m_GoldChest;
    BoosterShuffle::IBoosterShuffleService& m_Shuffle;
    BoosterMagnet::IBoosterMagnetService& m_Magnet;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    /// The points from the oldest; those from `m_HistorySize` on are forgotten, kept for the next points to be made
    /// in, since every tap copies the whole board.
    std::vector<BoosterUndoHistoryPoint> m_History;
    // Never larger than the vector. With 5 points stored and a size of 2, indexes 0 and 1 are
    // live, and 1 is the next to be taken back.
    std::size_t m_HistorySize = 0;
    // Set once and not reset, so the listeners stay attached even if the booster becomes
    // unavailable later.
    bool m_AreListenersAttached = false;
};

} // namespace Features::BoosterUndo
