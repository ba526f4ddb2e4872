/*
 * Turns changes in the league into analytics events. Init subscribes to the league and garden
 * services, and most handlers send the snapshot that Current reads from the live services. A
 * finished league is described from its history record instead, so the history must already hold
 * that league when OnLeagueFinished is raised. Both paths share AddRanking, which fills in places,
 * zones and progress. The preprocessor at the end works separately and amends the extra parameters
 * of balance events for level rewards.
 */
#include "game/features/events/leagues/LeaguesAnalytics.h"

#include "game/features/events/leagues/LeaguesConstants.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"

#include <cmath>

namespace Features::Leagues {

using namespace LeaguesAnalyticsModels;

namespace {

// Returns 0 both for a player without points and for a list without a player, so callers can't
// tell the two apart.
std::int64_t PlayerPoints(const std::vector<LeaguesParticipantReadonlyData>& participants)
{
    for (const auto& participant : participants)
        if (participant.IsPlayer())
            return participant.Points();
    return 0;
}

} // namespace

// The session event goes out only if a league is already running at this moment, so the league
// service has to be ready before this call.
void LeaguesAnalyticsService::Init()
{
    m_Leagues.OnLeagueFinished.Subscribe(this, [this] { OnFinished(); });
    // Sends just the period and status of the snapshot; the ranking that Current also computes is
    // left out here.
    m_Leagues.OnNewLeagueStarted.Subscribe(this, [this] {
        const auto event = Current();
        m_Analytics.GetNewEvent("lg_period_started")
            ->AddObjectParameters(
                Json::Object({{"lg_period", ToJson(event.Period)}, {"lg_status", ToJson(event.Status)}}))
            .Send();
    });
    m_Leagues.OnLeagueCurrencyChanged.Subscribe(this, &LeaguesAnalyticsService::OnCurrencyChanged);
    m_Gardens.CollectedRewardIndexChanged.Subscribe(
        this, [this] { m_Analytics.Send("lg_upgr_step_completed", Current()); });
    if (m_Leagues.Started())
        m_Analytics.Send("lg_ses_started", Current());
}

void LeaguesAnalyticsService::SubPopupSequenceEnded()
{
    if (m_Leagues.Started())
        m_Analytics.Send("lg_lvl_completed", Current());
}

// The time left is cut to whole minutes: 3,599 seconds give 59, and 30 seconds past the end still
// give 0.
LeaguesVariousEvents LeaguesAnalyticsService::Current()
{
    const auto participants = m_Leagues.GetParticipants();
    LeaguesVariousEvents event{
        .Period = {m_Leagues.GetLeagueType(), m_Leagues.GetLeagueNumber(), static_cast<int>(participants.size())},
        .Status = {PlayerPoints(participants), m_Time.GetSecondsToLeagueFinish() / 60, m_Leagues.IsOnline()}};
    // The target of the last garden step stands for the whole league's goal. Without steps 0 is
    // passed on, and AddRanking then leaves both percentages at -1.
    const auto steps = m_Gardens.GetProgressInfo(m_Leagues.GetLeagueType());
    AddRanking(event, m_Leagues.GetSortedAndZonedParticipants(0),
        m_Gardens.GetCollectedRewardIndex(m_Leagues.GetLeagueNumber()),
        steps && !steps->empty() ? steps->back().Target : 0);
    return event;
}

// Fills three parallel lists, in which one index means the same participant, and finds the player
// on the way. The place counter runs on across the zones: with three promotion participants, a
// player who is second in the default zone gets place 5 and zone 0.
void LeaguesAnalyticsService::AddRanking(LeaguesVariousEvents& event, const LeaguesParticipantsByScoreZone& ranking,
    int rewardIndex, std::int64_t lastCheckpointScore)
{
    // Shifts the index to a step number: -1 becomes step 0, and 2 becomes step 3.
    LeagueUserProgress progress{.UpgradeStep = rewardIndex + 1};
    std::vector<std::int64_t> points;
    std::vector<std::string> types;
    std::vector<int> zones;
    std::int64_t total = 0;
    std::int64_t player = 0;
    int place = 0;
    const auto zone = [&](const std::vector<LeaguesParticipantReadonlyData>& participants, int zoneValue) {
        for (const auto& participant : participants) {
            ++place;
            points.push_back(participant.Points());
            types.push_back(participant.IsPlayer() ? "u" : participant.BotType());
            zones.push_back(zoneValue);
            total = Amounts::Add(total, participant.Points());
            // Real places start at 1, so -1 doubles as the mark that the player has not been met
            // yet; a second player entry would not replace the first.
            if (participant.IsPlayer() && progress.Place == -1) {
                progress.Place = place;
                progress.Zone = zoneValue;
                player = participant.Points();
            }
        }
    };
    // This order from top to bottom is what makes the running counter a true place; swapping the
    // calls would change places and list order.
    zone(ranking.SortedPromotionParticipants, 1);
    zone(ranking.SortedDefaultParticipants, 0);
    zone(ranking.SortedDemotionParticipants, -1);
    // Guards the divisions below. With a target of 2,000, a total of 500 and 125 points for the
    // player, the progress is 25 percent; the player's 62.5 tenths of a percent round to the even
    // 62, so the share is 6.2.
    if (lastCheckpointScore != 0) {
        const double target = static_cast<double>(lastCheckpointScore);
        // The limits lie inside the range of int, because casting a larger double to int is
        // undefined.
        progress.LeagueProgressCompletionPercent =
            static_cast<int>(std::clamp(static_cast<double>(total) / target * 100, -2e9, 2e9));
        progress.UserShareInProgressCompletion =
            static_cast<float>(std::nearbyint(static_cast<double>(player) / target * 1000) / 10);
    }
    event.UserProgress = progress;
    event.ParticipantsPoints = std::move(points);
    event.ParticipantsTypes = std::move(types);
    event.ParticipantsZones = std::move(zones);
}

// Takes the newest history id as the league that has just ended. Parts absent from the record fall
// back to an empty name and ranking, so the event still goes out, with 0 participants and 0
// points.
void LeaguesAnalyticsService::OnFinished()
{
    if (!m_History.HasIds())
        return;
    const std::int64_t id = m_History.GetHistoryIds().back();
    const auto ranking = m_History.GetParticipants(id).value_or(LeaguesParticipantsByScoreZone{});
    const auto all = ranking.All();
    const std::string league = m_History.GetLeague(id).value_or("");
    const std::int64_t points = PlayerPoints(all);
    LeaguesVariousEvents event{.Period = {league, id, static_cast<int>(all.size())}, .Status = {points, 0, true}};
    AddRanking(event, ranking, m_History.GetReachedRewardIndex(id), m_History.GetLastCheckpointScore(id));
    m_Analytics.Send("lg_period_completed", event);
    // Reports the league points as used up: a final score of 350 is written as a change from 350
    // to 0. The doubled braces in the format stand for literal ones.
    m_Analytics.Send(Kestrel::Template::Analytics::BalanceChangeAnalyticsAction{.Model = "LeaguesPointsUserModel",
        .Reason = "LeaguesPoints_used",
        .Diff = Format("{{\"Amount\":{{\"new\":{0},\"old\":{1}}}}}", 0, points),
        .ExtraParams = ToJson(BalanceChangeExtraParams{league, id})});
}

void LeaguesAnalyticsService::OnCurrencyChanged(const LeaguesCurrencyChangeData& change)
{
    using namespace LeaguesConstants::Rewards;
    // A currency other than these three goes out under its own type name as the model.
    const std::string model = change.CurrencyType == LeaguesPointsName ? "LeaguesPointsUserModel"
        : change.CurrencyType == PromotionPlacesName                   ? "PromotionZonePlacesUserModel"
        : change.CurrencyType == DemotionPlacesName                    ? "DemotionZonePlacesUserModel"
                                                                       : change.CurrencyType;
    m_Analytics.Send(Kestrel::Template::Analytics::BalanceChangeAnalyticsAction{.Model = model,
        .Reason = change.RewardReason,
        .Diff = Format("{{\"Amount\":{{\"new\":{0},\"old\":{1}}}}}", change.NewValue, change.OldValue),
        .ExtraParams = change.ExtraParams});
}

// An existing first_try_mult is kept, so processing the same event twice does not alter it again.
// Missing or empty extra parameters start as an empty object.
void FirstTryServiceAnalyticsEventPreprocessor::Process(IAnalyticsEvent& event)
{
    if (event.Name() != "balance_changed" || event.TryGetValue("reason") != "Level_reward")
        return;
    try {
        const auto text = event.TryGetValue("extraParams");
        Json extra = text && !text->empty() ? Json::Parse(*text) : Json::Object();
        // Valid JSON may also be a number or an array, which can't take a key, so the type is
        // checked before the lookup.
        if (!extra.IsObject() || extra.Contains("first_try_mult"))
            return;
        extra["first_try_mult"] = m_FirstTry.GetCurrentMultiplier();
        event.AddParam("extraParams", extra.Dump());
    } catch (const std::exception&) {
        // A text that is no object leaves the event as it was.
    }
}

} // namespace Features::Leagues
