/*
 * Keeps the challenge's progress on the device: the chosen week, its days, the week rewards paid,
 * a currency amount and the count of automatic openings. The day and week reward lists start empty
 * and grow on demand, which is why even their getters aren't const and may save. Their entries
 * carry no week number, so both lists have to be emptied when a new week starts, or the old week's
 * progress would be read as the new one's.
 */
#pragma once

#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeTypes.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::DailyWeeklyChallenge {

/// The current week.
class DailyWeeklyChallengeServiceStorage : public BaseSaveModel<DailyWeeklyChallengeServiceStorage> {
public:
    // Both fields are set before the single save, so the index and the start are stored as a pair.
    // A start of 0 would read as no week chosen.
    void StartNewWeek(int weekIndex, std::int64_t startDateTimestamp)
    {
        m_WeekIndex = weekIndex;
        m_StartDateTimestamp = startDateTimestamp;
        Save();
    }
    int GetWeekIndex() const { return m_WeekIndex; }
    /// Whole UTC seconds; 0 while no week was chosen.
    std::int64_t GetStartDateTimestamp() const { return m_StartDateTimestamp; }
    /// Keeps the start.
    void ModifyWeekIndex(int weekIndex)
    {
        // Day and week reward entries are left alone, so the progress made so far carries over to
        // the new index.
        m_WeekIndex = weekIndex;
        Save();
    }

    RECORD(m_WeekIndex, m_StartDateTimestamp)

private:
    int m_WeekIndex = 0;
    std::int64_t m_StartDateTimestamp = 0;
};

/// One day of the current week.
struct DailyWeeklyChallengeDayData {
    // The key that lookups search by; the position in the list says nothing about the day.
    int DayIndex = 0;
    int StarCollected = 0;
    // False only for a default-built entry. Days created by the storage below start with true.
    bool HasFreeGame = false;
    /// Starts minus one: -1 before the first.
    int Attempts = -1;
    int TimeReviveUsed = 0;
    int MagnetReviveUsed = 0;
    /// Whether each star's reward was paid.
    std::vector<bool> CollectedStars;

    RECORD(DayIndex, StarCollected, HasFreeGame, Attempts, TimeReviveUsed, MagnetReviveUsed, CollectedStars)
};

/// The days of the current week. Reading a day that has no entry yet creates and saves it.
class DailyWeeklyChallengeDaysServiceStorage : public BaseSaveModel<DailyWeeklyChallengeDaysServiceStorage> {
public:
    // Emptying the list is enough to reset each day: the next access builds a fresh entry with 0
    // stars, a free game and -1 attempts.
    void ResetData()
    {
        m_DaysData.clear();
        Save();
    }
    int GetCollectedStars(int dayIndex) { return Read(dayIndex).StarCollected; }
    /// Never lowers the day's stars.
    void SetCollectedStars(int dayIndex, int starCollected)
    {
        // A fresh entry is saved even when the new count is no higher. With 2 stars stored, a call
        // with 1 returns without saving; on a day without an entry, a call with 0 still goes on to
        // `Save`, because the entry itself is new.
        auto [day, created] = Find(dayIndex);
        if (!created && day.StarCollected >= starCollected)
            return;
        day.StarCollected = starCollected;
        Save();
    }
    bool HasFreeGame(int dayIndex) { return Read(dayIndex).HasFreeGame; }
    void UseFreeGame(int dayIndex)
    {
        Write(dayIndex, [](auto& day) { day.HasFreeGame = false; });
    }
    int GetAttempts(int dayIndex) { return Read(dayIndex).Attempts; }
    void SetAttempts(int dayIndex, int attempts)
    {
        // Overwrites without comparing, unlike the stars. The value follows the field's
        // convention: after the third start it is 2.
        Write(dayIndex, [=](auto& day) { day.Attempts = attempts; });
    }
    int GetTimeReviveUsed(int dayIndex) { return Read(dayIndex).TimeReviveUsed; }
    void SetTimeReviveUsed(int dayIndex, int used)
    {
        // Takes the new total, not an increment.
        Write(dayIndex, [=](auto& day) { day.TimeReviveUsed = used; });
    }
    int GetMagnetReviveUsed(int dayIndex) { return Read(dayIndex).MagnetReviveUsed; }
    void SetMagnetReviveUsed(int dayIndex, int used)
    {
        Write(dayIndex, [=](auto& day) { day.MagnetReviveUsed = used; });
    }
    /// Stars past the list count as paid.
    bool HasDayRewardCollected(int dayIndex, int starIndex)
    {
        // Binding to a member of the returned temporary keeps the whole copy alive until the
        // method ends.
        const auto& stars = Read(dayIndex).CollectedStars;
        // The range tests must come first, as indexing a vector isn't checked. With three stars,
        // index 2 reads the list, while 3 and -1 give true, so a caller that pays on false pays
        // nothing for them.
        return starIndex < 0 || starIndex >= std::ssize(stars) || stars[static_cast<std::size_t>(starIndex)];
    }
    void CollectDayReward(int dayIndex, int starIndex)
    {
        Write(dayIndex, [=](auto& day) {
            // An index outside the list changes nothing, though the day is still saved.
            if (starIndex >= 0 && starIndex < std::ssize(day.CollectedStars))
                day.CollectedStars[static_cast<std::size_t>(starIndex)] = true;
        });
    }

    RECORD(m_DaysData)

private:
    // The reference points into the vector, and a later `Find` that adds a day may move the
    // elements, so it must be used before the next lookup. The bool says that the entry was just
    // created and isn't saved yet; saving is left to the caller.
    std::pair<DailyWeeklyChallengeDayData&, bool> Find(int dayIndex)
    {
        const auto found = std::ranges::find(m_DaysData, dayIndex, &DailyWeeklyChallengeDayData::DayIndex);
        if (found != m_DaysData.end())
            return {*found, false};
        return {m_DaysData.emplace_back(DailyWeeklyChallengeDayData{
                    .DayIndex = dayIndex, .HasFreeGame = true, .CollectedStars = {false, false, false}}),
            true};
    }
    // Returns a copy, so the result stays valid when the list grows. It saves only when the lookup
    // added an entry; reading a known day writes nothing.
    DailyWeeklyChallengeDayData Read(int dayIndex)
    {
        auto [day, created] = Find(dayIndex);
        auto copy = day;
        if (created)
            Save();
        return copy;
    }
    template <class Change>
    void Write(int dayIndex, Change change)
    {
        // The change runs on the stored entry before the save, so one save covers both a newly
        // created day and its change. The change mustn't look up another day, since that could
        // move the entry it is working on.
        change(Find(dayIndex).first);
        Save();
    }

    std::vector<DailyWeeklyChallengeDayData> m_DaysData;
};

struct DailyWeeklyChallengeWeekRewardData {
    DailyWeeklyChallengeWeekRewardType WeekRewardType = DailyWeeklyChallengeWeekRewardType::OneStar;
    bool IsCollected = false;

    RECORD(WeekRewardType, IsCollected)
};

/// Which week rewards were paid this week.
class DailyWeeklyChallengeWeeksServiceStorage : public BaseSaveModel<DailyWeeklyChallengeWeeksServiceStorage> {
public:
    void ResetData()
    {
        m_WeekRewardsData.clear();
        Save();
    }
    bool HasWeekRewardCollected(DailyWeeklyChallengeWeekRewardType type)
    {
        auto [entry, created] = Find(type);
        // Copied out before the save; an entry that was just created gives false.
        const bool collected = entry.IsCollected;
        if (created)
            Save();
        return collected;
    }
    void CollectWeekReward(DailyWeeklyChallengeWeekRewardType type)
    {
        // Calling this twice for one type does no harm: the flag stays true and is saved again.
        Find(type).first.IsCollected = true;
        Save();
    }

    RECORD(m_WeekRewardsData)

private:
    // Works like the day lookup: the reference is good until the list next grows, and the caller
    // saves a created entry.
    std::pair<DailyWeeklyChallengeWeekRewardData&, bool> Find(DailyWeeklyChallengeWeekRewardType type)
    {
        const auto found =
            std::ranges::find(m_WeekRewardsData, type, &DailyWeeklyChallengeWeekRewardData::WeekRewardType);
        if (found != m_WeekRewardsData.end())
            return {*found, false};
        return {m_WeekRewardsData.emplace_back(DailyWeeklyChallengeWeekRewardData{.WeekRewardType = type}), true};
    }

    std::vector<DailyWeeklyChallengeWeekRewardData> m_WeekRewardsData;
};

/// The no-ads currency of the challenge.
class CurrencyDailyWeeklyChallengeModel : public BaseSaveModel<CurrencyDailyWeeklyChallengeModel> {
public:
    // The macro has to supply `m_Amount`, which the record below names.
    SAVED_PROPERTY(std::int64_t, Amount, 0)

    RECORD(m_Amount)
};

/// How often the challenge opened by itself since the last daily reset.
class DailyWeeklyChallengeAutoDisplayServiceStorage
    : public BaseSaveModel<DailyWeeklyChallengeAutoDisplayServiceStorage> {
public:
    void AddView()
    {
        // Stops at the largest int, because adding one to it would be signed overflow, which is
        // undefined.
        m_DailyViewLimit =
            m_DailyViewLimit == std::numeric_limits<int>::max() ? m_DailyViewLimit : m_DailyViewLimit + 1;
        Save();
    }
    // Leaves the stored day as it is; a daily reset needs `SetCurrentDay` as well.
    void ResetViews()
    {
        m_DailyViewLimit = 0;
        Save();
    }
    int GetViews() const { return m_DailyViewLimit; }
    void SetCurrentDay(int day)
    {
        m_Day = day;
        Save();
    }
    /// Day of the month of the last reset; 0 before the first.
    int GetCurrentDay() const { return m_Day; }

    RECORD(m_DailyViewLimit, m_Day)

private:
    /// A count, whatever its name says.
    int m_DailyViewLimit = 0;
    int m_Day = 0;
};

} // namespace Features::DailyWeeklyChallenge
