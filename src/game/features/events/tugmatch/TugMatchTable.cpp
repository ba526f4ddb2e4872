/*
 * Plays the knockout table: participants are paired, win levels against each other, and the winner
 * of a pair goes on to the next stage. Pairing gives out the pairs, LevelWon adds the player's
 * points, and ProcessStage compares both sides with the stage's target and moves the match on or
 * ends it. The saved table in m_Model is the source of truth; the participants' models are views
 * that find their entry by id. After a restart TryLoadParticipants rebuilds those views and the
 * references to the player and the opponent.
 */
#include "game/features/events/tugmatch/TugMatchTable.h"

#include "engine/core/Random.h"
#include "engine/device/Preferences.h"

namespace Features::TugMatch {

// Searches at each call, because entries move when the table grows or is pruned and a kept
// reference would dangle. With no entry it hands out a scratch one that is out of the match and
// unpaired; writes to that one do not reach the table.
TugMatchParticipantTableData& TugMatchParticipantTableModel::Entry() const
{
    auto& all = m_Model->ParticipantsTableData;
    const auto found = std::ranges::find(all, m_Guid, &TugMatchParticipantTableData::Guid);
    if (found != all.end())
        return *found;
    m_Missing = {.Guid = m_Guid, .IsAlive = false, .PairId = -1};
    return m_Missing;
}

void TugMatchTableGameSubService::SetReferences(
    const TugMatchGameParticipant& participant, const std::shared_ptr<TugMatchParticipantTableModel>& model)
{
    // The opponent is recognised by the player's pair id, so the player's model must be set and
    // paired first. Pairing therefore relies on the player standing ahead of the opponent in the
    // list.
    if (participant.IsPlayer())
        m_Player = model;
    else if (participant.IsBot() && m_Player && model->PairId() == m_Player->PairId())
        m_Opponent = model;
}

void TugMatchTableGameSubService::Pairing(const TugMatchParticipants& participants)
{
    // Living participants fill the pairs in list order, and those who are out take no seat. With
    // A, C and D alive and B out, A and C get pair 0, B gets -1 and D starts pair 1.
    int pair = 0;
    int seat = 0;
    for (std::size_t index = 0; index < participants.size(); ++index) {
        const auto& participant = participants[index];
        auto model = participant->TryGetModel<TugMatchParticipantTableModel>();
        bool seated = true;
        if (model) {
            if (!model->IsAlive()) {
                model->UpdatePairId(-1);
                seated = false;
            } else {
                // Points count for one stage, so a survivor starts the next from zero.
                model->SetWinCount(0);
                model->UpdateCurrentStage(m_Model.Stage);
                model->UpdatePairId(pair);
            }
        } else {
            m_Model.ParticipantsTableData.push_back({.Guid = participant->Id(),
                .TableIndex = static_cast<int>(index),
                .IsAlive = true,
                .CurrentStage = m_Model.Stage,
                .PairId = pair,
                .WinCount = 0});
            model = std::make_shared<TugMatchParticipantTableModel>(m_Model, participant->Id());
            participant->AddModel(model);
        }
        if (seated && ++seat == 2) {
            seat = 0;
            ++pair;
        }
        SetReferences(*participant, model);
    }
}

void TugMatchTableGameSubService::CreateNewGame(const TugMatchParticipants& participants)
{
    m_Model.Stage = 0;
    m_Model.ParticipantsTableData.clear();
    m_Player.reset();
    m_Opponent.reset();
    // The table was just cleared, so an old model would find no entry, read as out and get no
    // seat. Without models, Pairing creates fresh entries.
    for (const auto& participant : participants)
        participant->RemoveModel<TugMatchParticipantTableModel>();
    Pairing(participants);
    m_Model.Save();
}

void TugMatchTableGameSubService::LaunchNewGame()
{
    StartObserveThePlayer();
    OnStageStarted.SafeInvoke();
}

void TugMatchTableGameSubService::StartObserveThePlayer()
{
    // The exchange makes repeated calls harmless; a second subscription would count a won level
    // twice.
    if (std::exchange(m_Observing, true))
        return;
    m_Levels.OnWinLevel.Subscribe(this, [this](const auto&) { LevelWon(); });
}

void TugMatchTableGameSubService::StopObserveThePlayer()
{
    if (!std::exchange(m_Observing, false))
        return;
    m_Levels.OnWinLevel.Unsubscribe(this);
}

void TugMatchTableGameSubService::LevelWon()
{
    if (!m_Player)
        return;
    // Adds the point and saves it; whether the stage is decided is left to ProcessStage.
    m_Player->AddWinCount(1);
    m_Model.Save();
}

void TugMatchTableGameSubService::ProcessStage(const TugMatchParticipants& participants)
{
    // A player who is out has had the match decided already: it ends once.
    if (!m_Internet.HasAccessToInternet() || !m_Player || !m_Player->IsAlive())
        return;
    const int target = WinCount();
    // The player is checked first, so when both sides have reached the target the player takes the
    // stage.
    if (m_Player->WinCount() >= target) {
        // The stage's reward and the step to the next stage reach the disk together.
        Preferences::SaveTogether([&] {
            // Raised before the index goes up, so listeners still find the finished stage in the
            // model.
            OnStageCompleted.SafeInvoke(true);
            ++m_Model.Stage;
            if (m_Opponent)
                m_Opponent->UpdateIsAlive(false);
            // The index counts from 0: with three stages, winning stage 2 makes it 3, and 3 < 3
            // fails, so the match is won.
            if (m_Model.Stage < m_Configs.StageCount()) {
                // Must precede Pairing: it groups the bots by their old pair ids, and those it
                // knocks out must not be seated again.
                DecideOtherPairs(participants);
                Pairing(participants);
                m_Model.Save();
                OnStageStarted.SafeInvoke();
            } else {
                StopObserveThePlayer();
                m_Model.Save();
                OnGameWon.SafeInvoke();
            }
        });
    } else if (m_Opponent && m_Opponent->WinCount() >= target) {
        Preferences::SaveTogether([&] {
            m_Player->UpdateIsAlive(false);
            m_Model.Save();
            CloseTable();
            OnGameLose.SafeInvoke();
        });
    }
}

void TugMatchTableGameSubService::DecideOtherPairs(const TugMatchParticipants& participants)
{
    std::vector<std::pair<int, std::vector<std::shared_ptr<TugMatchParticipantTableModel>>>> pairs;
    for (const auto& participant : participants) {
        if (!participant->IsBot())
            continue;
        const auto model = participant->TryGetModel<TugMatchParticipantTableModel>();
        // The player's own opponent was settled by the points, so its pair takes no part in the
        // draw.
        if (!model || !model->IsAlive() || model == m_Opponent)
            continue;
        auto pair = std::ranges::find(pairs, model->PairId(), &decltype(pairs)::value_type::first);
        if (pair == pairs.end())
            pairs.emplace_back(model->PairId(), std::vector{model});
        else
            pair->second.push_back(model);
    }
    for (auto& [id, members] : pairs) {
        // The bots' other pairs are decided by chance, not by points. A draw of 1 puts slot 0 out
        // and moves slot 1 to the new stage.
        const int winner = Random::Shared().Next(0, 2);
        for (std::size_t slot = 0; slot < members.size(); ++slot) {
            if (static_cast<int>(slot) == winner)
                members[slot]->UpdateCurrentStage(m_Model.Stage);
            else
                members[slot]->UpdateIsAlive(false);
        }
    }
}

void TugMatchTableGameSubService::AdjustPlayerAndBotPoints()
{
    if (!m_Player || !m_Opponent)
        return;
    // Trims the points so that both sides cannot stand at the target. With a target of 5, a player
    // at 7 and a bot at 6 become 5 and 4; a player at 3 leaves the bot at 5.
    const int target = WinCount();
    if (m_Player->WinCount() > target)
        m_Player->SetWinCount(target);
    if (m_Opponent->WinCount() >= target)
        m_Opponent->SetWinCount(m_Player->WinCount() < target ? target : target - 1);
}

void TugMatchTableGameSubService::CloseTable()
{
    StopObserveThePlayer();
    // Reports the stage as not won; announcing the lost match is left to the caller.
    OnStageCompleted.SafeInvoke(false);
}

bool TugMatchTableGameSubService::LoadParticipant(TugMatchGameParticipant& participant)
{
    const auto& all = m_Model.ParticipantsTableData;
    // Fails for a participant without a saved entry, and for one that already has a model, so an
    // id is not loaded twice.
    if (std::ranges::find(all, participant.Id(), &TugMatchParticipantTableData::Guid) == all.end()
        || participant.TryGetModel<TugMatchParticipantTableModel>())
        return false;
    auto model = std::make_shared<TugMatchParticipantTableModel>(m_Model, participant.Id());
    participant.AddModel(model);
    SetReferences(participant, model);
    return true;
}

bool TugMatchTableGameSubService::TryLoadParticipants(const TugMatchParticipants& participants)
{
    m_Player.reset();
    m_Opponent.reset();
    // Saved entries whose participant no longer exists are dropped first, and the table is saved
    // again if that removed something.
    const auto unknown = [&](const TugMatchParticipantTableData& entry) {
        return std::ranges::find(participants, entry.Guid, &TugMatchGameParticipant::Id) == participants.end();
    };
    if (std::erase_if(m_Model.ParticipantsTableData, unknown) > 0)
        m_Model.Save();
    // Loaded ahead of the bots, whatever the list order, because SetReferences finds the opponent
    // through the player's pair id.
    const auto player = FindFirst(participants, TugMatchParticipantType::Player);
    if (!player || !LoadParticipant(*player))
        return false;
    for (const auto& participant : participants) {
        // One failure rejects the whole table, though participants loaded before it keep their
        // models.
        if (participant != player && !LoadParticipant(*participant))
            return false;
    }
    return true;
}

} // namespace Features::TugMatch
