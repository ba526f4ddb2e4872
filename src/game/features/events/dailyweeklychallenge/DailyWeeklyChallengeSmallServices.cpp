/*
 * Implements the helpers around the challenge: the no-ads currency, resource paths, the icon set
 * for its levels, the level countdown and the rules for opening by itself. The currency follows
 * the challenge through its new-week event, and the auto display asks it for the enabled state and
 * the unlocked days. The countdown is a coroutine that is cancelled by number, not by handle. The
 * auto display reads its settings from the configs on each question, so absent settings must have
 * an answer everywhere.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeSmallServices.h"

#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges;

void DailyWeeklyChallengeCurrencyService::Init()
{
    // Both hooks are needed: the event empties the currency when a week begins, and the collector
    // brings rewards of this name to `Collect`.
    m_Challenge.NewWeekStarted.Subscribe(this, &DailyWeeklyChallengeCurrencyService::ResetWeek);
    m_Rewards.AddRewardCollector(NoAdsCurrencyName, *this, false);
}

void DailyWeeklyChallengeCurrencyService::Collect(
    const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams)
{
    TrackChanges(m_Model, reason, extraParams).SetAmount(info.Reward->Amount);
    // Raised after the amount is set, so that handlers asking `IsNoAdsPresent` see the new reward.
    OnNoAdsChanged.SafeInvoke();
}

void DailyWeeklyChallengeCurrencyService::ResetWeek()
{
    TrackChanges(m_Model, BalanceChangeReasons::NewWeekStarted).SetAmount(0);
}

std::string DailyWeeklyChallengeGraphicsOverrideService::Path(const char* pattern) const
{
    // A config that is present but switched off counts the same as none: the default folder fills
    // the pattern.
    const bool overridden = m_Config && m_Config->Enable;
    return Format(pattern, overridden ? m_Config->DailyWeeklyChallengeFolder : std::string(Resources::DefaultFolder));
}

namespace {

class IconsOverridesProcessor final : public MahjongGame::IMahjongGameGraphicsFactoryProcessor {
public:
    IconsOverridesProcessor(Kestrel::Platform::Navigator::INavigator& navigator,
        std::optional<DailyWeeklyChallengeGraphicsFactoryIconsOverrideRemoteConfig> config)
        : m_Navigator(navigator), m_Config(std::move(config))
    {
    }

    int Priority() const override { return 1; }
    std::optional<MahjongGame::GraphicsIds> GetUnlockedGraphicsIds() override
    {
        // The current state can be null, so it is tested before its name is read. The scene is
        // checked on each call, so the icons stop applying once another screen is current.
        if (!m_Config || !m_Config->Enable || !m_Navigator.CurrentState()
            || m_Navigator.CurrentState()->Name() != Resources::GameDailyWeeklySceneName)
            return std::nullopt;
        return m_Config->Icons;
    }

private:
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    std::optional<DailyWeeklyChallengeGraphicsFactoryIconsOverrideRemoteConfig> m_Config;
};

} // namespace

void DailyWeeklyChallengeGraphicsFactoryIconsOverrideService::Init()
{
    // The icon config is read once, here, and the processor keeps its own copy. It also keeps a
    // reference to the navigator, which must outlive it.
    m_Factory.AddProcessor(std::make_shared<IconsOverridesProcessor>(m_Navigator, m_Configs.IconsOverride()));
}

void DailyWeeklyChallengeGameTimeService::SetGameTime(float time, bool startImmediately)
{
    // Outdates a loop that is still waiting, which would otherwise go on subtracting from the new
    // time.
    Stop();
    m_TimeLeft = time;
    // Ticks before the start, so listeners show the new time at once, even when the countdown is
    // not started yet.
    TimeTick.SafeInvoke();
    if (startImmediately)
        Start();
}

void DailyWeeklyChallengeGameTimeService::Start()
{
    // A second start while running is ignored, so the current half-second step is not begun again.
    if (m_Started)
        return;
    m_Started = true;
    // The raised number belongs to this loop alone. `Stop` or a later start raises it again, and
    // the old loop ends at its next check.
    Run(++m_Operation);
}

Task<> DailyWeeklyChallengeGameTimeService::Run(int operation)
{
    constexpr float Step = 0.5f;
    // Time falls in whole steps: 1.2 becomes 0.7, 0.2 and then -0.3, so the end comes after 1.5
    // seconds. With no time left at the start, the loop is skipped and `TimeElapsed` is raised
    // without a wait.
    while (m_TimeLeft > 0) {
        co_await Wait::Seconds(Step);
        if (operation != m_Operation)
            co_return;
        // A paused loop keeps waiting and checking its number but takes nothing off, so it can
        // resume or be cancelled.
        if (!m_Paused) {
            m_TimeLeft -= Step;
            TimeTick.SafeInvoke();
            // Handlers of the tick may call `Stop` or `SetGameTime`. Without this second check the
            // outdated loop would go on and could announce the end of a countdown that was
            // replaced.
            if (operation != m_Operation)
                co_return;
        }
    }
    // The state is cleared before the event, because a handler may start a new countdown, whose
    // time and flags would otherwise be overwritten here.
    m_TimeLeft = 0;
    m_Started = false;
    m_Paused = false;
    TimeElapsed.SafeInvoke();
}

std::optional<DailyWeeklyChallengeAutoOpenData> DailyWeeklyChallengeAutoDisplayService::Settings() const
{
    const auto levels = m_Configs.Levels();
    // Empty both when there is no levels config and when that config has no auto-open part.
    return levels ? levels->AutoOpenSettings : std::nullopt;
}

int DailyWeeklyChallengeAutoDisplayService::FromLevel() const
{
    const auto settings = Settings();
    return settings ? settings->FromLevel : 0;
}

void DailyWeeklyChallengeAutoDisplayService::Init()
{
    m_Reinitialization.AddParticipant(*this);
    if (m_Challenge.Enabled())
        ResetDailyCount();
}

void DailyWeeklyChallengeAutoDisplayService::ResetDailyCount()
{
    const auto levels = m_Configs.Levels();
    if (!levels)
        return;
    const auto restart = TimeSpan::TryParse(levels->StartingDayOfWeekData.Time);
    // An unreadable time raises an exception that leaves through `Init` or `Reinitialize`.
    if (!restart)
        throw FormatException(
            Format("The challenge's restart time \"{0}\" is no time of day", levels->StartingDayOfWeekData.Time));
    const DateTime now = DateTime::FromUnixSeconds(m_AppTime.GetCurrentTime());
    if (now.Day() == m_Storage.GetCurrentDay())
        return;
    // Compares minutes since midnight. With a restart at 09:30, or 570, a call at 09:29 gives 569
    // and keeps the views, and one at 09:30 resets them. The stored day is left alone on the early
    // return, so a later call can still reset.
    if (now.Hour() * 60 + now.Minute() < restart->Hours() * 60 + restart->Minutes())
        return;
    m_Storage.ResetViews();
    m_Storage.SetCurrentDay(now.Day());
}

bool DailyWeeklyChallengeAutoDisplayService::CanDisplayInPlace(const std::string& place) const
{
    const auto settings = Settings();
    return settings && settings->HasPlace(place);
}

int DailyWeeklyChallengeAutoDisplayService::GetDisplayPriority() const
{
    const auto settings = Settings();
    return settings ? settings->Priority : std::numeric_limits<int>::max();
}

std::int64_t DailyWeeklyChallengeAutoDisplayService::GetDisplayCooldown() const
{
    const auto settings = Settings();
    return settings ? settings->Cooldown : 0;
}

bool DailyWeeklyChallengeAutoDisplayService::CheckDailyViewLimit() const
{
    const auto settings = Settings();
    // The limit itself is excluded: with a limit of 3, the counts 0, 1 and 2 pass and 3 does not.
    return settings && m_Storage.GetViews() < settings->DailyViewLimit;
}

bool DailyWeeklyChallengeAutoDisplayService::CheckAccessDays() const
{
    const auto settings = Settings();
    if (!settings)
        return false;
    // A week that is over and not refreshed yet counts more unlocked days than it has.
    const int days = std::min(m_Challenge.GetUnlockedDays(), MaxDays);
    // One suitable day is enough. Days with all stars are skipped; of the others, the setting
    // `Play` accepts only days that can be played free, and other settings accept them all. With
    // day 0 finished and day 1 needing an ad, `Play` gives false and `PlayWithAd` gives true.
    for (int day = 0; day < days; ++day) {
        if (m_Days.IsAllStarsCollected(day))
            continue;
        if (settings->AccessType != DailyWeeklyChallengeLevelAccessType::Play
            || m_Days.GetLevelAccessType(day) == DailyWeeklyChallengeLevelAccessType::Play)
            return true;
    }
    return false;
}

Task<> DailyWeeklyChallengeAutoDisplayService::Reinitialize(ReinitializationProgress)
{
    if (m_Challenge.Enabled())
        ResetDailyCount();
    return {};
}

} // namespace Features::DailyWeeklyChallenge
