/*
 * Creates the player and bots of a match, saves them, and gives the bots a name, avatar and theme.
 * The factory keeps the live list and its saved counterpart in step, while the opponents service
 * stores the looks under the participants' ids. A bot's attached model holds only that id and
 * looks the record up when asked. After a restart the list must be loaded before the looks, since
 * loading hands out participants without models.
 */
#include "game/features/events/tugmatch/TugMatchParticipants.h"

#include "engine/core/Random.h"
#include "engine/device/Digests.h"

#include <deque>

namespace Features::TugMatch {

namespace {

/// In [min, max); min when the range is empty.
int Draw(int min, int max)
{
    // An upper end below the lower one is raised to it, so Draw(5, 3) asks for a number in [5, 5).
    return Random::Shared().Next(min, std::max(min, max));
}

} // namespace

std::shared_ptr<TugMatchGameParticipant> FindFirst(
    const TugMatchParticipants& participants, TugMatchParticipantType type)
{
    // The projection reads through the pointers, so the list must hold no null ones.
    const auto found = std::ranges::find(participants, type, &TugMatchGameParticipant::ParticipantType);
    return found == participants.end() ? nullptr : *found;
}

void TugMatchParticipantsFactory::LoadParticipants()
{
    m_Participants.clear();
    for (const TugMatchGameParticipantModel& saved : m_Model.ParticipantsModels)
        m_Participants.push_back(std::make_shared<TugMatchGameParticipant>(saved.Guid, saved.ParticipantType));
}

void TugMatchParticipantsFactory::CreateNewParticipants(int opponentCount)
{
    m_Participants.clear();
    m_Model.ParticipantsModels.clear();
    const auto add = [this](TugMatchParticipantType type) {
        auto participant = std::make_shared<TugMatchGameParticipant>(NewGuid(), type);
        m_Model.ParticipantsModels.push_back({.Guid = participant->Id(), .ParticipantType = type});
        m_Participants.push_back(std::move(participant));
    };
    // The player is added first, so 7 opponents give a list of 8 with the player at index 0.
    add(TugMatchParticipantType::Player);
    for (int i = 0; i < opponentCount; ++i)
        add(TugMatchParticipantType::Bot);
    m_Model.Save();
}

TugMatchOpponentData TugMatchOpponentModel::Data() const
{
    // Searched on every call, so records may move or be replaced; a bot without a record gets
    // default looks.
    const auto& all = m_Model->OpponentsData;
    const auto found = std::ranges::find(all, m_Guid, &TugMatchOpponentData::Guid);
    return found == all.end() ? TugMatchOpponentData() : *found;
}

bool TugMatchOpponentsGameSubService::TryLoadParticipants(const TugMatchParticipants& participants)
{
    for (const auto& participant : participants) {
        if (participant->IsPlayer())
            continue;
        const bool saved = std::ranges::find(m_Model.OpponentsData, participant->Id(), &TugMatchOpponentData::Guid)
            != m_Model.OpponentsData.end();
        // A model already attached means the list was not freshly loaded. Bots handled before the
        // failure keep their models.
        if (!saved || participant->TryGetModel<TugMatchOpponentModel>())
            return false;
        participant->AddModel(std::make_shared<TugMatchOpponentModel>(m_Model, participant->Id()));
    }
    return true;
}

void TugMatchOpponentsGameSubService::CreateParticipants(const TugMatchParticipants& participants)
{
    m_Model.OpponentsData.clear();
    // Asks for a name for each participant, the player included, which is one more than the bots
    // use.
    const auto generated = m_Names.GetNames(static_cast<int>(participants.size()));
    std::deque<std::string> names(generated.begin(), generated.end());
    for (const auto& participant : participants) {
        if (!participant->IsBot() || participant->TryGetModel<TugMatchOpponentModel>())
            continue;
        // The number is drawn whether or not it is needed, so that the draws that follow stay the same.
        const int number = Random::Shared().Next(0, 100);
        std::string name;
        // When the generator returns too few names, the remaining bots get one such as User42; two
        // of them may draw the same number.
        if (names.empty()) {
            name = Format("User{0}", number);
        } else {
            name = std::move(names.front());
            names.pop_front();
        }
        const int avatar = Draw(m_Looks.MinAvatarId(), m_Looks.MaxAvatarId());
        const int theme = Draw(m_Looks.MinThemeId(), m_Looks.MaxThemeId());
        m_Model.OpponentsData.push_back(
            {.Guid = participant->Id(), .AvatarId = avatar, .ThemeId = theme, .Name = std::move(name)});
        // The model keeps the id and not the record's address, as the vector may move its records
        // while it grows.
        participant->AddModel(std::make_shared<TugMatchOpponentModel>(m_Model, participant->Id()));
    }
    m_Model.Save();
}

} // namespace Features::TugMatch
