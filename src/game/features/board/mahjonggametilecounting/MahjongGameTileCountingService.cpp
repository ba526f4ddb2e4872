/*
 * Measures progress as the level's total minus the tiles still to be cleared. StartCounting stores
 * each board's tile count when a level begins; Recount then combines the live board with the
 * stored counts of the boards to come. Progress is recomputed rather than incremented, so tiles
 * that return to the board are taken off again.
 */
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingService.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGameTileCounting {
namespace {

// A box does not count itself, only the tiles it still holds and, recursively, those of its nested
// boxes. A box of three tiles with an inner box of two counts as 5.
int CountTiles(const MahjongGame::DominoList& tiles)
{
    int count = 0;
    for (const auto& tile : tiles) {
        const auto& box = tile->BoxTileExtension;
        count += box ? static_cast<int>(box->Dominoes().size()) + CountTiles(box->Boxes()) : 1;
    }
    return count;
}

} // namespace

void MahjongGameTileCountingService::Init()
{
    m_MahjongService.OnAfterClick.Subscribe(this, &MahjongGameTileCountingService::Recount);
    m_MahjongService.OnBoardUpdated.Subscribe(this, &MahjongGameTileCountingService::Recount);
    // From here on the finished board adds nothing to what remains.
    m_MahjongService.OnMapCompleted.Subscribe(this, [this] { ++m_CurrentMapIndex; });
}

void MahjongGameTileCountingService::RegisterLevelService(Levels::ILevelsService& levels)
{
    // A second subscription to the same service would start every count twice.
    if (std::ranges::count(m_LevelServices, &levels) > 0)
        return;
    m_LevelServices.push_back(&levels);
    levels.OnLevelStarted.Subscribe(this, &MahjongGameTileCountingService::StartCounting);
}

int MahjongGameTileCountingService::GetFieldCompletionPercent() const
{
    if (m_TotalTilesCount < 1)
        return 100;
    // With 4 of 12 tiles gone the share is 0.333, which gives 33. The clamp keeps the result in
    // range if the board holds more tiles than were counted.
    const float share = static_cast<float>(m_CollectedTilesCount) / static_cast<float>(m_TotalTilesCount);
    return static_cast<int>(std::clamp(share, 0.f, 1.f) * 100);
}

void MahjongGameTileCountingService::StartCounting(const Levels::LevelServiceLoadMapsResult& level)
{
    m_CollectedTilesCount = 0;
    m_CurrentMapIndex = 0;
    m_TotalTilesCount = 0;
    m_SubLevelsCounts.clear();
    // emplace_back returns the stored count, so one pass fills the list and the total.
    for (const auto& subLevel : level.Levels)
        m_TotalTilesCount += m_SubLevelsCounts.emplace_back(CountTiles(subLevel.Map.Dominoes));
    // The shares still belong to the previous level here; they are ready at
    // OnSubLevelsProportionChanged.
    OnCountingStarted.SafeInvoke();

    m_SubLevelsProportion.clear();
    // The lower bound of 1 avoids dividing by zero when a level has no tiles.
    for (const int count : m_SubLevelsCounts)
        m_SubLevelsProportion.push_back(static_cast<float>(count) / static_cast<float>(std::max(m_TotalTilesCount, 1)));
    OnSubLevelsProportionChanged.SafeInvoke();
}

void MahjongGameTileCountingService::Recount()
{
    int remaining = 0;
    // For boards of 3, 6 and 3 tiles, with the second in play and one tile gone, 5 + 3 = 8 remain
    // and 4 are collected.
    for (std::size_t index = m_CurrentMapIndex; index < m_SubLevelsCounts.size(); ++index)
        remaining += index == m_CurrentMapIndex ? CountTiles(m_MahjongService.Dominoes()) : m_SubLevelsCounts[index];
    m_CollectedTilesCount = m_TotalTilesCount - remaining;
    OnCounterIncreased.SafeInvoke();
}

} // namespace Features::MahjongGameTileCounting
