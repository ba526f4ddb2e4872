/*
 * Declares the observer that turns background changes into ProcessAppResume calls. Construction
 * only stores the collaborators, and nothing is observed until Init has subscribed.
 */
#pragma once

#include "game/features/economy/advertising/IAdvertisingSystem.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/platform/backgroundstate/IApplicationBackgroundStateMonitor.h"
#include "kestrel/platform/payments/IPaymentService.h"

namespace Features::Advertising {

/// Reports returns from the background, except those from a purchase or a full-screen ad.
class IAdvertisingAppResumeObserver {
public:
    virtual ~IAdvertisingAppResumeObserver() = default;

    virtual void Init() = 0;
};

class AdvertisingAppResumeObserver final : public Owner, public IAdvertisingAppResumeObserver {
public:
    AdvertisingAppResumeObserver(IAdvertisingSystem& advertisingSystem,
        Kestrel::Platform::BackgroundState::IApplicationBackgroundStateMonitor& backgroundStateMonitor,
        Kestrel::Platform::Payments::IPaymentService* paymentService,
        Kestrel::Platform::Advertising::IAdvertisingManagerCallbacks& advertisingManagerCallbacks);

    // Call it once, after construction, because each call adds the subscriptions again.
    void Init() override;

private:
    // Held by reference, like the monitor and the callbacks, so these objects must outlive the
    // observer.
    IAdvertisingSystem& m_AdvertisingSystem;
    Kestrel::Platform::BackgroundState::IApplicationBackgroundStateMonitor& m_BackgroundStateMonitor;
    /// Null in a run without payments.
    Kestrel::Platform::Payments::IPaymentService* m_PaymentService;
    Kestrel::Platform::Advertising::IAdvertisingManagerCallbacks& m_AdvertisingManagerCallbacks;
    // True between the start and end of a purchase or of an ad other than a banner. It starts
    // false, so a return before any of these is reported.
    bool m_IgnoreAppResume = false;
};

} // namespace Features::Advertising
