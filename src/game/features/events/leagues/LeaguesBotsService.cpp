/*
 * Simulates how the bots of a league earn points over time. A loop started by LoadLeague regularly
 * runs CheckBotsProgressInternal, which schedules a bot's next reward, splits a reward that has
 * come due into timed chunks, and collects the chunks whose time has passed. The schedule lives in
 * m_Storage and depends on the clock, so time spent paused is caught up at the next check. An
 * immediate distribution pulls scheduled rewards forward to now. Rising ids make outdated loops
 * and delayed resumes end by themselves.
 */
#include "game/features/events/leagues/LeaguesBotsService.h"

#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "game/features/events/leagues/LeaguesTime.h"

#include <cfenv>
#include <chrono>

namespace Features::Leagues {

using namespace LeaguesTime;

namespace {
constexpr auto DebugTag = "[D]";
}

// Parses a type's times once per calculation and caches them. Times that can't be parsed are
// dropped, and an unknown type gets an empty list, which Schedule later reports as a failure.
const std::vector<LeaguesBotsService::TimePoint>& LeaguesBotsService::Calculation::TimePointsOf(
    const std::string& botType)
{
    if (const auto found = TimePoints.find(botType); found != TimePoints.end())
        return found->second;
    std::vector<TimePoint> points;
    if (const auto* settings = Settings(botType))
        for (const auto& acquisition : settings->PointsAcquisition.Acquisitions)
            if (const auto span = ParseTimeOfDay(acquisition.Time))
                points.push_back({*span, acquisition});
    // Schedule takes the first point that is late enough, so it needs this order. Of several
    // points with the same time, just the first in the config has an effect, because both lookups
    // stop there.
    std::ranges::stable_sort(points, {}, &TimePoint::Span);
    return TimePoints[botType] = std::move(points);
}

// Reads the configs anew for each calculation, so a changed config takes effect at the next check,
// while a single check works with one consistent set.
LeaguesBotsService::Calculation LeaguesBotsService::MakeCalculation() const
{
    // A missing record is a configuration error: the bots then earn nothing and the league goes on.
    return {.LeagueType = m_Storage.LeagueType(),
        .General = m_Configs.BotsGeneralSettings().value_or(LeaguesBotsGeneralSettingsRemoteConfig{}),
        .Bots = m_Configs.BotsSettings().value_or(LeaguesBotsSettingsRemoteConfig{})};
}

// Bots are stored with their type alone; the first check finds them without a reward time and
// schedules them. The reset must come first, since it would wipe the values set after it.
void LeaguesBotsService::StartNewLeague(std::string leagueType, std::int64_t startDate, std::int64_t endDate,
    const OrderedMap<std::string, std::string>& bots)
{
    m_Storage.Reset();
    m_Storage.SetLeagueType(std::move(leagueType));
    m_Storage.SetLeagueStartTime(startDate);
    m_Storage.SetLeagueEndTime(endDate);
    for (const auto& [name, type] : bots)
        m_Storage.BotsState().insert_or_assign(name, LeaguesBotsStoredBotState{.BotType = type});
    m_Storage.SaveStorage();
    LoadLeague();
}

// Works on whatever the storage holds and does not reset it, so it can also continue a stored
// league. The count of immediate distribution attempts starts again at 0.
void LeaguesBotsService::LoadLeague()
{
    CheckConfigs();
    m_Counter = 0;
    // The new id makes a loop from an earlier call end when it next wakes up, so two loops don't
    // keep running side by side.
    Manage(++m_LoopId);
}

// While paused, the loop goes on waking up but skips the check.
Task<> LeaguesBotsService::Manage(std::int64_t loopId)
{
    while (loopId == m_LoopId) {
        if (!m_Paused)
            CheckBotsProgressInternal(0);
        co_await Wait::RealSeconds(ManagingIntervalSeconds);
    }
}

// A pause ends by itself after UnpauseIntervalSeconds. Pausing again takes a new id, which cancels
// the earlier wait and starts the full interval anew.
void LeaguesBotsService::PauseService()
{
    m_Paused = true;
    Unpause(++m_UnpauseId);
}

Task<> LeaguesBotsService::Unpause(std::int64_t unpauseId)
{
    co_await Wait::Seconds(UnpauseIntervalSeconds);
    if (unpauseId == m_UnpauseId)
        ResumeService();
}

// Raising the id drops the automatic resume that is still waiting, so it can't cut short a later
// pause. The check at the end catches up at once instead of waiting for the loop.
void LeaguesBotsService::ResumeService()
{
    if (!m_Paused)
        return;
    m_Paused = false;
    ++m_UnpauseId;
    CheckBotsProgressInternal(0);
}

// Ends the loop and a waiting resume through their ids; the stored bots and their schedule stay as
// they are.
void LeaguesBotsService::Reset()
{
    ++m_LoopId;
    ++m_UnpauseId;
    m_Paused = false;
}

void LeaguesBotsService::SetDebugMode(bool on)
{
    m_Storage.SetDebugMode(on);
    m_Storage.SaveStorage();
}

void LeaguesBotsService::SetTimeDebugMode(bool on)
{
    m_Storage.SetTimeDebugMode(on);
    m_Storage.SaveStorage();
}

// Finds the first time point at or after the given moment, going on from the next midnight when
// the day has none left. With points at 09:00 and 18:00, a start at 20:00 leads to 09:00 the next
// day. The depth limit stops the recursion for a type without usable points; the stored times are
// then unchanged and the result is false.
bool LeaguesBotsService::Schedule(
    const std::string& name, LeaguesBotsStoredBotState& state, std::int64_t from, Calculation& calculation, int depth)
{
    if (depth >= 7) {
        if (m_Storage.DebugMode())
            m_Logger.Error("[D] Name = " + name + ": Recursion reached max depth for botType '" + state.BotType + "'");
        return false;
    }
    const auto& points = calculation.TimePointsOf(state.BotType);
    const std::int64_t timeOfDay = SecondsOfDay(from);
    const auto nearest = std::ranges::find_if(points, [&](const TimePoint& point) { return point.Span >= timeOfDay; });
    if (nearest == points.end())
        return Schedule(name, state, Midnight(from) + SecondsPerDay, calculation, depth + 1);
    const auto* settings = calculation.Settings(state.BotType);
    // A point at 36,000 seconds with a scatter of 600 is drawn from about 35,400 to 36,600. The
    // upper limit on the scatter keeps the sums within int.
    const std::int64_t scatter = settings ? std::max(0, settings->PointsAcquisition.ScatterSeconds) : 0;
    std::int64_t drawn = nearest->Span;
    if (scatter > 0 && scatter < std::numeric_limits<int>::max() / 4)
        drawn =
            Random::Shared().Next(static_cast<int>(nearest->Span - scatter), static_cast<int>(nearest->Span + scatter));
    // The draw may lie before the starting moment, so it is raised to it. The checkpoint keeps the
    // time without scatter, because PointsToDistribute finds the point by it and the next search
    // starts right after it.
    state.NextRewardTime = std::max(from, Midnight(from) + drawn);
    state.NextRewardTimeCheckpoint = Midnight(from) + nearest->Span;
    if (m_Storage.DebugMode())
        m_Logger.Information("[D] Name = " + name + ": " + Format("Scheduled next reward at {0} ", state.NextRewardTime)
            + Format("for checkpoint {0}", state.NextRewardTimeCheckpoint));
    return true;
}

// Multiplies the league's daily base by the bot's multiplier, the point's portion, the weekday,
// one score modifier and a random spread, then rounds to the configured step. A base of 1,000 with
// 1.5, a portion of 0.25, a weekday factor of 2, a modifier of 0.5 and no spread gives 375; with a
// step of 10, the 37.5 steps round to 38, so 380 is returned.
double LeaguesBotsService::PointsToDistribute(
    const std::string& name, const LeaguesBotsStoredBotState& state, Calculation& calculation) const
{
    const auto* settings = calculation.Settings(state.BotType);
    if (!settings)
        return 0;
    const std::int64_t checkpoint = state.NextRewardTimeCheckpoint;
    const auto& points = calculation.TimePointsOf(state.BotType);
    // Needs an exact match, so if the config's times change after scheduling, this reward is worth
    // 0 and the bot moves on to the next new time.
    const auto point = std::ranges::find(points, SecondsOfDay(checkpoint), &TimePoint::Span);
    if (point == points.end()) {
        if (m_Storage.DebugMode())
            m_Logger.Error(
                "{0} Name = {1}: Couldn't find appropriate time point: {2}", DebugTag, name, SecondsOfDay(checkpoint));
        return 0;
    }
    const auto* base = calculation.General.PointsPerDayPerLeague.TryGet(calculation.LeagueType);
    if (!base) {
        if (m_Storage.DebugMode())
            m_Logger.Error("[D] [P] Name = " + name + ": No base points for league '" + calculation.LeagueType + "'");
        return 0;
    }
    const float botBase = settings->PointsPerDayMultiplier * static_cast<float>(*base);
    double result = static_cast<double>(botBase) * static_cast<double>(point->Settings.Portion);
    if (const auto* day = settings->DailyMultipliers.TryGet(WeekdayName(Weekday(checkpoint))))
        result *= *day;
    // Positive when the bot is ahead of the player; without a data provider the two count as
    // level.
    const std::int64_t difference =
        m_DataProvider ? Amounts::Subtract(m_DataProvider->GetBotScore(name), m_DataProvider->GetPlayerScore()) : 0;
    // The first modifier that fits wins, so their order in the config matters: with a lead of
    // 1,200, a Greater 500 placed before a Greater 1,000 hides the second. Both comparisons
    // include the limit itself.
    for (const auto& modifier : settings->ScoreModifiers) {
        const bool applies = modifier.Comparison == ModifierComparison::Greater ? difference >= modifier.Value
            : modifier.Comparison == ModifierComparison::Lower                  ? difference <= modifier.Value
                                                                                : false;
        if (applies) {
            result *= modifier.Multiplier;
            break;
        }
    }
    // A spread of 0.1 gives a factor between 0.9 and 1.1.
    const float spread = settings->PointsAcquisition.PointsSpread;
    const float drawn = spread == 0 ? 0.0f : Random::Shared().Range(-spread, spread);
    result *= static_cast<double>(1.0f + drawn);
    const std::int64_t rounding = calculation.General.RoundingValue;
    // Without a rounding step there are no chunks to pay, so nothing is earned.
    if (rounding == 0 || !std::isfinite(result))
        return 0;
    // Halves go to the even neighbour, as the default rounding mode does.
    const double rounded = std::nearbyint(result / static_cast<double>(rounding)) * static_cast<double>(rounding);
    if (m_Storage.DebugMode())
        m_Logger.Information("{0} [P] Name = {1}: final pointsToDistribute = {2}", DebugTag, name, rounded);
    return rounded;
}

// Splits the reward into chunks of one rounding step each, timed from the bot's reward time on.
// For 380 points, a step of 10 and an interval of 3,800 seconds, this makes 38 chunks 100 seconds
// apart. It must run before the next Schedule, which overwrites the times it reads.
bool LeaguesBotsService::Distribute(const std::string& name, LeaguesBotsStoredBotState& state, Calculation& calculation)
{
    const double points = PointsToDistribute(name, state, calculation);
    if (points == 0)
        return false;
    const std::int64_t rounding = calculation.General.RoundingValue;
    const std::int64_t chunks = Amounts::Truncate(points / static_cast<double>(rounding));
    const auto* settings = calculation.Settings(state.BotType);
    const int interval = settings ? settings->PointsAcquisition.IntervalSeconds : 0;
    // A chunk count past a day's seconds would only flood the save; the points beyond it are the bot's luck.
    const std::int64_t count = std::min<std::int64_t>(chunks, SecondsPerDay);
    // Cut to whole seconds, so with more chunks than seconds in the interval the step is 0 and
    // they come due together.
    const int step = count > 0 ? static_cast<int>(static_cast<float>(interval) / static_cast<float>(count)) : 0;
    for (std::int64_t i = 0; i < count; ++i)
        state.PendingRewards.push_back(
            {.Time = Amounts::Add(state.NextRewardTime, Amounts::Multiply(i, step)), .Points = rounding});
    if (m_Storage.DebugMode())
        m_Logger.Information("{0} Name = {1}: distributions = {2},", DebugTag, name, count);
    return true;
}

// Removes the chunks it counts, so they are paid once. It stops at the first chunk that is not due
// yet, and whatever stands behind that one waits for a later call.
std::int64_t LeaguesBotsService::Collect(LeaguesBotsStoredBotState& state, std::int64_t now)
{
    std::int64_t sum = 0;
    std::size_t taken = 0;
    while (taken < state.PendingRewards.size() && state.PendingRewards[taken].Time <= now)
        sum = Amounts::Add(sum, state.PendingRewards[taken++].Points);
    state.PendingRewards.erase(state.PendingRewards.begin(), state.PendingRewards.begin() + static_cast<long>(taken));
    return sum;
}

// A fakeTime of 0 means the real clock. Save and announcement are skipped when nothing has
// changed, which keeps the frequent checks cheap.
void LeaguesBotsService::CheckBotsProgressInternal(std::int64_t fakeTime)
{
    const auto started = std::chrono::steady_clock::now();
    auto calculation = MakeCalculation();
    std::int64_t now = fakeTime != 0 ? fakeTime : Now();
    // Time stops at the league's end, so chunks timed after it are not collected.
    now = std::min(now, m_Storage.LeagueEndTime());
    if (m_Storage.DebugMode())
        m_Logger.Information("{0} Check bots progress at {1}", DebugTag, now);

    // Bots by type, in the order of each type's first bot.
    std::vector<std::string> types;
    for (const auto& [name, state] : m_Storage.BotsState())
        if (std::ranges::find(types, state.BotType) == types.end())
            types.push_back(state.BotType);

    BotPoints collected;
    bool changed = false;
    for (const auto& type : types) {
        // Bots whose type is not in the config keep their schedule and pending chunks untouched.
        if (!calculation.Settings(type))
            continue;
        for (auto& [name, state] : m_Storage.BotsState()) {
            if (state.BotType != type)
                continue;
            // A time of 0 marks a bot that has not been scheduled yet. The |= evaluates the call
            // even when changed is already true, which a short-circuiting || would not.
            if (state.NextRewardTime == 0) {
                changed |= Schedule(name, state, now, calculation);
                if (state.NextRewardTime == 0) {
                    if (m_Storage.DebugMode())
                        m_Logger.Error("[D] Name = " + name + ": Couldn't assign initial reward time");
                    continue;
                }
            }
            // Works through missed rewards one by one: two full days away with two points a day
            // make four passes.
            while (now >= state.NextRewardTime) {
                changed |= Distribute(name, state, calculation);
                changed = true;
                // The added second steps past the checkpoint just handled; without it the search,
                // which includes its starting moment, would find the same point again. A failed
                // search leaves the reward time in the past, so the loop has to be left here.
                if (!Schedule(name, state, Amounts::Add(state.NextRewardTimeCheckpoint, 1), calculation))
                    break;
            }
            if (const std::int64_t points = Collect(state, now); points >= 1) {
                collected.insert_or_assign(name, points);
                changed = true;
            }
        }
    }

    // The bots' schedule and the points they collected reach the disk together, so that no point is paid twice
    // or lost when the game is killed in between.
    Preferences::SaveTogether([&] {
        if (changed)
            m_Storage.SaveStorage();
        if (!collected.empty()) {
            if (m_Storage.DebugMode()) {
                std::string text = "[D] Bots acquired points: ";
                for (std::size_t i = 0; const auto& [name, points] : collected)
                    text += (i++ ? ", " : "") + Format("{0} = {1}", name, points);
                m_Logger.Information(text);
            }
            BotsAcquiredPoints.SafeInvoke(collected);
        }
    });
    if (m_Storage.TimeDebugMode())
        m_Logger.Information("{0} CheckBotsProgressInternal took {1} ms", "[TD]",
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
}

// Just logs what it finds; the calculations have their own fallbacks for missing values. The
// checks per bot type are skipped while no bots are stored.
void LeaguesBotsService::CheckConfigs() const
{
    const auto general = m_Configs.BotsGeneralSettings().value_or(LeaguesBotsGeneralSettingsRemoteConfig{});
    const auto leagues = m_Configs.GeneralSettings();
    if (general.PointsPerDayPerLeague.size() != (leagues ? leagues->Leagues.size() : 0))
        m_Logger.Error("GeneralConfig: There are missed PointsPerDayPerLeague configs");
    if (general.RoundingValue == 0)
        m_Logger.Error("GeneralConfig: RoundingValue can't be 0");
    if (m_Storage.BotsState().empty())
        return;
    const auto bots = m_Configs.BotsSettings().value_or(LeaguesBotsSettingsRemoteConfig{});
    for (const auto& [name, state] : const_cast<LeaguesBotsStorage&>(m_Storage).BotsState())
        if (!bots.Bots.contains(state.BotType))
            m_Logger.Error("Bot type {0} is not found in remote config", state.BotType);
    for (const auto& [type, settings] : bots.Bots) {
        if (settings.PointsAcquisition.Acquisitions.empty())
            m_Logger.Error("Acquisition: Empty array in bot '" + type + "' config");
        for (const auto& acquisition : settings.PointsAcquisition.Acquisitions)
            if (!ParseTimeOfDay(acquisition.Time))
                m_Logger.Error("Acquisition: Can't parse Acquisition time '" + acquisition.Time + "' in bot '" + type
                    + "' config");
        // One entry per weekday is expected; for a missing day PointsToDistribute applies no
        // weekday factor.
        if (settings.DailyMultipliers.size() != 7)
            m_Logger.Error("Multipliers: There are missed multipliers configs in bot '" + type + "' config");
    }
}

// The template lists attempt numbers, and how often the current one occurs is the number of bots
// to pay. With 2, 5, 5 the second attempt pays one bot, the fifth up to two, and the count then
// returns to 0.
void LeaguesBotsService::IncreaseImmediateDistributionAttempt()
{
    m_Counter = Amounts::Add(m_Counter, 1);
    const auto general = m_Configs.BotsGeneralSettings();
    if (!general || general->ImmediateDistributionTemplate.empty())
        return;
    const auto& pattern = general->ImmediateDistributionTemplate;
    const auto wanted = static_cast<std::size_t>(std::ranges::count(pattern, m_Counter));
    if (m_Storage.DebugMode())
        m_Logger.Information("{0} [I.D.] Checked, counter = {1}, botsCount = {2}", DebugTag, m_Counter, wanted);
    if (wanted == 0)
        return;
    auto calculation = MakeCalculation();
    const auto found = SearchBotsForImmediateDistribution(calculation, wanted);
    // The count restarts even when no suitable bot was found, so a fruitless last attempt is not
    // repeated.
    if (m_Counter >= std::ranges::max(pattern)) {
        if (m_Storage.DebugMode())
            m_Logger.Information("[D] [I.D.] Counter reached max value and will be reset to 0");
        m_Counter = 0;
    }
    if (found.empty()) {
        if (m_Storage.DebugMode())
            m_Logger.Information("[D] [I.D.] Can't find any bots for immediate distribution");
        return;
    }
    // Changes the reward time but not the checkpoint, so the check below pays that checkpoint's
    // reward early and schedules the one after it. The reward is moved forward, not added.
    const std::int64_t now = Now();
    for (const auto& name : found)
        m_Storage.BotsState().at(name).NextRewardTime = now;
    m_Storage.SaveStorage();
    CheckBotsProgressInternal(0);
}

// Considers bots with a scheduled reward before the league's end and no chunks pending, and
// prefers those whose reward is nearest. Bots with equal times keep their stored order.
std::vector<std::string> LeaguesBotsService::SearchBotsForImmediateDistribution(
    Calculation& calculation, std::size_t count)
{
    struct Candidate {
        std::string Name;
        std::int64_t NextRewardTime = 0;
    };
    std::vector<Candidate> kept;
    for (const auto& [name, state] : m_Storage.BotsState()) {
        if (!state.PendingRewards.empty() || state.NextRewardTime == 0
            || state.NextRewardTime > m_Storage.LeagueEndTime() || !calculation.Settings(state.BotType))
            continue;
        // The estimate draws its own random spread, so the amount paid later can differ from it.
        const double estimate = PointsToDistribute(name, state, calculation);
        // The second condition matters when the threshold is 0 or less, since bots with nothing to
        // earn would otherwise take up places.
        if (estimate >= static_cast<double>(calculation.General.ImmediateDistributionPointsThreshold) && estimate > 0)
            kept.push_back({name, state.NextRewardTime});
    }
    std::ranges::stable_sort(kept, {}, &Candidate::NextRewardTime);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kept.size() && i < count; ++i)
        names.push_back(kept[i].Name);
    return names;
}

} // namespace Features::Leagues
