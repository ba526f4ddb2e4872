/*
 * Defines the records that the match sends to analytics, the service that fills them and a
 * preprocessor for balance events. RECORD ties each member to the key it is sent under, so a
 * member can be renamed freely, while a changed key changes the reports. The service and the
 * preprocessor hold references to their collaborators, which must outlive them.
 */
#pragma once

#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/events/tugmatch/TugMatchProviders.h"
#include "game/features/events/tugmatch/TugMatchTable.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::TugMatch {

// The snapshot at the heart of the reports: sent alone when a stage starts, next to the result
// when it ends, and partly copied into the level trackers.
struct TugMatchStageStartedModel {
    // Only the local date, as year, month and day, with no time in it; month 3 is written 03.
    std::string LocalDateTime;
    // Wins plus fails plus one, so the first try is 1.
    int Attempted = 0;
    /// From 1.
    int Stage = 0;
    // Whole seconds to the end of the game, with the fraction cut off.
    std::int64_t TimeLeft = 0;
    // The number of wins that the configs ask for in this stage.
    int Target = 0;

    RECORD(
        As("day", LocalDateTime), As("att", Attempted), As("stg", Stage), As("t_left", TimeLeft), As("target", Target))
};

struct TugMatchStageStartedModelContainer {
    TugMatchStageStartedModel TugMatchStageStartedModel;

    RECORD(As("tm_stat", TugMatchStageStartedModel))
};

struct TugMatchResultModel {
    /// 1 won, 0 lost, 2 the time is over.
    int Win = 0;
    // Wins in the stage, as is OpponentProgress. Both are sent even when the time ran out.
    int UserProgress = 0;
    int OpponentProgress = 0;

    RECORD(As("win", Win), As("u_progr", UserProgress), As("o_progr", OpponentProgress))
};

// The snapshot goes under the same key as in the start report, so the two can be matched field by
// field.
struct TugMatchEndedModelContainer {
    TugMatchStageStartedModel TugMatchEndedModel;
    TugMatchResultModel TugMatchResultModel;

    RECORD(As("tm_stat", TugMatchEndedModel), As("tm_result", TugMatchResultModel))
};

struct TugMatchDisplayStartViewModel {
    std::string PopupName;
    std::optional<std::string> PopupGamePlace;

    // The name of the place begins with a space, as the reports have always had it.
    RECORD(As("popup_name", PopupName), As(" popup_game_place", PopupGamePlace))
};

class ITugMatchAnalyticsService {
public:
    virtual ~ITugMatchAnalyticsService() = default;

    // Adds the subscriptions, so it should be called once; a second call would send each stage
    // report twice.
    virtual void Init() = 0;
    /// Without a place, as inside the win popup, the event names none.
    virtual void SendPopupStartOpenedEvent(const std::optional<std::string>& gamePlace) = 0;
};

class TugMatchAnalyticsService final : public ITugMatchAnalyticsService, public Owner {
public:
    TugMatchAnalyticsService(ITugMatchConfigs& configs, ITugMatchGeneralDataProvider& data,
        ITugMatchTimersProvider& timers, ITugMatchTableGameSubService& table,
        MahjongGameTrackers::IMahjongGameTrackersService& trackers,
        Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_Configs(configs),
          m_Data(data),
          m_Timers(timers),
          m_Table(table),
          m_Trackers(trackers),
          m_Analytics(analytics)
    {
    }

    void Init() override;
    void SendPopupStartOpenedEvent(const std::optional<std::string>& gamePlace) override;

private:
    // Reads the table, data, timers and configs afresh at each call, so a report describes the
    // moment it is sent.
    TugMatchStageStartedModel Stat() const;
    void StageCompleted();

    ITugMatchConfigs& m_Configs;
    ITugMatchGeneralDataProvider& m_Data;
    ITugMatchTimersProvider& m_Timers;
    ITugMatchTableGameSubService& m_Table;
    MahjongGameTrackers::IMahjongGameTrackersService& m_Trackers;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
};

/// Adds the stage to the balance changes that a tug match reward makes.
class TugMatchAnalyticsEventPreprocessor final : public Kestrel::Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit TugMatchAnalyticsEventPreprocessor(ITugMatchTableGameSubService& table) : m_Table(table) {}

    void Process(IAnalyticsEvent& event) override;

private:
    ITugMatchTableGameSubService& m_Table;
};

} // namespace Features::TugMatch
