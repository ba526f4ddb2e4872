#include "game/features/boosters/boosterundo/BoosterUndoService.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"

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
    m_Stock.Init();

    // Each of these can unlock the booster.
    m_Progress.OnLevelChanged.Subscribe(this, &BoosterUndoService::TryAttachListeners);
    m_Config.ConfigurationDataUpdated.Subscribe(this, &BoosterUndoService::TryAttachListeners);
    m_Reinitialization.AddParticipant(*this);
    TryAttachListeners();
}

Task<> BoosterUndoService::Reinitialize(ReinitializationProgress)
{
    TryAttachListeners();
    return {};
}

void BoosterUndoService::TryAttachListeners()
{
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
    m_History.push_back(
        {CloneAll(m_Board.Dominoes(), m_SpareTiles), CloneAll(m_Board.MahjongHand().DominoesHand(), m_SpareTiles)});
    OnHistoryUpdated.SafeInvoke();
}

void BoosterUndoService::ClearHistory()
{
    // Every tap saves a copy of the board, and a group cleared forgets them all: made over, not freed and made anew.
    for (BoosterUndoHistoryPoint& point : m_History) {
        for (DominoList* tiles : {&point.BoardDominoes, &point.HandDominoes}) {
            for (DominoPtr& tile : *tiles) {
                if (tile.use_count() == 1)
                    m_SpareTiles.push_back(std::move(tile));
            }
        }
    }
    m_History.clear();
    OnHistoryUpdated.SafeInvoke();
}

/// A gold tile that an undo brings back must not count a second time.
void BoosterUndoService::MarkGoldCollected(const DominoPtr& tile)
{
    for (const BoosterUndoHistoryPoint& point : m_History) {
        for (const DominoPtr& copy : point.BoardDominoes) {
            if (!MahjongGameUtils::IsTheSameTo(*copy, *tile))
                continue;
            if (const auto gold = copy->TryGetExtension<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>())
                gold->Collected = true;
        }
    }
}

void BoosterUndoService::UseUndo(const Json& extraParams)
{
    if (!CanUndoNow() || !m_Stock.TryPay(extraParams))
        return;

    OnBeforeUndo.SafeInvoke();
    BoosterUndoHistoryPoint point = std::move(m_History.back());
    m_History.pop_back();
    m_Board.SetNewDominoes(std::move(point.BoardDominoes));
    m_Board.MahjongHand().SetDominoesHand(std::move(point.HandDominoes));
    m_Board.BoardUpdated();
    OnAfterUndo.SafeInvoke();
    OnHistoryUpdated.SafeInvoke();
}

void BoosterUndoService::UseUndoByAds()
{
    if (CanUndoNow())
        m_Stock.EarnByAds([this](const Json& place) { UseUndo(place); });
}

} // namespace Features::BoosterUndo
