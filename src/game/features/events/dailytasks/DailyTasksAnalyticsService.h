/*
 * Shapes the payloads of two analytics events and declares the service that deals with them. A
 * payload nests two small records: a set number with three task ids, and the minutes left in the
 * day with three percentages. The RECORD lines fix the short keys under which the fields are
 * written, so a C++ name can change freely while a key can't. The service's constructor only
 * stores its references; work begins with Init.
 */
#pragma once

#include "game/features/events/dailytasks/DailyTaskServiceStorage.h"
#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::DailyTasks {

struct DailyTasksTrackedData {
    int Set = 0;
    int Id1 = 0;
    int Id2 = 0;
    int Id3 = 0;

    RECORD(As("set", Set), As("id1", Id1), As("id2", Id2), As("id3", Id3))
};

struct DailyTasksTrackedProgressData {
    /// Whole minutes to the day's end.
    int TimeLeft = 0;
    int Percent1 = 0;
    int Percent2 = 0;
    int Percent3 = 0;

    RECORD(As("t_left", TimeLeft), As("pr1", Percent1), As("pr2", Percent2), As("pr3", Percent3))
};

struct DailyTasksLevelCompleted {
    static constexpr std::string_view EventName = "dt_lvl_completed";
    DailyTasksTrackedData CurrentSetId;
    DailyTasksTrackedProgressData CurrentSetProgress;

    RECORD(As("cur_set_id", CurrentSetId), As("cur_set_progress", CurrentSetProgress))
};

// Carries the same pair of records twice, for the current set and the one before it, so a single
// event shows both sides of the change.
struct DailyTasksUpdated {
    static constexpr std::string_view EventName = "dt_updated";
    DailyTasksTrackedData CurrentSetId;
    DailyTasksTrackedProgressData CurrentSetProgress;
    DailyTasksTrackedData PreviousSetId;
    DailyTasksTrackedProgressData PreviousSetProgress;

    RECORD(As("cur_set_id", CurrentSetId), As("cur_set_progress", CurrentSetProgress), As("prev_set_id", PreviousSetId),
        As("prev_set_progress", PreviousSetProgress))
};

class IDailyTasksAnalyticsService {
public:
    virtual ~IDailyTasksAnalyticsService() = default;

    virtual void Init() = 0;
};

class DailyTasksAnalyticsService final : public IDailyTasksAnalyticsService, public Owner {
public:
    DailyTasksAnalyticsService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
        DailyTasksAnalyticsStorage& storage, IDailyTasksService& service, Levels::ILevelsService& levels)
        : m_Analytics(analytics), m_Storage(storage), m_Service(service), m_Levels(levels)
    {
    }

    void Init() override;

private:
    // Three entries to match Id1 to Id3 and Percent1 to Percent3. The arrays start zeroed, so an
    // entry that isn't filled stays 0.
    struct Slots {
        std::array<int, 3> Ids{};
        std::array<int, 3> Percents{};
        int Count = 0;
    };

    Slots ReadTasks();
    int MinutesLeft() const;

    // Held by reference, so these four have to outlive the service.
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    DailyTasksAnalyticsStorage& m_Storage;
    IDailyTasksService& m_Service;
    Levels::ILevelsService& m_Levels;
};

} // namespace Features::DailyTasks
