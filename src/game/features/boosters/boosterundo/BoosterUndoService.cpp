/*
 * Records the board and the hand before a tap and puts the latest record back once an undo is paid
 * for. The records form a stack: a tap pushes one, an undo pops one, and events such as a shuffle,
 * a new map or a set fired from the hand empty it. Recording starts only when the booster is
 * available, so attaching is tried in Init and again whenever the level, the configuration or a
 * reinitialization may have changed that. Changes of the stack are announced through
 * OnHistoryUpdated.
 */
#include "game/features/boosters/boosterundo/BoosterUndoService.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::BoosterUndo {

using namespace MahjongGame;

BoosterUndoService::BoosterUndoService(BoostersComponents::BoosterStock& stock, IMahjongService& board,
    MahjongGameBoxTile::IBoxTileService& boxes, GoldDominoesChest::IGoldDominoesChestService& goldChest,
    BoosterShuffle::IBoosterShuffleService& shuffle, BoosterMagnet::IBoosterMagnetService& magnet,
    UserProgress::IUserProgressService& progress, Kestrel::Template::Configs::IConfigService& config,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Stock(stock),
      m_Board(board),
      m_Boxes(boxes),
      m_GoldChest(goldChest),
      m_Shuffle(shuffle),
      m_Magnet(magnet),
      m_Progress(progress),
      m_Config(config),
      m_Reinitialization(reinitialization)
{
}

void BoosterUndoService::Init()
{
    // Comes first, since the attempt at the end asks the stock whether the booster is available.
    m_Stock.Init();

    // Each of these can unlock the booster.
    m_Progress.OnLevelChanged.Subscribe(this, &BoosterUndoService::TryAttachListeners);
    m_Config.ConfigurationDataUpdated.Subscribe(this, &BoosterUndoService::TryAttachListeners);
    m_Reinitialization.AddParticipant(*this);
    // The booster may be unlocked already, and then none of the events above need follow.
    TryAttachListeners();
}

Task<> BoosterUndoService::Reinitialize(ReinitializationProgress)
{
    TryAttachListeners();
    return {};
}

void BoosterUndoService::TryAttachListeners()
{
    // The flag keeps the repeated attempts from subscribing twice, which would record two points
    // for one tap.
    if (m_AreListenersAttached || !Available())
        return;
    m_AreListenersAttached = true;

    m_Board.OnMapLoaded.Subscribe(this, &BoosterUndoService::ClearHistory);
    // The tap's other listeners change the tiles (a bomb is defused, gold counts down); an undo must not keep that.
    m_Board.OnBeforeClick.SubscribeFirst(this, &BoosterUndoService::SaveHistoryPoint);
    m_Board.MahjongHand().OnFireDominoesInHand.Subscribe(this, &BoosterUndoService::ClearHistory);
    m_GoldChest.OnGoldDominoCollected.Subscribe(this, &BoosterUndoService::MarkGoldCollected);
    m_Shuffle.OnBeforeShuffle.Subscribe(this, &BoosterUndoService::ClearHistory);
    m_Boxes.OnNewDominoesCreated.Subscribe(this, &BoosterUndoService::ClearHistory);
    m_Magnet.OnMagnetUsedBeforeBoardUpdate.Subscribe(this, &BoosterUndoService::ClearHistory);
}

void BoosterUndoService::SaveHistoryPoint()
{
    // Grows only when no forgotten point is left to reuse: with 3 points stored and a size of 1,
    // the tap overwrites the one at index 1.
    if (m_HistorySize == m_History.size())
        m_History.emplace_back();
    BoosterUndoHistoryPoint& point = m_History[m_HistorySize++];
    point.BoardDominoes.CopyFrom(m_Board.Dominoes());
    point.HandDominoes.CopyFrom(m_Board.MahjongHand().DominoesHand());
    OnHistoryUpdated.SafeInvoke();
}

void BoosterUndoService::ClearHistory()
{
    for (std::size_t i = 0; i < m_HistorySize; ++i) {
        m_History[i].BoardDominoes.Clear();
        m_History[i].HandDominoes.Clear();
    }
    m_HistorySize = 0;
    // Raised even if the history was empty before.
    OnHistoryUpdated.SafeInvoke();
}

/// A gold tile that an undo brings back must not count a second time.
void BoosterUndoService::MarkGoldCollected(const DominoPtr& tile)
{
    // A tile that lay on the board during several taps has a copy in several points, so all the
    // live ones are searched.
    for (std::size_t i = 0; i < m_HistorySize; ++i) {
        m_History[i].BoardDominoes.ForEachCopyOf(*tile, [](const auto& extensions) {
            if (const auto gold =
                    FirstExtension<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>(extensions))
                gold->Collected = true;
        });
    }
}

void BoosterUndoService::UseUndo(const Json& extraParams)
{
    // The order matters: nothing is paid while the board is busy or when there is no tap to take
    // back.
    if (!CanUndoNow() || !m_Stock.TryPay(extraParams))
        return;

    OnBeforeUndo.SafeInvoke();
    // The size drops first: from 3 to 2, so the point at index 2, the latest, is taken. It stays
    // in the vector, which keeps the reference valid while the tiles are made.
    BoosterUndoHistoryPoint& point = m_History[--m_HistorySize];
    DominoList board = point.BoardDominoes.MakeTiles();
    DominoList hand = point.HandDominoes.MakeTiles();
    m_Board.SetNewDominoes(std::move(board));
    m_Board.MahjongHand().SetDominoesHand(std::move(hand));
    // Comes after both setters, so the update does not meet the restored board with the old hand.
    m_Board.BoardUpdated();
    OnAfterUndo.SafeInvoke();
    OnHistoryUpdated.SafeInvoke();
}

void BoosterUndoService::RegisterLevelService(Levels::ILevelsService& levels)
{
    levels.OnLevelInterrupted.Subscribe(this, &BoosterUndoService::ClearHistory);
}

void BoosterUndoService::UseUndoByAds()
{
    // Checked before the ad is offered, and again in UseUndo, since the board or the history may
    // have changed by the time the callback runs.
    if (CanUndoNow())
        m_Stock.EarnByAds([this](const Json& place) { UseUndo(place); });
}

} // namespace Features::BoosterUndo
