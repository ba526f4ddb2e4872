/*
 * Runs one match by passing work between the participants, their looks, the bracket table and the
 * bot, and pays the stage rewards. Init links the parts: a stage starting in the table starts the
 * bot's clock, a won stage is paid, and the table's final result is passed on. A match is either
 * created or loaded first, and the other parts then work on the same participant list.
 */
#include "game/features/events/tugmatch/TugMatchGameService.h"

#include "engine/core/Amounts.h"
#include "game/features/events/tugmatch/TugMatchConstants.h"

namespace Features::TugMatch {

std::vector<Reward> TugMatchRewardsProvider::GetAllRewards() const
{
    std::vector<Reward> all;
    for (int stage = 0; stage < m_Configs.StageCount(); ++stage) {
        for (const Reward& reward : m_Configs.GetStageRewards(stage)) {
            // A linear search keeps the first-seen order. Stages paying 100 of one type and then
            // 50 of it give a single entry of 150.
            const auto same = std::ranges::find(all, reward.Type, &Reward::Type);
            if (same == all.end())
                all.push_back(reward);
            else
                same->Amount = Engine::Amounts::Add(same->Amount, reward.Amount);
        }
    }
    return all;
}

void TugMatchRewardsProvider::CollectRewards(int stage)
{
    RewardsList rewards;
    for (const Reward& reward : m_Configs.GetStageRewards(stage))
        rewards.Add(reward);
    m_Rewards.Collect(TugMatchConstants::RewardReason, rewards);
}

void TugMatchGameService::Init()
{
    m_Table.OnStageCompleted.Subscribe(this, [this](bool isWin) {
        // The stage is read while the event runs, so the table must still report the completed
        // stage when it fires it.
        if (isWin)
            m_Rewards.CollectRewards(m_Table.Stage());
    });
    m_Table.OnStageStarted.Subscribe(this, [this] { m_Bot.RunNew(m_Participants.Participants()); });
    m_Table.OnGameWon.Subscribe(this, [this] { OnGameWon.SafeInvoke(); });
    m_Table.OnGameLose.Subscribe(this, [this] { OnGameLose.SafeInvoke(); });
}

bool TugMatchGameService::TryLoadGame()
{
    m_Participants.LoadParticipants();
    const auto& participants = m_Participants.Participants();
    // Both loads run before their results are joined, so the table is loaded even when the
    // opponents fail.
    const bool opponents = m_Opponents.TryLoadParticipants(participants);
    const bool table = m_Table.TryLoadParticipants(participants);
    return opponents && table;
}

void TugMatchGameService::ContinueGame()
{
    // The bot needs its opponent from the rebuilt list, so this belongs after a successful
    // TryLoadGame.
    m_Bot.ContinueGame(m_Participants.Participants());
    m_Table.StartObserveThePlayer();
}

void TugMatchGameService::CreateGame()
{
    // The participants come first, because the looks and the table are built on their new ids.
    m_Participants.CreateNewParticipants(TugMatchConstants::OpponentsCount);
    const auto& participants = m_Participants.Participants();
    m_Opponents.CreateParticipants(participants);
    m_Table.CreateNewGame(participants);
}

} // namespace Features::TugMatch
