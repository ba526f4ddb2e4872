/*
 * Implements the lookups and list changes of the league's data: joining the ranked zones, reading
 * durations and bot numbers from assets, and adding or dropping saved records. The searches answer
 * a miss with -1 or 0 instead of throwing. The storage methods change memory alone, so a caller
 * follows them with `SaveData`.
 */
#include "game/features/events/leagues/LeaguesModels.h"

#include "engine/core/Random.h"

namespace Features::Leagues {

std::vector<LeaguesParticipantReadonlyData> LeaguesParticipantsByScoreZone::All() const
{
    auto all = SortedPromotionParticipants;
    all.insert(all.end(), SortedDefaultParticipants.begin(), SortedDefaultParticipants.end());
    all.insert(all.end(), SortedDemotionParticipants.begin(), SortedDemotionParticipants.end());
    return all;
}

int LeaguesParticipantsByScoreZone::PlayerPosition() const
{
    const auto all = All();
    const auto found = std::ranges::find_if(all, [](const auto& participant) { return participant.IsPlayer(); });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

int LeaguesDurationAsset::GetLeagueDuration(int startDay, int leagueIndex) const
{
    const auto item =
        std::ranges::find_if(m_LeaguesDurationItems, [&](const auto& entry) { return entry.StartDay == startDay; });
    // With the durations {5, 7}, index 1 gives 7 and index 2 gives -1.
    if (item == m_LeaguesDurationItems.end() || leagueIndex < 0
        || item->DaysDuration.size() <= static_cast<std::size_t>(leagueIndex))
        return -1;
    return item->DaysDuration[static_cast<std::size_t>(leagueIndex)];
}

int LeaguesBotsActivityAsset::GetBotsOnline(
    const std::string& currentDay, std::int64_t currentSecondsFromDayStart) const
{
    // `Day` may name several weekdays, so the current one is searched for inside it; the first
    // entry that holds it wins.
    const auto week = std::ranges::find_if(
        m_Activities, [&](const auto& entry) { return entry.Day.find(currentDay) != std::string::npos; });
    if (week == m_Activities.end())
        return 0;
    const BotsActivityPerDay* slot = nullptr;
    // The last slot already begun wins, which needs ascending starts: with slots at 0, 3600 and
    // 7200, second 5000 takes the one at 3600.
    for (const auto& activity : week->Activities)
        if (activity.TimeSinceInSeconds <= currentSecondsFromDayStart)
            slot = &activity;
    if (!slot)
        return 0;
    const int low = std::min(slot->UsersOnlineMin, slot->UsersOnlineMax);
    const int high = std::max(slot->UsersOnlineMin, slot->UsersOnlineMax);
    // The draw includes `high`, hence the + 1; at the largest int that sum would overflow, so
    // `high` is returned without a draw.
    return high >= std::numeric_limits<int>::max() ? high : Random::Shared().Next(low, high + 1);
}

void LeaguesServiceStorage::AddNewParticipant(std::string name, LeaguesParticipantType type, std::string botType)
{
    m_ParticipantData.push_back(std::make_shared<LeaguesParticipantData>(
        LeaguesParticipantData{.ParticipantType = type, .Name = std::move(name), .BotType = std::move(botType)}));
}

bool LeaguesGardensServiceStorage::ClearOldData(std::int64_t number)
{
    const auto key = std::to_string(number);
    OrderedMap<std::string, SavedState> kept;
    for (const auto& [stored, state] : m_States)
        if (stored == key)
            kept.insert_or_assign(stored, state);
    const bool removed = kept.size() != m_States.size();
    m_States = std::move(kept);
    return removed;
}

bool LeaguesGardensServiceStorage::EnsureProgressExists(std::int64_t number)
{
    const auto key = std::to_string(number);
    if (m_States.contains(key))
        return false;
    // Indexing creates the state with score 0 and both indices at -1, so the garden starts with
    // nothing applied or collected.
    m_States[key];
    return true;
}

} // namespace Features::Leagues
