/*
 * Defines the payloads of the league's analytics events and the two classes that produce or amend
 * them. The records nest: one general event holds a period, a status and optional ranking data,
 * and the short keys in RECORD name the values in the output. The service fills the records from
 * the league services, while the preprocessor works on finished events and shares no state with
 * it.
 */
#pragma once

#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/ILeaguesTimeService.h"
#include "game/features/events/leagues/LeaguesHistoryService.h"
#include "game/features/events/leagues/LeaguesSmallServices.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::Leagues {

namespace LeaguesAnalyticsModels {

// ParticipantsCount is the size of the participant list the event was built from, the player
// included.
struct LeaguePeriod {
    std::string LeagueName;
    std::int64_t LeagueNumber = 0;
    int ParticipantsCount = 0;

    // The quoted keys are part of the output: a member can be renamed freely, but a changed key
    // changes the data that is sent.
    RECORD(As("name", LeagueName), As("period", LeagueNumber), As("partic", ParticipantsCount))
};

struct LeagueStatus {
    std::int64_t UserPoints = 0;
    // Whole minutes with the rest cut off; a finished league is reported with 0.
    std::int64_t TimeLeftMinutes = 0;
    bool IsOnline = false;

    RECORD(As("lp", UserPoints), As("t_left", TimeLeftMinutes), As("online", IsOnline))
};

struct LeagueUserProgress {
    // Counted from 1 across the three zones; -1 means that the player is not in the ranking.
    int Place = -1;
    /// 1 promotion, 0 middle, -1 demotion, -2 not found.
    int Zone = -2;
    // The collected reward index plus one.
    int UpgradeStep = 0;
    // Points of all participants together against the last checkpoint; it can pass 100, and stays
    // -1 when there is no checkpoint score.
    int LeagueProgressCompletionPercent = -1;
    // The player's own points as a percentage of the same checkpoint, rounded to one decimal.
    float UserShareInProgressCompletion = -1;

    RECORD(As("place", Place), As("zone", Zone), As("step", UpgradeStep), As("progr", LeagueProgressCompletionPercent),
        As("share", UserShareInProgressCompletion))
};

// The optional members are set together by AddRanking, and the three lists match by index.
struct LeaguesVariousEvents {
    LeaguePeriod Period;
    LeagueStatus Status;
    std::optional<LeagueUserProgress> UserProgress;
    std::optional<std::vector<std::int64_t>> ParticipantsPoints;
    std::optional<std::vector<std::string>> ParticipantsTypes;
    std::optional<std::vector<int>> ParticipantsZones;

    RECORD(As("lg_period", Period), As("lg_status", Status), As("lg_progress", UserProgress),
        As("lg_rank_points", ParticipantsPoints), As("lg_rank_partic", ParticipantsTypes),
        As("lg_rank_zones", ParticipantsZones))
};

// Goes along with the balance change that sets the points to 0 at the league's end.
struct BalanceChangeExtraParams {
    std::string LeagueName;
    std::int64_t LeagueNumber = 0;

    RECORD(As("lg_name", LeagueName), As("lg_period", LeagueNumber))
};

} // namespace LeaguesAnalyticsModels

/// The league's life in analytics: sessions, periods, garden steps, won levels and every league currency.
class LeaguesAnalyticsService final : public MahjongGameWinPopup::IMahjongGameWinPopupStateListener, public Owner {
public:
    // Keeps references to the services, which therefore have to outlive this object.
    LeaguesAnalyticsService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics, ILeaguesService& leagues,
        ILeaguesHistoryService& history, LeaguesGardensService& gardens, ILeaguesTimeService& time)
        : m_Analytics(analytics), m_Leagues(leagues), m_History(history), m_Gardens(gardens), m_Time(time)
    {
    }

    void Init();
    void SubPopupSequenceEnded() override;

private:
    LeaguesAnalyticsModels::LeaguesVariousEvents Current();
    static void AddRanking(LeaguesAnalyticsModels::LeaguesVariousEvents& event,
        const LeaguesParticipantsByScoreZone& ranking, int rewardIndex, std::int64_t lastCheckpointScore);
    void OnFinished();
    void OnCurrencyChanged(const LeaguesCurrencyChangeData& change);

    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    ILeaguesService& m_Leagues;
    ILeaguesHistoryService& m_History;
    LeaguesGardensService& m_Gardens;
    ILeaguesTimeService& m_Time;
};

/// Adds the first-try multiplier to the level rewards' balance changes.
class FirstTryServiceAnalyticsEventPreprocessor final
    : public Kestrel::Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit FirstTryServiceAnalyticsEventPreprocessor(LeaguesFirstTryService& firstTry) : m_FirstTry(firstTry) {}

    void Process(IAnalyticsEvent& event) override;

private:
    LeaguesFirstTryService& m_FirstTry;
};

} // namespace Features::Leagues
