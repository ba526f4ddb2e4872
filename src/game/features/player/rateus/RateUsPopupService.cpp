/*
 * Decides when the rating popup is due and records what came of it. CanShowRateUs matches a level
 * or a collection count against the configured trigger points and keeps the match in
 * m_PendingTriggerIndex. RecordDisplay or ApplyUsersRateUsAction then moves that index into the
 * storage, so the same point cannot match twice. The config is asked for again on each call.
 */
#include "game/features/player/rateus/RateUsPopupService.h"

namespace Features::RateUs {

RateUsPopupRemoteConfig RateUsPopupService::Config() const
{
    return m_Config.GetDataOrDefault<RateUsPopupRemoteConfig>(RateUsPopupConstants::RemoteConfigKey);
}

AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig RateUsPopupService::GetAutomaticDisplayConfig() const
{
    return Config().AutoOpenSettings.value_or(AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig{});
}

bool RateUsPopupService::CanShowRateUs(RateUsPopupTriggerType type, int triggerNumber)
{
    const RateUsPopupRemoteConfig config = Config();
    if (config.Disabled || m_Storage.RateUsCompleted())
        return false;
    if (m_PendingTriggerIndex != -1)
        return true;
    // Without trigger points nothing becomes due.
    const auto& points = config.TriggerPoints.value_or(std::vector<RateUsPopupTriggerPoint>{});
    const int used = m_Storage.CurrentTriggerIndex();
    const int count = static_cast<int>(points.size());
    std::optional<int> candidate;
    // The first unused point of this type that is not below the number decides, so the points of
    // one type need rising numbers. With levels 10 and 20, level 15 stops at 20 and is not due.
    for (int index = std::max(used + 1, 0); index < count; ++index) {
        const auto& point = points[static_cast<std::size_t>(index)];
        if (point.TriggerType != type || point.TriggerNumber < triggerNumber)
            continue;
        if (point.TriggerNumber > triggerNumber)
            return false;
        candidate = index;
        break;
    }
    if (!candidate) {
        if (type == RateUsPopupTriggerType::Applique)
            return false;
        std::optional<int> highest;
        for (const auto& point : points) {
            if (point.TriggerType == RateUsPopupTriggerType::Levels)
                highest = std::max(highest.value_or(point.TriggerNumber), point.TriggerNumber);
        }
        if (!highest || triggerNumber < *highest)
            return false;
        // Zero or less counts as 1, which also keeps the division below from a zero divisor.
        const int step = std::max(1, config.LevelsForRepeat);
        const int beyond = triggerNumber - *highest;
        // With no index used yet, a level between two steps is accepted too.
        if (beyond % step != 0 && used != -1)
            return false;
        // Repeats number on past the last point: three points, highest level 20 and step 10 make
        // level 40 index 2 + 20 / 10 = 4.
        candidate = (count - 1) + beyond / step;
    }
    if (*candidate <= used)
        return false;
    m_PendingTriggerIndex = *candidate;
    return true;
}

void RateUsPopupService::RecordDisplay()
{
    if (Config().Disabled)
        return;
    if (m_PendingTriggerIndex == -1)
        throw ArgumentException("m_PendingTriggerIndex is -1, but RecordDisplay is called");
    m_Storage.SetCurrentTriggerIndex(std::exchange(m_PendingTriggerIndex, -1));
    m_Storage.SetRateUsDisplayCount(m_Storage.RateUsDisplayCount() + 1);
    m_Storage.SaveStorage();
    DisplayAmountChanged.SafeInvoke(m_Storage.RateUsDisplayCount());
}

void RateUsPopupService::ApplyUsersRateUsAction(RateUsPopupActionType action, int stars)
{
    if (Config().Disabled)
        return;
    // An answer uses up the pending point as well, when RecordDisplay has not done so.
    if (m_PendingTriggerIndex != -1)
        m_Storage.SetCurrentTriggerIndex(std::exchange(m_PendingTriggerIndex, -1));
    // Rate with four stars or more ends the popup for good. Other answers pass over one more
    // index, except Later without one to three stars, which leaves the index alone.
    if (action == RateUsPopupActionType::Rate && stars >= 4)
        m_Storage.SetRateUsCompleted(true);
    else if (action != RateUsPopupActionType::Later || (stars >= 1 && stars <= 3))
        m_Storage.SetCurrentTriggerIndex(m_Storage.CurrentTriggerIndex() + 1);
    m_Storage.SaveStorage();
    RateActionApplied.SafeInvoke(action, stars);
}

} // namespace Features::RateUs
