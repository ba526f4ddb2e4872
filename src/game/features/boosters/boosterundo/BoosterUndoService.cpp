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

namespace {

std::vector<const MahjongDomino*> Originals(const DominoList& tiles)
{
    std::vector<const MahjongDomino*> originals;
    originals.reserve(tiles.size());
    for (const DominoPtr& tile : tiles)
        originals.push_back(tile.get());
    return originals;
}

/// How far past the last tile found the next one is looked for: a tap takes out one tile, a cleared group a few.
constexpr std::size_t LookAhead = 8;

} // namespace

void BoosterUndoService::SaveHistoryPoint()
{
    static const BoosterUndoHistoryPoint none;
    const BoosterUndoHistoryPoint& last = m_History.empty() ? none : m_History.back();
    const DominoList& board = m_Board.Dominoes();
    const DominoList& hand = m_Board.MahjongHand().DominoesHand();
    BoosterUndoHistoryPoint point{CopiesOf(board, last.BoardOriginals, last.BoardDominoes),
        CopiesOf(hand, last.HandOriginals, last.HandDominoes), Originals(board), Originals(hand)};
    m_History.push_back(std::move(point));
    OnHistoryUpdated.SafeInvoke();
}

DominoList BoosterUndoService::CopiesOf(
    const DominoList& tiles, const std::vector<const MahjongDomino*>& lastOriginals, const DominoList& lastCopies)
{
    // A tap changes a few tiles: the others are as their copies in the last point, which this one shares. The tiles
    // keep their order, so each is looked for a little past the last one found.
    DominoList copies;
    copies.reserve(tiles.size());
    std::size_t next = 0;
    for (const DominoPtr& tile : tiles) {
        const std::size_t end = std::min(next + LookAhead, lastOriginals.size());
        std::size_t found = next;
        while (found < end && lastOriginals[found] != tile.get())
            ++found;
        if (found < end) {
            next = found + 1;
            if (*lastCopies[found] == *tile) {
                copies.push_back(lastCopies[found]);
                continue;
            }
        }
        if (m_SpareTiles.empty()) {
            copies.push_back(tile->Clone());
        } else {
            tile->CopyTo(*m_SpareTiles.back());
            copies.push_back(std::move(m_SpareTiles.back()));
            m_SpareTiles.pop_back();
        }
    }
    return copies;
}

void BoosterUndoService::ClearHistory()
{
    // Every tap saves a copy of the board, and a group cleared forgets them all: made over, not freed and made anew. A
    // copy that several points share is taken once its last point lets go of it.
    for (BoosterUndoHistoryPoint& point : m_History) {
        for (DominoList* tiles : {&point.BoardDominoes, &point.HandDominoes}) {
            for (DominoPtr& tile : *tiles) {
                if (tile.use_count() == 1)
                    m_SpareTiles.push_back(std::move(tile));
                else
                    tile.reset();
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
    // The board changes its tiles, so it takes its own of the copies that earlier points share.
    for (DominoList* tiles : {&point.BoardDominoes, &point.HandDominoes}) {
        for (DominoPtr& tile : *tiles) {
            if (tile.use_count() > 1)
                tile = tile->Clone();
        }
    }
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
