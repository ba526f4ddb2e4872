/*
 * Stores the level that wins the game and follows level wins until it is reached.
 */
#include "game/features/events/timetask/TimeTaskGameService.h"

namespace Features::TimeTask {

void TimeTaskGameService::StartGame()
{
    Watch();
    m_Model.SetWinLevel(m_Configs.TargetLevels() + m_Progress.GetLevel());
}

void TimeTaskGameService::LoseGame()
{
    m_Levels.OnWinLevelPostLevelUp.Unsubscribe(this);
    m_Watching = false;
}

void TimeTaskGameService::Watch()
{
    if (std::exchange(m_Watching, true))
        return;
    m_Levels.OnWinLevelPostLevelUp.Subscribe(this, &TimeTaskGameService::LevelWon);
}

void TimeTaskGameService::LevelWon()
{
    if (m_Model.WinLevel() != m_Progress.GetLevel())
        return;
    // Unsubscribes before telling listeners, so a game started in reply keeps its own
    // subscription.
    LoseGame();
    OnGameWon.SafeInvoke();
}

} // namespace Features::TimeTask
