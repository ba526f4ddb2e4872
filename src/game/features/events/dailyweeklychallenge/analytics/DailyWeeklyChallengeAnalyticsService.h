/*
 * Declares the challenge's events, the parameters of its game mode and the service that sends
 * them, along with the command that binds and starts it. The event structs list their fields with
 * the keys they are sent under, so a member can be renamed without changing the report as long as
 * its key stays.
 */
#pragma once

#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/analytics/IAnalyticsGameModeManager.h"

namespace Features::DailyWeeklyChallenge {

namespace DailyWeeklyChallengeAnalyticsConstants {
inline constexpr const char* ChallengeGameModeName = "dwc";
// Passed to the trackers when the countdown ends.
inline constexpr const char* LevelInterruptionTimeElapsedEventName = "sublevel_out_of_time";
// Replaces the board's own result code when a sublevel ends while the time-out flag is set.
inline constexpr int TimeElapsedLevelResultCode = 2;
} // namespace DailyWeeklyChallengeAnalyticsConstants

struct ChallengeStarted {
    static constexpr std::string_view EventName = "dwc_started";
    int WeekIndex = 0;
    // Best stars by day number, "1" to "7".
    OrderedMap<std::string, int> StarsForDays;

    RECORD(As("dwc_week", WeekIndex), As("dwc_stars", StarsForDays))
};

struct ChallengePopupOpened {
    static constexpr std::string_view EventName = "popup_opened";
    // Stays at its default; the sender fills in only the place.
    std::string PopupName = "DwcPopup";
    std::string PopupGamePlace;

    RECORD(As("popup_name", PopupName), As("popup_game_place", PopupGamePlace))
};

// Level and attempt count from 1, so 0 in the level number means that no day is selected.
struct ChallengeGameModeParams {
    int WeekIndex = 0;
    int LevelNumber = 0;
    int AttemptNumber = 0;

    RECORD(As("w", WeekIndex), As("lvl", LevelNumber), As("att", AttemptNumber))
};

class IDailyWeeklyChallengeAnalyticsService {
public:
    virtual ~IDailyWeeklyChallengeAnalyticsService() = default;

    virtual void Init() = 0;
};

/// Reports the challenge: its start with the week's stars, its popup, and its fields of the boards' reports.
class DailyWeeklyChallengeAnalyticsService final : public IDailyWeeklyChallengeAnalyticsService,
                                                   public Kestrel::Template::Analytics::IAnalyticsGameModeProvider,
                                                   public Owner {
public:
    // Already subscribes and registers when the challenge is on, so reports can be extended before
    // Init() is called.
    DailyWeeklyChallengeAnalyticsService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
        MahjongGameTrackers::IMahjongGameTrackersService& trackers, IDailyWeeklyChallengeService& challenge,
        IDailyWeeklyChallengeDaysService& days, IDailyWeeklyChallengeLevelsService& levels,
        Kestrel::Template::Analytics::IAnalyticsGameModeManager& gameModes, IDailyWeeklyChallengeGameTimeService& time,
        Kestrel::Platform::Navigator::INavigator& navigator, IDailyWeeklyChallengeSystem& system);

    // Sends the start event and does nothing else; each call sends it again.
    void Init() override;

    // Also decides whether the end of a sublevel gets the challenge's fields, so ordinary boards
    // keep their records unchanged.
    bool Active() const override;
    std::string ModeName() const override { return DailyWeeklyChallengeAnalyticsConstants::ChallengeGameModeName; }
    // Throws while no week is stored, even when no day is selected.
    Json CollectModeParams() const override;
    int Priority() const override { return 90; }

private:
    void ExtendSubLevelEnd(MahjongGameTrackers::MahjongGameTrackerSubLevelEndAction& action);

    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    MahjongGameTrackers::IMahjongGameTrackersService& m_Trackers;
    IDailyWeeklyChallengeService& m_Challenge;
    IDailyWeeklyChallengeDaysService& m_Days;
    IDailyWeeklyChallengeGameTimeService& m_Time;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;

    // True from the end of the countdown until time is added or a level starts.
    bool m_TimeRanOut = false;
    // Time revives since the level started, sent with the boosters used.
    int m_TimeRevives = 0;
};

// Binds the service to its interface, then resolves it and sends the start event through Init().
class DailyWeeklyChallengeAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::DailyWeeklyChallenge
