/*
 * Puts the current win streak multiplier, even one of 1, into the extra parameters of balance
 * events whose reason is the level reward; other events pass unchanged.
 */
#include "game/features/levelend/winstreak/WinStreakAnalyticsEventPreprocessor.h"

#include "game/features/levelend/levelrewards/LevelRewardsConstants.h"

namespace Features::WinStreak {
namespace {

constexpr auto BalanceChanged = "balance_changed";
constexpr auto Reason = "reason";
constexpr auto ExtraParamName = "extraParams";
constexpr auto WinStreakMult = "win_streak_mult";

} // namespace

void WinStreakAnalyticsEventPreprocessor::Process(IAnalyticsEvent& event)
{
    if (event.Name() != BalanceChanged
        || event.TryGetValue(Reason) != LevelRewards::LevelRewardsConstants::LevelRewardsReason)
        return;

    // Missing parameters start as an empty object, while text that is not a JSON object, or
    // already has the multiplier, is left as it is.
    auto extra = Json::TryParse(event.TryGetValue(ExtraParamName).value_or("{}"));
    if (!extra || !extra->IsObject() || extra->Contains(WinStreakMult))
        return;
    (*extra)[WinStreakMult] = m_Streak.GetCurrentMult();
    event.AddParam(ExtraParamName, *extra);
}

} // namespace Features::WinStreak
