/*
 * Runs the life of the event: ready, search, match, cooldown and ready again. The events manager
 * asks TryToMakeAvailable and then StartEvent, which resumes whatever the model had stored;
 * StartSearch and StartGame move a match forward. A match ends through MatchWon or MatchLost,
 * called from the game service's events or from the match clock, and both then check the daily
 * limits. Steps that change the state, the clocks and the game together are wrapped in
 * SaveTogether, and the manager is told after that block.
 */
#include "game/features/events/tugmatch/TugMatchService.h"

#include "engine/device/Preferences.h"

namespace Features::TugMatch {

void TugMatchService::Init()
{
    // Both providers need the model before LoadSavedMatch, which may change the state at once.
    m_Data.Init(m_Model);
    m_Timers.Init(m_Model);
    m_Manager.RegisterParticipant(*this);
    m_Reinitialization.AddParticipant(*this);
    LoadSavedMatch();
    m_Timers.OnCycleEnded.Subscribe(this, &TugMatchService::UpdateCycleData);
    m_Timers.OnGameEnded.Subscribe(this, &TugMatchService::GameTimeEnded);
    m_Timers.OnCooldownEnded.Subscribe(this, &TugMatchService::CooldownEnded);
    m_Game.OnGameWon.Subscribe(this, &TugMatchService::MatchWon);
    m_Game.OnGameLose.Subscribe(this, [this] { MatchLost(true); });
    m_Levels.OnLevelStarted.Subscribe(this, [this](const auto&) { m_InLevel = true; });
    m_Levels.OnWinLevel.Subscribe(this, [this](const auto&) { m_InLevel = false; });
    m_Levels.OnLevelInterrupted.Subscribe(this, &TugMatchService::LevelInterrupted);
}

void TugMatchService::LoadSavedMatch()
{
    if (!m_Game.TryLoadGame())
        GoToReady();
}

void TugMatchService::GoToReady()
{
    m_Data.GoToState(TugMatchEventState::ReadyToLaunch);
    m_Data.DeleteLoser();
}

void TugMatchService::UpdateCycleData()
{
    if (m_Timers.IsNewCycle())
        m_Data.ResetFailWinCount();
}

bool TugMatchService::TryToMakeAvailable()
{
    if (!m_Configs.IsValid())
        return false;
    // The counts are cleared for a new cycle before the limit check below, otherwise yesterday's
    // full count would keep the event closed today.
    UpdateCycleData();
    m_Timers.LaunchCycle();
    // False also when the event is available already: true reports the change from closed to open.
    if (m_IsAvailable || !m_Configs.IsAnyAvailabilityConditionsMet() || m_Data.IsFailOrWinLimitReached())
        return false;
    m_IsAvailable = true;
    return true;
}

void TugMatchService::StartEvent()
{
    if (m_Data.InGame()) {
        if (m_Timers.IsInGame()) {
            m_Timers.ContinueGame();
            m_Game.ContinueGame();
        } else {
            // The end passed while nothing was running the clock, so the loss is settled now.
            GameTimeEnded();
        }
    } else if (m_Data.OnCooldown()) {
        if (m_Timers.IsOnCooldown())
            m_Timers.ContinueCooldown();
        else
            CooldownEnded();
    } else {
        // A search that a restart cut short starts over.
        GoToReady();
    }
}

void TugMatchService::StartSearch()
{
    if (!m_Data.ReadyToLaunch())
        return;
    // Refreshed before the match is created, so that the clock and the game start from the same
    // settings.
    m_Configs.UpdateConfigs();
    Preferences::SaveTogether([this] {
        m_Data.GoToState(TugMatchEventState::Search);
        m_Timers.LaunchNewGame();
        m_Game.CreateGame();
    });
}

void TugMatchService::StartGame()
{
    if (!m_Data.InSearch())
        return;
    Preferences::SaveTogether([this] {
        m_Data.GoToState(TugMatchEventState::InGame);
        m_Game.LaunchGame();
    });
    m_Manager.StartGame(EventId());
}

// During a level the end of the match is held back; LevelInterrupted calls this again when the
// player leaves the level with the match time over.
void TugMatchService::GameTimeEnded()
{
    // A match ends once: one that is decided already is not lost again.
    if (m_InLevel || !(m_Data.InGame() || m_Data.InSearch()))
        return;
    Preferences::SaveTogether([this] {
        m_Game.CloseGame();
        MatchLost(false);
    });
}

void TugMatchService::DeclineEvent()
{
    m_Manager.DeclineEvent(EventId());
}

void TugMatchService::LevelInterrupted()
{
    if (!m_IsAvailable)
        return;
    m_InLevel = false;
    if (m_Data.InGame() && !m_Timers.IsInGame())
        GameTimeEnded();
}

void TugMatchService::MatchLost(bool loseNow)
{
    if (!(m_Data.InGame() || m_Data.InSearch()))
        return;
    // Taken before the state and the clock change below, as the answer is about the match that is
    // just ending.
    const bool current = m_Timers.IsGameStartedInCurrentCycle();
    Preferences::SaveTogether([&] {
        m_Data.GameLose(current);
        m_Timers.StopGameTimer();
        if (loseNow)
            m_Timers.LaunchGameFailCooldownStartsNow();
        else
            m_Timers.LaunchGameFailCooldownByGameEndTime();
    });
    m_Manager.EndGame(EventId());
    DeactivateOnLimit();
}

void TugMatchService::MatchWon()
{
    if (!m_Data.InGame())
        return;
    const bool current = m_Timers.IsGameStartedInCurrentCycle();
    Preferences::SaveTogether([&] {
        m_Data.GameWon(current);
        m_Timers.StopGameTimer();
        m_Timers.LaunchGameWinCooldown();
    });
    m_Manager.EndGame(EventId());
    DeactivateOnLimit();
}

void TugMatchService::DeactivateOnLimit()
{
    if (!m_Data.IsFailOrWinLimitReached())
        return;
    m_IsAvailable = false;
    m_Manager.MakeEventUnavailable(EventId());
}

void TugMatchService::CooldownEnded()
{
    m_Timers.StopCooldownTimer();
    GoToReady();
}

Task<> TugMatchService::Reinitialize(ReinitializationProgress)
{
    m_IsAvailable = false;
    // The clocks stop before the load, so an end belonging to the old match cannot fire on the
    // newly loaded state. Nothing restarts them here; that waits for TryToMakeAvailable and
    // StartEvent.
    m_Timers.StopGameTimer();
    m_Timers.StopCooldownTimer();
    m_Timers.StopCycle();
    LoadSavedMatch();
    return {};
}

} // namespace Features::TugMatch
