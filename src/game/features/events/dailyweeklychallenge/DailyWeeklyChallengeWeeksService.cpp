/*
 * Tracks, for each star level, which days of the week reached it, and pays the matching week
 * reward once all of them have. The day marks live in memory and derive from the stars the days
 * service keeps, so they are rebuilt at start, after a reinitialization and around a week change,
 * while star reports update them in between. What was already paid is asked from the storage
 * instead. When a week ends, unpaid rewards are collected first, and only then does the new week
 * reset the storage.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeWeeksService.h"

#include "engine/device/Preferences.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;

// Subscribes even while the challenge is off, because the handlers check Enabled() themselves.
void DailyWeeklyChallengeWeeksService::Init()
{
    m_Challenge.CollectUncollectedWeekRewards.Subscribe(this, &DailyWeeklyChallengeWeeksService::CollectAtWeekEnd);
    m_Challenge.NewWeekStarted.Subscribe(this, &DailyWeeklyChallengeWeeksService::StartWeek);
    m_Days.CurrentDayStarsUpdated.Subscribe(this, &DailyWeeklyChallengeWeeksService::ReportStars);
    m_Reinitialization.AddParticipant(*this);
    if (m_Challenge.Enabled())
        RebuildCounts();
}

// Days are pushed in order, so a position in SuitableDays is the day index. A day with 2 stars
// gives true, true, false for types 0, 1 and 2. Replacing the entries also clears their changed
// flags.
void DailyWeeklyChallengeWeeksService::RebuildCounts()
{
    m_CollectedDays.assign(EnumValues<DailyWeeklyChallengeWeekRewardType>().size(), {});
    for (int day = 0; day < MaxDays; ++day) {
        const int stars = m_Days.GetCollectedStarsByDayIndex(day);
        for (std::size_t type = 0; type < m_CollectedDays.size(); ++type)
            m_CollectedDays[type].SuitableDays.push_back(stars >= static_cast<int>(type) + 1);
    }
}

// Null for a type out of range, and for every type before the first rebuild. The pointer must not
// be kept across a rebuild, which replaces the entries.
const DailyWeeklyChallengeWeeksService::CollectedDaysData* DailyWeeklyChallengeWeeksService::Data(
    DailyWeeklyChallengeWeekRewardType type) const
{
    const auto index = static_cast<std::size_t>(type);
    return index < m_CollectedDays.size() ? &m_CollectedDays[index] : nullptr;
}

void DailyWeeklyChallengeWeeksService::ReportStars(int dayIndex, int starsAmount)
{
    if (!m_Challenge.Enabled() || starsAmount <= 0)
        return;
    const auto type = static_cast<std::size_t>(starsAmount - 1);
    // Indexing a vector with [] checks nothing, so both indices are bounded here. This also ends
    // the call while no rebuild has filled the list.
    if (type >= m_CollectedDays.size() || dayIndex < 0 || dayIndex >= MaxDays)
        return;
    auto& data = m_CollectedDays[type];
    const bool before = data.SuitableDays[static_cast<std::size_t>(dayIndex)];
    data.SuitableDays[static_cast<std::size_t>(dayIndex)] = true;
    data.SuitableDaysAmountUpdated = !before;
}

DailyWeeklyChallengeRewardsList DailyWeeklyChallengeWeeksService::GetWeeklyRewardsList(
    DailyWeeklyChallengeWeekRewardType type) const
{
    const auto config = m_Configs.WeeklyRewards();
    const auto week = config ? config->WeeklyRewardsData.GetWeekData(m_Challenge.CurrentWeekIndex()) : std::nullopt;
    if (!week || week->RewardsList.empty())
        throw InvalidOperationException("The challenge has no week rewards this week");
    // A type past the configured lists takes the last one: with two lists, type 2 gives index 1.
    // The throw above keeps last from becoming -1.
    const auto last = static_cast<int>(week->RewardsList.size()) - 1;
    return week->RewardsList[static_cast<std::size_t>(std::clamp(static_cast<int>(type), 0, last))];
}

int DailyWeeklyChallengeWeeksService::GetFinishedDaysInWeekReward(DailyWeeklyChallengeWeekRewardType type) const
{
    const auto* data = Data(type);
    return data ? static_cast<int>(std::ranges::count(data->SuitableDays, true)) : 0;
}

bool DailyWeeklyChallengeWeeksService::IsFinishedDaysInWeekRewardChanged(DailyWeeklyChallengeWeekRewardType type) const
{
    const auto* data = Data(type);
    return data && data->SuitableDaysAmountUpdated;
}

void DailyWeeklyChallengeWeeksService::ResetFinishedDaysInWeekRewardChangedFlag(DailyWeeklyChallengeWeekRewardType type)
{
    if (const auto index = static_cast<std::size_t>(type); index < m_CollectedDays.size())
        m_CollectedDays[index].SuitableDaysAmountUpdated = false;
}

bool DailyWeeklyChallengeWeeksService::IsWeekRewardAvailable(DailyWeeklyChallengeWeekRewardType type) const
{
    return GetFinishedDaysInWeekReward(type) == MaxDays;
}

bool DailyWeeklyChallengeWeeksService::GetWeekRewardCollected(DailyWeeklyChallengeWeekRewardType type)
{
    return m_Storage.HasWeekRewardCollected(type);
}

// Does nothing when a day is lacking or the reward was already paid, so repeated calls pay once.
// Throws, with nothing marked, when the week has no rewards.
void DailyWeeklyChallengeWeeksService::CollectWeekReward(DailyWeeklyChallengeWeekRewardType type)
{
    if (GetFinishedDaysInWeekReward(type) != MaxDays || m_Storage.HasWeekRewardCollected(type))
        return;
    // Looked up before anything is marked; marked and paid in one save.
    const auto rewards = GetWeeklyRewardsList(type).Rewards.Clone();
    Preferences::SaveTogether([&] {
        m_Storage.CollectWeekReward(type);
        m_Rewards.Collect(BalanceChangeReasons::WeekRewardCollected, rewards,
            Json::Object({{BalanceChangeExtraParams::StarNumberParam, static_cast<int>(type) + 1}}));
    });
}

// Must run while the ended week is still the current one, since the rewards are looked up by the
// current week index.
void DailyWeeklyChallengeWeeksService::CollectAtWeekEnd()
{
    if (!m_Challenge.Enabled())
        return;
    // The stored stars decide, not counts that a loaded state may have left behind.
    RebuildCounts();
    for (const auto type : EnumValues<DailyWeeklyChallengeWeekRewardType>()) {
        // Caught per type, so a reward that can't be paid doesn't hold back the others.
        try {
            CollectWeekReward(type);
        } catch (const Exception& error) {
            LoggerCreator::ForChannel("DailyWeeklyChallenge")
                .Error("Can't pay the week reward {0}: {1}", static_cast<int>(type), error);
        }
    }
}

void DailyWeeklyChallengeWeeksService::StartWeek()
{
    if (!m_Challenge.Enabled())
        return;
    m_Storage.ResetData();
    RebuildCounts();
}

// The state may have been replaced, so the marks are derived again from the days' stars.
Task<> DailyWeeklyChallengeWeeksService::Reinitialize(ReinitializationProgress)
{
    if (m_Challenge.Enabled())
        RebuildCounts();
    return {};
}

} // namespace Features::DailyWeeklyChallenge
