/*
 * Keeps the count of lives, their maximum and the end of infinite lives in the user model, beside
 * a list of bookings, the times at which missing lives return. Level events take lives and give
 * them back, while RunTimer runs Tick each whole second to correct the bookings, end infinite
 * lives and restore what is due. A running level has its own booking, also held in
 * m_LevelInProgress, which the timer passes over because EndGame settles it. SetBookings saves by
 * itself; a direct edit of the list needs a Save after it.
 */
#include "game/features/progress/lives/LivesService.h"

#include "engine/device/Preferences.h"
#include "game/features/progress/lives/LivesConstants.h"
#include "kestrel/platform/serializableusermodel/StoredBalance.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::Lives {
namespace {

using namespace LivesConstants;
using Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges;

constexpr int LargestInt = std::numeric_limits<int>::max();

// The change is clamped first so that the 64-bit sum can't overflow. The lower bound is applied
// last and wins if the bounds cross, where std::clamp would be undefined. Adding 3 to 4 within 0
// to 5 gives 5.
int ClampedSum(int value, std::int64_t change, int lowest, int highest)
{
    const auto sum = value + std::clamp<std::int64_t>(change, -LargestInt, LargestInt);
    return static_cast<int>(std::max<std::int64_t>(lowest, std::min<std::int64_t>(sum, highest)));
}

} // namespace

LivesService::LivesService(LivesUserModel& model, Kestrel::Platform::AppTime::IAppTimeService& time,
    Kestrel::Template::Configs::IConfigService& config, Levels::ILevelsService& levels,
    CurrencyCoins::ICurrencyCoinsService& coins, IRewardsService& rewards)
    : m_Model(model),
      m_Time(time),
      m_Config(config),
      m_Levels(levels),
      m_Coins(coins),
      m_Rewards(rewards),
      m_AddLivesCollector(std::bind_front(&LivesService::AddLives, this)),
      m_AddMaxLivesCollector(std::bind_front(&LivesService::AddMaxLives, this)),
      m_AddInfinityLivesCollector(std::bind_front(&LivesService::AddInfinityLivesSeconds, this))
{
}

void LivesService::Init()
{
    m_Model.OnChanged.Subscribe(this, [this] { OnLivesUserDataChanged.SafeInvoke(); });
    StartCounts();

    m_Rewards.AddRewardCollector(LivesCurrencyName, m_AddLivesCollector);
    m_Rewards.AddRewardCollector(MaxLivesCurrencyName, m_AddMaxLivesCollector);
    m_Rewards.AddRewardCollector(InfinityLivesCurrencyName, m_AddInfinityLivesCollector);
    RunTimer();

    m_Levels.OnLevelStarted.Subscribe(this, &LivesService::StartGame);
    m_Levels.OnLevelInterrupted.Subscribe(this, [this] { EndGame(false); });
    m_Levels.OnWinLevel.Subscribe(this, [this] { EndGame(true); });
}

void LivesService::StartCounts()
{
    const int maximum = Settings().InitialMaxLives;
    if (MaxLivesCount() < maximum) {
        // In one write: a game ended between the two kept the maximum with the count of lives never granted, which
        // the next start took for a damaged count and kept at zero.
        Preferences::SaveTogether([&] {
            TrackChanges(m_Model, InitialAmountReason).SetMaxLivesCount(maximum);
            SetLives(maximum, InitialAmountReason);
        });
    }
    if (const auto start =
            Kestrel::Platform::SerializableUserModel::StartingBalance(m_Model, "Lives", LivesCount(), maximum))
        SetLives(static_cast<int>(std::min<std::int64_t>(*start, MaxLivesCount())), InitialAmountReason);
}

// Asked for on each use and not kept here. Without a config the price is 0, so PurchaseLives
// refuses.
LivesRemoteConfig LivesService::Settings() const
{
    return m_Config.GetDataOrDefault(
        LivesRemoteConfigPath, LivesRemoteConfig{.InitialMaxLives = 1, .CooldownSeconds = CooldownSeconds});
}

int LivesService::InfinityLivesSecondsLeft() const
{
    if (m_Model.InfinityLivesUntil() <= 0)
        return 0;
    // The lower limit of 1 keeps HasInfinityLives true after the end has passed, until Tick calls
    // EndInfinityLives.
    return static_cast<int>(std::clamp<double>(m_Model.InfinityLivesUntil() - Now(), 1, LargestInt));
}

double LivesService::SmallestTimeToNewLife() const
{
    return m_Model.AddNextLiveTime.empty() ? 0 : std::ranges::min(BoundedBookings(LatestBooking()));
}

double LivesService::LifeLooseTime() const
{
    return m_Model.AddNextLiveTime.empty() ? 0 : std::ranges::max(BoundedBookings(LatestBooking()));
}

// The last missing life can't be further off than one cooldown per missing life: with 3 of 5 lives
// and 360 seconds that is now + 720. A later booking, as after the clock was set back, is cut to
// this.
double LivesService::LatestBooking() const
{
    const std::int64_t missing = std::max<std::int64_t>(MaxLivesCount() - std::int64_t{LivesCount()}, 1);
    return Now() + static_cast<double>(std::max(LivesCooldownSeconds(), 0)) * static_cast<double>(missing);
}

std::vector<double> LivesService::BoundedBookings(double latest) const
{
    auto bookings = m_Model.AddNextLiveTime;
    for (double& due : bookings)
        due = std::min(due, latest);
    return bookings;
}

void LivesService::BoundBookings()
{
    const double latest = LatestBooking();
    // The running level's time is cut by the same limit as its entry in the list, because later
    // steps find that entry by exact equality.
    if (m_LevelInProgress > latest)
        m_LevelInProgress = latest;
    SetBookings(BoundedBookings(latest));
}

int LivesService::GetRefillCoinsPrice() const
{
    const std::int64_t missing = MaxLivesCount() - static_cast<std::int64_t>(LivesCount());
    return ClampedSum(0, Settings().LivePrice * missing, -LargestInt, LargestInt);
}

bool LivesService::PurchaseLives()
{
    const int price = GetRefillCoinsPrice();
    // The charge is tried last, so no coins go when nothing is missing or there is no price.
    if (price < 1 || !m_Coins.TryChargeCoins(RefillLivesForCoinsReason, price))
        return false;
    m_Model.SetLives(MaxLivesCount());
    return true;
}

void LivesService::AddInfinityLivesSeconds(const std::string& reason, std::int64_t seconds, const Json& extraParams)
{
    const double now = Now();
    // Time that already ran out counts as 0, so the new seconds start from now; with 30 left, 130
    // more end 160 from now.
    const double left = std::max(m_Model.InfinityLivesUntil() - now, 0.0);
    m_Model.SetInfinityLivesUntil(left + now + static_cast<double>(seconds));

    const auto secondsBefore = static_cast<std::int64_t>(left);
    InfinityLivesChanged.SafeInvoke(
        {reason, InfinityLivesUserModel, secondsBefore, secondsBefore + seconds, extraParams});
}

void LivesService::AddLives(const std::string& reason, std::int64_t lives, const Json& extraParams)
{
    SetLives(ClampedSum(LivesCount(), lives, 0, MaxLivesCount()), reason, extraParams);
}

void LivesService::AddMaxLives(const std::string& reason, std::int64_t maxLives, const Json& extraParams)
{
    if (const int maximum = ClampedSum(MaxLivesCount(), maxLives, 1, LargestInt); maximum != MaxLivesCount())
        TrackChanges(m_Model, reason, extraParams).SetMaxLivesCount(maximum);
}

void LivesService::StartGame()
{
    // The board is refused without a life, but a cloud state loaded while it was being prepared may have left none:
    // the count stays at 0, and the level's end gives back nothing that was not taken.
    m_LevelTookNoLife = LivesCount() <= 0 && !AreInfinityLivesRunning();
    if (LivesCount() > 0)
        SetLives(LivesCount() - 1, LivesGameStartedReason);

    // Booked now, so that the life returns even if the game is closed during the level.
    m_LevelInProgress = Now() + LivesCooldownSeconds();
    m_Model.AddNextLiveTime.push_back(m_LevelInProgress);
    m_Model.Save();
}

// First undoes the start: drops the level's booking and gives back the life, if one was taken. A
// win stops there. A loss takes the life again and books it one cooldown after the last booking,
// so that lives return one at a time: after a booking at 1200, with 360 seconds, comes 1560. While
// infinite lives run, a loss costs nothing.
void LivesService::EndGame(bool win)
{
    RemoveBooking(std::exchange(m_LevelInProgress, 0));
    const bool tookNoLife = std::exchange(m_LevelTookNoLife, false);
    if (!tookNoLife)
        AddLives(LivesGameEndedReason, 1);

    if (AreInfinityLivesRunning()) {
        SetLives(MaxLivesCount(), LivesGameEndedReason);
        m_Model.AddNextLiveTime.clear();
    } else if (!win && !tookNoLife) {
        const double previous = m_Model.AddNextLiveTime.empty() ? Now() : LifeLooseTime();
        m_Model.AddNextLiveTime.push_back(previous + LivesCooldownSeconds());
        AddLives(LivesGameEndedReason, -1);
    }
    m_Model.Save();
}

Task<> LivesService::RunTimer()
{
    for (;;) {
        // An exception costs one pass; uncaught, it would end the timer loop.
        try {
            // What a pass changes reaches the disk together, as the end of infinite lives and its refill.
            Preferences::SaveTogether([this] { Tick(); });
        } catch (const std::exception&) {
            LogUnhandled(std::current_exception());
        }
        co_await Wait::NextWholeSecond();
    }
}

void LivesService::Tick()
{
    // A loaded state is read into the model in place; one without the counts, or with a negative one, has them
    // started as at a start, where they stayed at the marks of lives never granted and were saved so.
    if (LivesCount() < 0 || MaxLivesCount() < 0)
        StartCounts();
    // Bookings are bounded and completed before due ones are looked for. This goes on during
    // infinite lives too, which then end the pass early, so no life returns by timer meanwhile.
    BoundBookings();
    BookMissingLives();
    if (m_Model.InfinityLivesUntil() > 0) {
        if (Now() <= m_Model.InfinityLivesUntil())
            return;
        EndInfinityLives();
    }
    if (!TidyUpWhenFull())
        RestoreDueLives();
}

void LivesService::BookMissingLives()
{
    auto bookings = m_Model.AddNextLiveTime;
    // With 2 of 5 lives and one booking, 5 - 1 - 2 = 2 are unbooked; at 360 seconds they get now +
    // 360 and now + 720.
    const auto unbooked = MaxLivesCount() - std::ssize(bookings) - LivesCount();
    if (unbooked > 0) {
        const double cooldown = LivesCooldownSeconds();
        for (int i = 1; i <= unbooked; ++i)
            bookings.push_back(Now() + cooldown * i);
    }
    if (LivesCount() == MaxLivesCount())
        bookings.clear();
    SetBookings(std::move(bookings));
}

void LivesService::EndInfinityLives()
{
    m_Model.SetInfinityLivesUntil(0);
    // A running level still holds one life: its booking alone remains, and the count ends one
    // below the maximum, say 4 of 5.
    SetBookings(IsLevelInProgress() ? std::vector{m_LevelInProgress} : std::vector<double>());
    m_Model.SetLives(std::max(MaxLivesCount() - (IsLevelInProgress() ? 1 : 0), 0));
}

// True means that no life is missing and the timer has nothing to restore. Outside a level the
// leftover bookings are then dropped.
bool LivesService::TidyUpWhenFull()
{
    if (LivesCount() < MaxLivesCount())
        return false;

    const auto& bookings = m_Model.AddNextLiveTime;
    if (!IsLevelInProgress())
        SetBookings({});
    else if (!bookings.empty() && !std::ranges::count(bookings, m_LevelInProgress))
        SetBookings({m_LevelInProgress});
    return true;
}

void LivesService::RestoreDueLives()
{
    // Loops over a copy because the body changes the stored list. After a long absence several due
    // bookings return their lives in this one pass, until the count is full.
    for (const double due : std::vector(m_Model.AddNextLiveTime)) {
        if (due == m_LevelInProgress || due >= Now())
            continue;
        RemoveBooking(due);
        SetLives(LivesCount() + 1, LivesByTimerReason);
        if (TidyUpWhenFull())
            return;
    }
}

void LivesService::SetLives(int lives, const std::string& reason, const Json& extraParams)
{
    // A maximum that the settings leave below one can't take the count below zero.
    lives = std::max(lives, 0);
    // A report that is armed for no change would claim the next one as well.
    if (lives != LivesCount())
        TrackChanges(m_Model, reason, extraParams).SetLives(lives);
}

void LivesService::SetBookings(std::vector<double> bookings)
{
    // Tick comes here each second, so without this check an unchanged list would be saved every
    // time.
    if (bookings == m_Model.AddNextLiveTime)
        return;
    m_Model.AddNextLiveTime = std::move(bookings);
    m_Model.Save();
}

// Takes out a single entry, since two lives may share a time, and leaves saving to the caller.
void LivesService::RemoveBooking(double time)
{
    auto& bookings = m_Model.AddNextLiveTime;
    if (const auto found = std::ranges::find(bookings, time); found != bookings.end())
        bookings.erase(found);
}

} // namespace Features::Lives
