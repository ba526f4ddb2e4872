#pragma once

#include "kestrel/platform/backgroundstate/IApplicationBackgroundStateMonitor.h"
#include "kestrel/platform/paymentsstore/PaymentServiceStoreAdapterHooks.h"

namespace Kestrel::Template::Features::Payments::Utils {

class PaymentServiceStoreAdapterForegroundMonitor final
    : public Platform::PaymentsStore::IPaymentServiceStoreAdapterForegroundMonitor,
      public Owner {
public:
    explicit PaymentServiceStoreAdapterForegroundMonitor(
        Platform::BackgroundState::IApplicationBackgroundStateMonitor& monitor)
    {
        monitor.ApplicationBackgroundStateChanged.Subscribe(this, [this](bool isBackground) {
            if (!isBackground)
                AppEntersForeground.SafeInvoke();
        });
    }
};

} // namespace Kestrel::Template::Features::Payments::Utils
