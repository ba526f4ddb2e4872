/*
 * Declares the tutorial's view of the main popup, which combines a followed popup with a flag set
 * from outside.
 */
#pragma once

#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeTutorialSystem.h"

namespace Features::DailyWeeklyChallenge {

class DailyWeeklyChallengeTutorialSystem final : public IDailyWeeklyChallengeTutorialSystem, public Owner {
public:
    explicit DailyWeeklyChallengeTutorialSystem(IDailyWeeklyChallengeSystem& system) : m_System(system) {}

    void Init() override;
    // Both are needed: the flag is not reset when the popup goes, so the pointer guards against a
    // stale true.
    bool IsChallengePopupOpened() const override { return m_Popup && m_Opened; }
    void SetPopupOpened(bool isOpened) override { m_Opened = isOpened; }
    Task<> WaitWhileChallengePopupShown() override;

private:
    Task<> Follow(Kestrel::Platform::PopupManager::PopupPtr popup);

    IDailyWeeklyChallengeSystem& m_System;
    // Null when no popup is being followed.
    Kestrel::Platform::PopupManager::PopupPtr m_Popup;
    bool m_Opened = false;
};

} // namespace Features::DailyWeeklyChallenge
