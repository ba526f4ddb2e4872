/*
 * Keeps the progress of the challenge's days, namely attempts, stars, paid star rewards and
 * revives, in a storage addressed by day index. Calls for the current level take the day from the
 * challenge's selected index each time, so the selection must be right beforehand. Stars enter
 * through SetCurrentDayCollectedStars, are checked by IsDayRewardAvailable and paid by
 * CollectDayReward, either on request or in the sweep started by the challenge's signal. A new
 * week resets the storage, so unpaid rewards have to be swept up before that.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeDaysService.h"

#include "engine/device/Preferences.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;

namespace {

// Stops at the largest int, because signed overflow is undefined in C++: 2 gives 3, while
// 2147483647 stays as it is.
int Successor(int number)
{
    return number == std::numeric_limits<int>::max() ? number : number + 1;
}

} // namespace

void DailyWeeklyChallengeDaysService::Init()
{
    m_Challenge.CollectUncollectedDaysRewards.Subscribe(this, &DailyWeeklyChallengeDaysService::CollectUncollected);
    m_Challenge.NewWeekStarted.Subscribe(this, &DailyWeeklyChallengeDaysService::ResetWeek);
}

void DailyWeeklyChallengeDaysService::IncreaseAttemptsForCurrentLevel()
{
    const int day = m_Challenge.SelectedDayIndex();
    m_Storage.SetAttempts(day, Successor(m_Storage.GetAttempts(day)));
}

std::optional<DailyWeeklyChallengeContinueData> DailyWeeklyChallengeDaysService::ChallengeContinueData() const
{
    const auto config = m_Configs.Continue();
    return config ? config->ContinueData.GetWeekData(m_Challenge.CurrentWeekIndex()) : std::nullopt;
}

int DailyWeeklyChallengeDaysService::ChallengeContinueDataProgressWarning() const
{
    const auto config = m_Configs.Continue();
    return config ? config->FieldCompletionWarningPercent : 0;
}

void DailyWeeklyChallengeDaysService::SetCurrentDayCollectedStars(int starsAmount)
{
    const int day = m_Challenge.SelectedDayIndex();
    // Compared before the new amount is stored, or the rise could not be seen. With 1 star stored,
    // 3 sets the day's mark, while 1 or 0 leaves the mark as it was.
    if (m_Storage.GetCollectedStars(day) < starsAmount)
        m_RaisedStars[day] = true;
    m_Storage.SetCollectedStars(day, starsAmount);
    CurrentDayStarsUpdated.SafeInvoke(day, starsAmount);
}

bool DailyWeeklyChallengeDaysService::GetHasCollectedStarChanges(int dayIndex) const
{
    const auto found = m_RaisedStars.find(dayIndex);
    return found != m_RaisedStars.end() && found->second;
}

void DailyWeeklyChallengeDaysService::ResetHasCollectedStarChanges(int dayIndex)
{
    // A day without an entry already reads as false, so none is added for it.
    if (const auto found = m_RaisedStars.find(dayIndex); found != m_RaisedStars.end())
        found->second = false;
}

DailyWeeklyChallengeRewardsList DailyWeeklyChallengeDaysService::GetDayRewardsList(int dayIndex, int starIndex) const
{
    const auto config = m_Configs.Rewards();
    const auto week = config ? config->RewardsData.GetWeekData(m_Challenge.CurrentWeekIndex()) : std::nullopt;
    if (!week || week->empty())
        throw InvalidOperationException("The challenge has no star rewards this week");
    // Levels count from 1 and day indexes from 0, so day index 2 looks for level 3. A day without
    // its own entry takes the last entry's lists, which exist because an empty week was turned
    // away above.
    const auto found = std::ranges::find(*week, dayIndex + 1, &DailyWeeklyChallengeRewardsData::Level);
    const auto& lists = found != week->end() ? found->RewardsList : week->back().RewardsList;
    if (lists.empty())
        throw InvalidOperationException(Format("The challenge's level {0} has no star rewards", dayIndex + 1));
    // With three lists, star index 5 gives list 2 and -1 gives list 0. The list must not be empty
    // here, as the clamp's upper bound would then be -1.
    return lists[static_cast<std::size_t>(std::clamp(starIndex, 0, static_cast<int>(lists.size()) - 1))];
}

bool DailyWeeklyChallengeDaysService::IsDayRewardAvailable(int dayIndex, int starIndex)
{
    // Star indexes count from 0: two collected stars open indexes 0 and 1, but not 2.
    return starIndex < m_Storage.GetCollectedStars(dayIndex) && !m_Storage.HasDayRewardCollected(dayIndex, starIndex);
}

void DailyWeeklyChallengeDaysService::CollectDayReward(int dayIndex, int starNumber)
{
    if (!IsDayRewardAvailable(dayIndex, starNumber))
        return;
    // Looked up first, so that a configuration without the reward leaves it to be paid later; marked and paid
    // together, so that no kill can come between them.
    const auto rewards = GetDayRewardsList(dayIndex, starNumber).Rewards.Clone();
    Preferences::SaveTogether([&] {
        m_Storage.CollectDayReward(dayIndex, starNumber);
        m_Rewards.Collect(BalanceChangeReasons::LevelStarCollected, rewards,
            Json::Object({{BalanceChangeExtraParams::StarNumberParam, starNumber + 1}}));
    });
}

void DailyWeeklyChallengeDaysService::CollectUncollected()
{
    if (!m_Challenge.Enabled())
        return;
    // Visits each pair and leaves the choice to CollectDayReward, which returns early for stars
    // not earned or already paid, so a repeated sweep pays nothing twice.
    for (int day = 0; day < MaxDays; ++day) {
        for (int star = 0; star < MaxStarsPerDay; ++star)
            CollectDayReward(day, star);
    }
}

void DailyWeeklyChallengeDaysService::ResetWeek()
{
    if (!m_Challenge.Enabled())
        return;
    m_Storage.ResetData();
    // The marks are kept by day index, and the new week uses the same indexes, so old marks would
    // show up on its days.
    m_RaisedStars.clear();
}

void DailyWeeklyChallengeDaysService::IncreaseTimeReviveCountForCurrentLevel()
{
    const int day = m_Challenge.SelectedDayIndex();
    m_Storage.SetTimeReviveUsed(day, Successor(m_Storage.GetTimeReviveUsed(day)));
}

int DailyWeeklyChallengeDaysService::GetCurrentLevelTimeReviveCount()
{
    return m_Storage.GetTimeReviveUsed(m_Challenge.SelectedDayIndex());
}

void DailyWeeklyChallengeDaysService::IncreaseMagnetReviveCountForCurrentLevel()
{
    const int day = m_Challenge.SelectedDayIndex();
    m_Storage.SetMagnetReviveUsed(day, Successor(m_Storage.GetMagnetReviveUsed(day)));
}

int DailyWeeklyChallengeDaysService::GetCurrentLevelMagnetReviveCount()
{
    return m_Storage.GetMagnetReviveUsed(m_Challenge.SelectedDayIndex());
}

DailyWeeklyChallengeLevelAccessType DailyWeeklyChallengeDaysService::GetLevelAccessType(int dayIndex)
{
    using enum DailyWeeklyChallengeLevelAccessType;
    if (m_PlayWithoutAd || m_Currency.IsNoAdsPresent())
        return Play;
    // The last unlocked day gets in here by its position: with three days unlocked, that is day
    // index 2.
    if (m_Storage.GetAttempts(dayIndex) >= 0 || m_Challenge.GetUnlockedDays() == dayIndex + 1)
        return m_Storage.HasFreeGame(dayIndex) ? Play : Retry;
    return PlayWithAd;
}

} // namespace Features::DailyWeeklyChallenge
