/*
 * Declares the analytics payloads and the service that fills and sends them. The RECORD lists tie
 * the fields to the short keys they are sent under, so renaming a field leaves the payload alone
 * while changing a key alters it. Start and end events wrap the same status model under the same
 * key, and the end event adds a result beside it.
 */
#pragma once

#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/events/timetask/ITimeTaskService.h"
#include "game/features/events/timetask/TimeTaskGameService.h"
#include "game/features/events/timetask/TimeTaskProviders.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::TimeTask {

struct TimeTaskStartedModel {
    int SeqId = 0;
    // Holds the day alone, without a time.
    std::string LocalDateTime;
    // Number of the game, worked out from the wins and losses counted so far.
    int Attempted = 0;
    // Whole seconds until the game's end.
    std::int64_t TimeLeft = 0;
    int Target = 0;

    RECORD(As("seq_id", SeqId), As("day", LocalDateTime), As("att", Attempted), As("t_left", TimeLeft),
        As("target", Target))
};

struct TimeTaskResultModel {
    // 1 for a win, 2 for a loss; 0 is just the unset default.
    int Win = 0;
    // Levels won since the game started, not the player's overall level.
    int UserProgress = 0;

    RECORD(As("win", Win), As("u_progr", UserProgress))
};

struct TimeTaskStageStartedModelContainer {
    TimeTaskStartedModel StartedModel;

    RECORD(As("tt_stat", StartedModel))
};

struct TimeTaskEndedModelContainer {
    TimeTaskStartedModel EndedModel;
    TimeTaskResultModel ResultModel;

    RECORD(As("tt_stat", EndedModel), As("tt_result", ResultModel))
};

struct TimeTaskDisplayStartViewModel {
    std::string PopupName;
    std::string PopupGamePlace;

    RECORD(As("popup_name", PopupName), As("popup_game_place", PopupGamePlace))
};

class ITimeTaskAnalyticsService {
public:
    virtual ~ITimeTaskAnalyticsService() = default;

    virtual void Init() = 0;
    virtual void SendPopupStartOpenedEvent(const std::string& gamePlace) = 0;
};

// Keeps references, so the objects it is given have to outlive it.
class TimeTaskAnalyticsService final : public ITimeTaskAnalyticsService, public Owner {
public:
    TimeTaskAnalyticsService(ITimeTaskConfigs& configs, ITimeTaskGeneralDataProvider& data, ITimeTaskService& service,
        ITimeTaskGameService& game, ITimeTaskTimersProvider& timers,
        MahjongGameTrackers::IMahjongGameTrackersService& trackers, UserProgress::IUserProgressService& progress,
        Kestrel::Platform::Analytics::IAnalyticsManager& analytics);

    void Init() override;
    void SendPopupStartOpenedEvent(const std::string& gamePlace) override;

private:
    TimeTaskStartedModel Stat(int attempted) const;
    void Ended(bool report);

    ITimeTaskConfigs& m_Configs;
    ITimeTaskGeneralDataProvider& m_Data;
    ITimeTaskService& m_Service;
    ITimeTaskGameService& m_Game;
    ITimeTaskTimersProvider& m_Timers;
    MahjongGameTrackers::IMahjongGameTrackersService& m_Trackers;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
};

} // namespace Features::TimeTask
