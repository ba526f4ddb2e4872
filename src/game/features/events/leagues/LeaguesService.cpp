/*
 * Runs the player's leagues one after another: it fills a league with the player and bots, counts
 * their points, ranks them, and at the end records the result and sets up the next league.
 * LoadOrStart is the hub, reached from the league timer, from a reinitialization and from the
 * TryLoadOrStart methods, and it resumes, finishes or starts a league. Participants, places, type,
 * number and start time live in m_Storage, and methods that change them save through SaveData.
 * Init has to run first, because it prepares the clock, bots, selector and gardens that the cycle
 * relies on.
 */
#include "game/features/events/leagues/LeaguesService.h"

#include "engine/core/Resources.h"
#include "engine/device/Preferences.h"
#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/features/events/leagues/LeaguesTime.h"
#include "game/utils/CollectionsUtils.h"

namespace Features::Leagues {

using namespace LeaguesConstants;

// The settings are checked on their own because MinLevel gives 0 without them, and a level of 0 or
// more would then pass. Whether the settings can really start a league is checked separately by
// UsableGeneralSettings.
bool LeaguesService::Available() const
{
    return m_Configs.GeneralSettings() && m_Progress.GetLevel() >= MinLevel();
}

// A result of 0 can mean either no settings or a configured minimum of 0.
int LeaguesService::MinLevel() const
{
    const auto settings = m_Configs.GeneralSettings();
    return settings ? settings->MinLevel : 0;
}

// Checks from the outside in and logs the first problem found. Settings are returned only if they
// name at least one league type and have a start day and time that both parse, so callers may take
// the first league without a further check.
std::optional<LeaguesGeneralSettingsRemoteConfig> LeaguesService::UsableGeneralSettings() const
{
    auto settings = m_Configs.GeneralSettings();
    if (!settings)
        m_Logger.Warning("There are no league settings; no league is started");
    else if (settings->Leagues.empty())
        m_Logger.Warning("The league settings name no league types; no league is started");
    else if (!settings->StartDate || !LeaguesTime::ParseWeekday(settings->StartDate->Day)
        || !LeaguesTime::ParseTimeOfDay(settings->StartDate->Time))
        m_Logger.Warning("The league settings have no usable StartDate; no league is started");
    else
        return settings;
    return std::nullopt;
}

// Prepares the services but doesn't load or start a league itself. That is left to the
// TryLoadOrStart methods, the timer or a reinitialization.
Task<> LeaguesService::Init()
{
    if (!m_Activity) {
        m_Activity = Resources::Load<LeaguesBotsActivityAsset>(ConfigsAssetPath::BotsActivity);
        if (!m_Activity) {
            m_Logger.Error("Can't find LeaguesBotsActivityAsset at path = {0}", ConfigsAssetPath::BotsActivity);
            // An empty asset takes the place of the missing one, so the load is not tried again
            // and later reads of m_Activity find an object.
            m_Activity.emplace();
        }
    }
    // The steps below go on only when the time service has finished its own set-up, as the timer
    // and the league dates depend on it.
    co_await m_Time.Init();
    m_Bots.Init(*this);
    m_Selector.Init(*this);
    m_Gardens.Init(m_Storage.LeagueNumber());
    // Taken before the subscription below, so the first change of connection is compared with the
    // real state at start-up.
    m_LastInternetConnectionStatus = m_Internet.HasAccessToInternet();
    m_Bots.BotsAcquiredPoints.Subscribe(this, &LeaguesService::OnBotsAcquiredPoints);
    // Availability is checked when the timer fires and not when subscribing, because the settings
    // or the level can change in between.
    m_Time.OnLeagueTimerFinished.Subscribe(this, [this] {
        if (Available())
            LoadOrStart();
    });
    m_Internet.OnInternetConnectionStateChanged.Subscribe(this, &LeaguesService::SetOffline);
    m_Reinitialization.AddParticipant(*this);
    // Keeps a second Init from adding the same collectors again.
    if (!m_IsRewardsRegistered) {
        m_IsRewardsRegistered = true;
        // The try stands inside the loop, so a type that already has a collector is logged and the
        // remaining types are still registered.
        for (const auto* type : {Rewards::LeaguesPointsName, Rewards::PromotionPlacesName, Rewards::DemotionPlacesName})
            try {
                m_Rewards.AddRewardCollector(type, *this);
            } catch (const std::exception& error) {
                m_Logger.Error(error, "A collector of {0} is there already", type);
            }
    }
}

void LeaguesService::TryLoadOrStartNewLeague()
{
    if (Available())
        LoadOrStart();
}

// Starts a league only if there is none. A running league is neither reloaded nor finished here,
// so its table can't be replaced during a game.
void LeaguesService::TryLoadOrStartNewLeagueMidGame()
{
    if (!Started() && Available())
        LoadOrStart();
}

void LeaguesService::LoadOrStart()
{
    if (!UsableGeneralSettings())
        return;
    // A finish and the next league's set-up reach the disk together: a kill in between loses neither.
    Preferences::SaveTogether([this] {
        if (Started()) {
            // Bots are loaded before the end of the league is checked, so Finish ranks the table
            // only after LoadLeague has run.
            m_Bots.LoadLeague();
            std::int64_t newStart = 0;
            if (m_Time.TryStartNewLeague(m_Storage.LeagueStartTimestamp(), newStart)) {
                // The new start is stored before Finish, because SetUp at the end of Finish reads
                // it as the start of the next league.
                m_Storage.SetLeagueStartTimestamp(newStart);
                Finish();
            } else {
                // The league is still running, so only its timer has to be started again.
                m_Time.StartLeagueTimer(m_Storage.LeagueStartTimestamp());
            }
            return;
        }
        const auto start = m_Time.StartFirstLeague();
        if (!start)
            return;
        m_Storage.SetLeagueStartTimestamp(*start);
        // The list can't be empty here, as UsableGeneralSettings was checked at the top.
        m_Storage.SetLeagueType(m_Configs.GeneralSettings()->Leagues.front());
        // SetUp adds one, so the first league gets number 1.
        m_Storage.SetLeagueNumber(0);
        SetUp();
    });
}

// Builds a new league from the type and start time already in storage, so callers must set both
// first. It replaces the participants and ends by telling the listeners.
void LeaguesService::SetUp()
{
    const std::string type = m_Storage.LeagueType();
    const auto starting = m_Configs.StartingSettings().value_or(LeaguesStartingSettingsRemoteConfig{});
    // Null when the starting settings don't list the type. The league then still starts, with the
    // default number of participants and no promotion or demotion places.
    const auto* entry = starting.Leagues.TryGet(type);

    m_Storage.ResetParticipants();
    m_Storage.AddNewParticipant(PlayerName, LeaguesParticipantType::Player, "");
    int participants = DefaultParticipants;
    if (entry)
        participants = entry->Participants;
    else
        m_Logger.Error("There is no participants amount for league `" + type + "` in starting settings, "
                + "using default value of {0}",
            DefaultParticipants);
    // The player takes one seat: 30 participants need 29 bots. With 0 participants the difference
    // of -1 becomes 0 and no bots are asked for.
    const auto bots = m_Selector.SelectBotsForLeague(type, std::max(participants - 1, 0));
    for (const auto& [name, botType] : bots)
        m_Storage.AddNewParticipant(name, LeaguesParticipantType::Bot, botType);
    const std::int64_t start = m_Storage.LeagueStartTimestamp();
    // Gets the same bots that were just stored, because points gained later are matched to
    // participants by name.
    m_Bots.StartNewLeague(type, start, m_Time.GetLeagueFinishTimestamp(start), bots);

    m_Storage.SetLeagueNumber(Amounts::Add(m_Storage.LeagueNumber(), 1));
    // A negative number in the settings counts as no places.
    m_Storage.SetAvailablePromotionPlaces(entry ? std::max(entry->PromotionZonePlaces, 0) : 0);
    m_Storage.SetAvailableDemotionPlaces(entry ? std::max(entry->DemotionZonePlaces, 0) : 0);
    if (!entry)
        m_Logger.Error("There is no starting data for league `" + type
            + "` in starting settings. No promotion or demolition places will be set.");
    m_Storage.SaveData();
    // Must follow the increase of the league number, or the progress would be ensured for the
    // previous league.
    m_Gardens.EnsureProgressExists(m_Storage.LeagueNumber());
    m_Time.StartLeagueTimer(start);
    // Comes last, so listeners find the new league complete and its timer started.
    OnNewLeagueStarted.SafeInvoke();
}

// Ranks with forceOnline, so the result rests on the real points even without a connection. In the
// top league the promotion zone is empty, so a player at the head of the table gets StayInLeague.
void LeaguesService::Finish()
{
    const auto ranking = Rank(0, true);
    const auto isPlayer = [](const LeaguesParticipantReadonlyData& participant) { return participant.IsPlayer(); };
    const auto result = std::ranges::any_of(ranking.SortedPromotionParticipants, isPlayer)
        ? LeaguesHistoryFinishResult::Promotion
        : std::ranges::any_of(ranking.SortedDemotionParticipants, isPlayer) ? LeaguesHistoryFinishResult::Demotion
                                                                            : LeaguesHistoryFinishResult::StayInLeague;
    // The history is written first, since the type, number and participants it reads are
    // overwritten by the two steps that follow.
    AddToHistory(result, ranking);
    // Listeners are called while storage still holds the finished league's type, number and
    // participants.
    OnLeagueFinished.SafeInvoke();
    ChangeLeagueType(result == LeaguesHistoryFinishResult::Promotion ? 1
            : result == LeaguesHistoryFinishResult::Demotion         ? -1
                                                                     : 0);
    SetUp();
}

void LeaguesService::AddToHistory(LeaguesHistoryFinishResult result, const LeaguesParticipantsByScoreZone& ranking)
{
    const std::string type = m_Storage.LeagueType();
    const std::int64_t number = m_Storage.LeagueNumber();
    const auto steps = m_Gardens.GetProgressInfo(type);
    // Without any steps for this league the last checkpoint score is recorded as 0.
    const std::int64_t lastCheckpointScore = steps && !steps->empty() ? steps->back().Target : 0;
    m_History.AddToHistory(
        type, number, result, ranking, m_Gardens.GetCollectedRewardIndex(number), lastCheckpointScore);
}

// Moves along the configured order of leagues and stops at both ends. With three leagues, +1 from
// index 2 gives 3, which is clamped back to 2. A type that is no longer in the list is treated as
// standing at index 0.
void LeaguesService::ChangeLeagueType(int increment)
{
    const auto settings = m_Configs.GeneralSettings();
    if (!settings || settings->Leagues.empty())
        return;
    const auto& leagues = settings->Leagues;
    const auto found = std::ranges::find(leagues, m_Storage.LeagueType());
    const long index = found == leagues.end() ? increment : (found - leagues.begin()) + increment;
    m_Storage.SetLeagueType(
        leagues[static_cast<std::size_t>(std::clamp<long>(index, 0, static_cast<long>(leagues.size()) - 1))]);
}

// Looks up a neighbour in the configured order without changing anything. With leagues A, B and C,
// a shift of 1 from C gives C with ensureValue and nothing without it. Unlike in ChangeLeagueType,
// an unlisted league gives nothing.
std::optional<std::string> LeaguesService::GetLeagueTypeWithShift(
    const std::string& fromLeague, int shift, bool ensureValue) const
{
    const auto settings = m_Configs.GeneralSettings();
    if (!settings)
        return std::nullopt;
    const auto& leagues = settings->Leagues;
    const auto found = std::ranges::find(leagues, fromLeague);
    if (found == leagues.end())
        return std::nullopt;
    long index = (found - leagues.begin()) + shift;
    if (ensureValue)
        index = std::clamp<long>(index, 0, static_cast<long>(leagues.size()) - 1);
    if (index < 0 || index >= static_cast<long>(leagues.size()))
        return std::nullopt;
    return leagues[static_cast<std::size_t>(index)];
}

// Null entries are skipped, so the result can be shorter than the stored list.
std::vector<LeaguesParticipantReadonlyData> LeaguesService::GetParticipants() const
{
    std::vector<LeaguesParticipantReadonlyData> participants;
    for (const auto& participant : m_Storage.GetParticipants())
        if (participant)
            participants.emplace_back(participant);
    return participants;
}

// Sorts by score and cuts the table into promotion, default and demotion zones. Offline it uses
// the frozen OfflinePoints, and userPointAdditional is then ignored. It isn't const, because
// asking for the connection can store a new offline snapshot.
LeaguesParticipantsByScoreZone LeaguesService::Rank(std::int64_t userPointAdditional, bool forceOnline)
{
    auto participants = GetParticipants();
    const bool online = forceOnline || IsOnline();
    const auto weighted = [&](const LeaguesParticipantReadonlyData& participant) {
        // The half point puts the player above every bot with the same score.
        if (!online)
            return static_cast<double>(participant.OfflinePoints()) + (participant.IsPlayer() ? 0.5 : 0);
        return static_cast<double>(participant.Points())
            + (participant.IsPlayer() ? static_cast<double>(userPointAdditional) + 0.5 : 0);
    };
    // The sort is stable, so bots with equal scores keep their stored order and don't swap places
    // between calls.
    std::ranges::stable_sort(participants, std::greater{}, weighted);

    const int count = static_cast<int>(participants.size());
    const int promotion = std::clamp(m_Storage.AvailablePromotionPlaces(), 0, count);
    // Promotion is served first and demotion gets at most what is left, so the zones never
    // overlap. With 10 participants, 7 promotion and 5 demotion places give zones of 7, 0 and 3.
    const int demotion = std::clamp(m_Storage.AvailableDemotionPlaces(), 0, count - promotion);
    LeaguesParticipantsByScoreZone ranking{.RewardedPlaces = promotion};
    const auto begin = participants.begin();
    ranking.SortedPromotionParticipants.assign(begin, begin + promotion);
    ranking.SortedDefaultParticipants.assign(begin + promotion, participants.end() - demotion);
    ranking.SortedDemotionParticipants.assign(participants.end() - demotion, participants.end());
    const std::string type = m_Storage.LeagueType();
    // With clamping, a shift up that returns the same type means the top league. A type that can't
    // be looked up is handled in the same way through value_or. RewardedPlaces was set before and
    // keeps its count.
    if (GetLeagueTypeWithShift(type, 1, true).value_or(type) == type) {
        // Nobody is promoted from the top league, but its top places are still rewarded.
        ranking.SortedDefaultParticipants.insert(ranking.SortedDefaultParticipants.begin(),
            ranking.SortedPromotionParticipants.begin(), ranking.SortedPromotionParticipants.end());
        ranking.SortedPromotionParticipants.clear();
    }
    return ranking;
}

// Not a plain query: it passes the state on to SetOffline, which can freeze the scores and save.
bool LeaguesService::IsOnline()
{
    const bool online = m_Internet.HasAccessToInternet();
    SetOffline(online);
    return online;
}

// The argument is true for online. Only the step from online to offline copies Points to
// OfflinePoints, so repeated offline reports don't move the frozen table. Going back online just
// updates the flag.
void LeaguesService::SetOffline(bool isOnline)
{
    if (!isOnline && m_LastInternetConnectionStatus) {
        for (auto& participant : m_Storage.GetParticipants())
            if (participant)
                participant->OfflinePoints = participant->Points;
        m_Storage.SaveData();
    }
    m_LastInternetConnectionStatus = isOnline;
}

// Offline only the player counts, so the answer is 1. Online the number is worked out once and
// then reused, with a negative cache meaning that it is still to be done.
int LeaguesService::GetOnlinePlayersCount()
{
    if (!IsOnline())
        return 1;
    if (m_CachedOnlinePlayersCount < 0) {
        // The activity is looked up by weekday and second of the day in the device's local time.
        const auto local = DateTime::FromUnixSeconds(m_Clock.GetCurrentTime()).ToLocalTime();
        const int bots = m_Activity
            ? m_Activity->GetBotsOnline(LeaguesTime::WeekdayName(static_cast<int>(local.DayOfWeek())),
                  static_cast<std::int64_t>(local.TimeOfDay().TotalSeconds()))
            : 0;
        // Adds the player to the bots and caps the sum at the size of the league: 12 active bots
        // among 10 participants give 13, cut to 10. The result is at least 1.
        m_CachedOnlinePlayersCount =
            std::min(std::max(bots, 0) + 1, std::max(static_cast<int>(m_Storage.GetParticipants().size()), 1));
    }
    return m_CachedOnlinePlayersCount;
}

// Fills in only what is still -1, so a bot keeps its look on later calls, and storage is saved
// only if something was given out.
void LeaguesService::DistributeAvatarsAndThemes(
    const std::vector<int>& availableAvatars, const std::vector<int>& availableThemes)
{
    using Game::Utils::CollectionsUtils::GetRandomElement;
    bool changed = false;
    for (auto& participant : m_Storage.GetParticipants()) {
        if (!participant || participant->ParticipantType == LeaguesParticipantType::Player)
            continue;
        if (participant->AvatarIndex == -1) {
            participant->AvatarIndex = GetRandomElement(availableAvatars);
            changed = true;
        }
        if (participant->ThemeIndex == -1) {
            participant->ThemeIndex = GetRandomElement(availableThemes);
            changed = true;
        }
    }
    if (changed)
        m_Storage.SaveData();
}

// The index counts from 0, and places beyond the list share its last entry: with 3 entries, index
// 7 gives entry 2. An empty result means that the league has no rewards configured.
std::optional<LeaguesFinishingRewards> LeaguesService::GetFinishingRewards(
    const std::string& league, int placeIndex) const
{
    const auto rewards = m_Configs.FinishingRewards();
    const auto* list = rewards ? rewards->Leagues.TryGet(league) : nullptr;
    if (!list || list->empty())
        return std::nullopt;
    return (*list)[static_cast<std::size_t>(std::clamp<long>(placeIndex, 0, static_cast<long>(list->size()) - 1))];
}

// Hands points out by the bots' stored order and not by name: {5, 2} gives 5 to the first bot and
// 2 to the second. Bots beyond the list get nothing, and spare points are dropped.
void LeaguesService::RewardBotsWithPoints(const std::vector<std::int64_t>& points)
{
    if (points.empty())
        return;
    std::size_t i = 0;
    for (auto& participant : m_Storage.GetParticipants()) {
        if (!participant || participant->ParticipantType == LeaguesParticipantType::Player)
            continue;
        if (i >= points.size())
            break;
        participant->Points = Amounts::Add(participant->Points, points[i]);
        // Raises the frozen score too, so this gain also shows in the offline ranking.
        participant->OfflinePoints = Amounts::Add(participant->OfflinePoints, points[i]);
        ++i;
    }
    m_Storage.SaveData();
}

// Adds to Points only, so what bots gain while the player is offline stays out of the frozen
// table. The type is compared as well as the name, so a player with a bot's name is not credited.
void LeaguesService::OnBotsAcquiredPoints(const BotPoints& points)
{
    if (points.empty())
        return;
    for (const auto& [name, gained] : points) {
        const auto& participants = m_Storage.GetParticipants();
        const auto bot = std::ranges::find_if(participants, [&](const LeaguesParticipantPtr& participant) {
            return participant && participant->ParticipantType == LeaguesParticipantType::Bot
                && participant->Name == name;
        });
        if (bot == participants.end())
            m_Logger.Error("Couldn't find bot with name {0} to award {1} points", name, gained);
        else
            (*bot)->Points = Amounts::Add((*bot)->Points, gained);
    }
    // Saves once for the whole batch and not for each bot.
    m_Storage.SaveData();
}

// Storage keeps ownership, so the pointer must not be held across SetUp, which resets the
// participants. Null means there is no player entry. The const_cast lets const methods read
// through a getter that gives changeable access.
LeaguesParticipantData* LeaguesService::Player() const
{
    for (const auto& participant : const_cast<LeaguesServiceStorage&>(m_Storage).GetParticipants())
        if (participant && participant->ParticipantType == LeaguesParticipantType::Player)
            return participant.get();
    return nullptr;
}

std::int64_t LeaguesService::GetPlayerScore() const
{
    const auto* player = Player();
    return player ? player->Points : 0;
}

// An unknown name gives 0, the same as a bot without points.
std::int64_t LeaguesService::GetBotScore(const std::string& botName) const
{
    for (const auto& participant : const_cast<LeaguesServiceStorage&>(m_Storage).GetParticipants())
        if (participant && participant->Name == botName)
            return participant->Points;
    return 0;
}

// Handles the three currencies registered in Init and ignores other types. Points go to the
// player, while places change the zone sizes that Rank reads.
void LeaguesService::Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams)
{
    if (!info.Reward)
        return;
    const auto& type = info.Reward->Type;
    const std::int64_t amount = info.Reward->Amount;
    if (type != Rewards::LeaguesPointsName && type != Rewards::PromotionPlacesName
        && type != Rewards::DemotionPlacesName)
        return;
    // Without a running league there is nothing to add to, and places added now would be
    // overwritten by SetUp.
    if (!Started()) {
        m_Logger.Error(
            "Trying to add " + type + " before the league is initialized. Ignoring. " + "Reason = {0}, Amount = {1}",
            reason, amount);
        return;
    }
    LeaguesCurrencyChangeData change{.CurrencyType = type, .RewardReason = reason, .ExtraParams = extraParams};
    if (type == Rewards::LeaguesPointsName) {
        auto* player = Player();
        if (!player) {
            m_Logger.Error(std::string("Something is wrong while adding points, player score is not found. Ignoring. ")
                    + "Reason = {0}, Amount = {1}",
                reason, amount);
            return;
        }
        // Read before the addition, so the event can report the score on both sides of the change.
        change.OldValue = player->Points;
        player->Points = Amounts::Add(player->Points, amount);
        change.NewValue = player->Points;
    } else {
        const bool promotion = type == Rewards::PromotionPlacesName;
        const int before = promotion ? m_Storage.AvailablePromotionPlaces() : m_Storage.AvailableDemotionPlaces();
        const int after = Amounts::ChangeCount(std::max(before, 0), amount);
        promotion ? m_Storage.SetAvailablePromotionPlaces(after) : m_Storage.SetAvailableDemotionPlaces(after);
        change.OldValue = before;
        change.NewValue = after;
    }
    m_Storage.SaveData();
    // Raised after saving, so listeners that read storage see the new value.
    OnLeagueCurrencyChanged.SafeInvoke(change);
}

// Clears what the bots, timer and gardens hold from the previous state before loading the league
// again, so the old timer can't finish the new one. The subscriptions made in Init stay in place.
Task<> LeaguesService::Reinitialize(ReinitializationProgress)
{
    m_Bots.Reset();
    m_Time.Stop();
    m_Gardens.Reset(m_Storage.LeagueNumber());
    // Set directly and not through SetOffline, which could overwrite the loaded OfflinePoints with
    // Points.
    m_LastInternetConnectionStatus = m_Internet.HasAccessToInternet();
    if (Available())
        LoadOrStart();
    return {};
}

// Records the current league with the given result and moves to the given type at once. The start
// time is kept and OnLeagueFinished is not raised, unlike in Finish.
void LeaguesService::ChangeLeague(const std::string& type, LeaguesHistoryFinishResult finishResult)
{
    if (!Started() || !UsableGeneralSettings())
        return;
    Preferences::SaveTogether([&] {
        AddToHistory(finishResult, Rank(0, true));
        m_Storage.SetLeagueType(type);
        SetUp();
    });
}

// Only moves the start time back and restarts the timer. The ranking and the next league follow
// when the timer reports the end.
void LeaguesService::FinishCurrentLeague()
{
    if (!Available()) {
        m_Logger.Information("Debug: can't finish the league, leagues are not available yet");
        return;
    }
    if (!Started()) {
        m_Logger.Information("Debug: can't finish the league, league is not started");
        return;
    }
    const std::int64_t start = m_Storage.LeagueStartTimestamp();
    // Whole days only, as the division drops any remainder. For a finish 7 days after the start,
    // the start moves back by 7 days and one more hour, 608400 seconds.
    const std::int64_t days = (m_Time.GetLeagueFinishTimestamp(start) - start) / LeaguesTime::SecondsPerDay;
    m_Storage.SetLeagueStartTimestamp(start - days * LeaguesTime::SecondsPerDay - 3600);
    m_Storage.SaveData();
    m_Time.StartLeagueTimer(m_Storage.LeagueStartTimestamp());
}

// Writes month, day and year, then the time, with two digits where D2 is given, so 3 becomes 03.
// The time is not converted to local time.
std::string LeaguesService::PrettyTime(std::int64_t timestamp) const
{
    if (!Available())
        return "Not available";
    if (!Started())
        return "Not initialized";
    const auto date = DateTime::FromUnixSeconds(static_cast<double>(timestamp));
    return Format("{0:D2}/{1:D2}/{2} {3:D2}:{4:D2}:{5:D2}", date.Month(), date.Day(), date.Year(), date.Hour(),
        date.Minute(), date.Second());
}

std::string LeaguesService::CurrentLeagueStartTimePretty() const
{
    return PrettyTime(m_Storage.LeagueStartTimestamp());
}

std::string LeaguesService::CurrentLeagueFinishTimePretty() const
{
    return PrettyTime(m_Time.GetLeagueFinishTimestamp(m_Storage.LeagueStartTimestamp()));
}

// Changes Points only, so the offline ranking doesn't follow until the next snapshot. No currency
// event is raised.
void LeaguesService::SetUserPoints(std::int64_t points)
{
    if (auto* player = Player()) {
        player->Points = points;
        m_Storage.SaveData();
    }
}

// Stored as given. Rank limits the number to the participants present when it cuts the zones.
void LeaguesService::SetPromotionPlacesCount(int count)
{
    m_Storage.SetAvailablePromotionPlaces(count);
    m_Storage.SaveData();
}

// Also stored as given, and Rank later limits it to the places that promotion leaves over.
void LeaguesService::SetDemotionPlacesCount(int count)
{
    m_Storage.SetAvailableDemotionPlaces(count);
    m_Storage.SaveData();
}

// Clears both scores, so the bots stand at 0 in the online and the offline table alike.
void LeaguesService::ResetBotsScore()
{
    for (auto& participant : m_Storage.GetParticipants())
        if (participant && participant->ParticipantType == LeaguesParticipantType::Bot)
            participant->Points = participant->OfflinePoints = 0;
    m_Storage.SaveData();
}

// The position counts from 0. The player gets 3 points, the first bots up to that position get 5
// and the others 1. For position 2 among five participants, two bots have 5 and two have 1, which
// puts the player third.
void LeaguesService::MovePlayerToPosition(int position)
{
    auto& participants = m_Storage.GetParticipants();
    if (participants.empty())
        return;
    position = std::clamp(position, 0, static_cast<int>(participants.size()) - 1);
    int bots = 0;
    for (auto& participant : participants) {
        if (!participant)
            continue;
        const bool isPlayer = participant->ParticipantType == LeaguesParticipantType::Player;
        // The counter advances for bots only, so it doesn't matter where the player stands in the
        // stored list.
        const std::int64_t points = isPlayer ? 3 : bots++ < position ? 5 : 1;
        participant->Points = participant->OfflinePoints = points;
    }
    m_Storage.SaveData();
}

} // namespace Features::Leagues
