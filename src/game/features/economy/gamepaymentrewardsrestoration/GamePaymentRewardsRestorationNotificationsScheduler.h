/*
 * Ties one local notification to the payment service's purchase events. Init clears what an
 * earlier session may have left, then arms the notification whenever a purchase starts and cancels
 * it when the purchase ends. If the game closes between the two events, no cancel runs and the
 * notification stays armed.
 */
#pragma once

#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"
#include "kestrel/platform/payments/IPaymentService.h"

namespace Features::GamePaymentRewardsRestoration {

// Arming and cancelling must use the same name, or the cancel would leave the notification in
// place.
struct GamePaymentRewardsRestorationNotificationsConstants {
    static constexpr auto RewardRestoredEvent = "reward-restored";
};

/// Keeps a notification armed during a purchase, so that a player whose game closes meanwhile is called back.
class GamePaymentRewardsRestorationNotificationsScheduler final : public Owner {
public:
    GamePaymentRewardsRestorationNotificationsScheduler(
        Kestrel::Platform::LocalNotifications::ILocalNotificationsService& notificationsService,
        Kestrel::Platform::Payments::IPaymentService& paymentService)
        : m_NotificationsService(notificationsService), m_PaymentService(paymentService)
    {
    }

    void Init()
    {
        m_NotificationsService.CancelEvent(GamePaymentRewardsRestorationNotificationsConstants::RewardRestoredEvent);
        auto& events = m_PaymentService.Events();
        events.PurchaseProcessStarted.Subscribe(this, [this] {
            m_NotificationsService.InvokeEvent(
                GamePaymentRewardsRestorationNotificationsConstants::RewardRestoredEvent);
        });
        events.PurchaseProcessEnded.Subscribe(this, [this] {
            m_NotificationsService.CancelEvent(
                GamePaymentRewardsRestorationNotificationsConstants::RewardRestoredEvent);
        });
    }

private:
    // Both services are held by reference and must outlive the scheduler.
    Kestrel::Platform::LocalNotifications::ILocalNotificationsService& m_NotificationsService;
    Kestrel::Platform::Payments::IPaymentService& m_PaymentService;
};

} // namespace Features::GamePaymentRewardsRestoration
