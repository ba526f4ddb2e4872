/*
 * Declares the listener that links lives and levels to local notifications. Init subscribes and
 * joins the reinitialization; from then on events and Reinitialize calls drive it.
 */
#pragma once

#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::Lives {

/// Schedules the reminder that lives are back when one is lost, and withdraws it once they are.
class LivesNotificationScheduler final : public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                         public Owner {
public:
    // Scheduling and cancelling have to use the same name, or the reminder would outlast the
    // refill.
    static constexpr auto LivesUsedEvent = "lives-used";

    LivesNotificationScheduler(ILivesService& lives,
        Kestrel::Platform::LocalNotifications::ILocalNotificationsService& notifications,
        Levels::ILevelsService& levels, Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Lives(lives), m_Notifications(notifications), m_Levels(levels), m_Reinitialization(reinitialization)
    {
    }

    // Call after ILivesService has been initialized, since the counts are compared at once.
    void Init();
    // Checks again whether the lives are full; the progress argument is not used.
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    void CancelWhenFull();

    ILivesService& m_Lives;
    Kestrel::Platform::LocalNotifications::ILocalNotificationsService& m_Notifications;
    Levels::ILevelsService& m_Levels;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
};

} // namespace Features::Lives
