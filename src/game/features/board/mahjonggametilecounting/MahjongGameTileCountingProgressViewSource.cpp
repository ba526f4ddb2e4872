/*
 * Turns the counter's events into a cached percentage and passes each refresh on to the progress
 * bar.
 */
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingProgressViewSource.h"

namespace Features::MahjongGameTileCounting {

MahjongGameTileCountingProgressViewSourceField::MahjongGameTileCountingProgressViewSourceField(
    IMahjongGameTileCountingService& countingService)
    : m_CountingService(countingService)
{
    countingService.OnCountingStarted.Subscribe(this, [this] { Update(); });
    countingService.OnCounterIncreased.Subscribe(this, [this] { Update(); });
    // Catches up with a level that started before this object existed.
    Update();
}

void MahjongGameTileCountingProgressViewSourceField::Update()
{
    // An empty count reports 100 percent, which would show a full bar before any level; the old
    // value stays instead.
    if (m_CountingService.TotalTilesCount() == 0)
        return;
    m_Value = m_CountingService.GetFieldCompletionPercent();
    ValueChanged.Invoke();
}

} // namespace Features::MahjongGameTileCounting
