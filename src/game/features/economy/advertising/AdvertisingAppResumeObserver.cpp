/*
 * Forwards each return to the foreground to the advertising system unless m_IgnoreAppResume is
 * set. Purchase events and ad events both write that one flag, and the background handler only
 * reads it, so the last event before the return decides.
 */
#include "game/features/economy/advertising/AdvertisingAppResumeObserver.h"

namespace Features::Advertising {

using namespace Kestrel::Platform::Advertising;

AdvertisingAppResumeObserver::AdvertisingAppResumeObserver(IAdvertisingSystem& advertisingSystem,
    Kestrel::Platform::BackgroundState::IApplicationBackgroundStateMonitor& backgroundStateMonitor,
    Kestrel::Platform::Payments::IPaymentService* paymentService,
    IAdvertisingManagerCallbacks& advertisingManagerCallbacks)
    : m_AdvertisingSystem(advertisingSystem),
      m_BackgroundStateMonitor(backgroundStateMonitor),
      m_PaymentService(paymentService),
      m_AdvertisingManagerCallbacks(advertisingManagerCallbacks)
{
}

void AdvertisingAppResumeObserver::Init()
{
    m_BackgroundStateMonitor.ApplicationBackgroundStateChanged.Subscribe(this, [this](bool isInBackground) {
        if (!isInBackground && !m_IgnoreAppResume)
            m_AdvertisingSystem.ProcessAppResume();
    });

    // Without payments the flag is driven by ads alone.
    if (m_PaymentService) {
        m_PaymentService->Events().PurchaseProcessStarted.Subscribe(this, [this] { m_IgnoreAppResume = true; });
        m_PaymentService->Events().PurchaseProcessEnded.Subscribe(this, [this] { m_IgnoreAppResume = false; });
    }

    // Builds a handler that writes a fixed value. Banners are skipped, since one that stays up
    // during play would otherwise suppress returns all that time.
    const auto setIgnored = [this](bool isIgnored) {
        return [this, isIgnored](const std::string&, AdvertisingType type, const auto&...) {
            if (type != AdvertisingType::Banner)
                m_IgnoreAppResume = isIgnored;
        };
    };
    m_AdvertisingManagerCallbacks.AdUnitDisplayRequested.Subscribe(this, setIgnored(true));
    // The flag is raised at the request, before the ad is up, so a failed display must lower it as
    // well as a closed ad.
    m_AdvertisingManagerCallbacks.AdUnitDisplayFailed.Subscribe(this, setIgnored(false));
    m_AdvertisingManagerCallbacks.AdUnitHidden.Subscribe(this, setIgnored(false));
}

} // namespace Features::Advertising
