/*
 * Plays the opponent by the clock: its wins are worked out from the time passed since its last one
 * whenever an update is asked for. RunNew starts the clock and picks the bot paired with the
 * player, and CatchUp turns the time passed into wins, one at a time.
 */
#include "game/features/events/tugmatch/TugMatchBot.h"

#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "game/features/events/tugmatch/TugMatchConstants.h"

namespace Features::TugMatch {

void TugMatchBotGameSubService::RunNew(const TugMatchParticipants& participants)
{
    m_Model.LastStartTime = Time::UtcNow();
    m_Model.Save();
    SelectOpponent(participants);
}

void TugMatchBotGameSubService::SelectOpponent(const TugMatchParticipants& participants)
{
    // Two passes are needed because the bot may stand before the player in the list. If no bot
    // shares the player's pair, m_Opponent stays as it was.
    int pair = -1;
    for (const auto& participant : participants) {
        if (!participant->IsPlayer())
            continue;
        if (const auto model = participant->TryGetModel<TugMatchParticipantTableModel>()) {
            pair = model->PairId();
            break;
        }
    }
    for (const auto& participant : participants) {
        const auto model = participant->TryGetModel<TugMatchParticipantTableModel>();
        if (participant->IsBot() && model && model->PairId() == pair) {
            m_Opponent = model;
            return;
        }
    }
}

int TugMatchBotGameSubService::NextWinDuration() const
{
    const int stage = m_Opponent->CurrentStage();
    const int scatter = std::max(0, m_Configs.GetStageScatter(stage));
    const int target = m_Configs.GetStageWinCount(stage);
    // With a target of 5, 3 wins leave 2 and take the usual time, while 4 wins leave 1 and take
    // the last level's.
    const int base = target - m_Opponent->WinCount() < 2 ? m_Configs.GetStageTimeForLastLvl(stage)
                                                         : m_Configs.GetStageTimeForLvl(stage);
    // With a base of 60, draws of 10 and 5 give 50 and 65, so the call becomes Next(50, 66).
    const int lo = std::max(base - Random::Shared().Next(0, scatter), 0);
    const int hi = std::max(base + Random::Shared().Next(0, scatter), 0);
    return Random::Shared().Next(lo, std::max(lo, hi) + 1);
}

void TugMatchBotGameSubService::UpdateLevelsCountPassed()
{
    if (!m_Opponent)
        return;
    // The bot's wins and its clock reach the disk together.
    Preferences::SaveTogether([this] { CatchUp(); });
}

void TugMatchBotGameSubService::CatchUp()
{
    // The cap bounds the wins of one update; time not yet used stays on the clock for the next.
    for (int step = 0; step < TugMatchGameConstants::MaxBotLvlPassIterationCount; ++step) {
        const int duration = NextWinDuration();
        if (Time::UtcNow() - m_Model.LastStartTime < TimeSpan::FromSeconds(duration))
            return;
        m_Opponent->AddWinCount(1);
        m_Opponent->SaveUserModel();
        // The clock moves by the duration, not to now, so the rest counts on: 150 s with durations
        // of 60 and 70 give two wins and leave 20 s.
        m_Model.LastStartTime = m_Model.LastStartTime + TimeSpan::FromSeconds(duration);
        m_Model.Save();
    }
}

} // namespace Features::TugMatch
