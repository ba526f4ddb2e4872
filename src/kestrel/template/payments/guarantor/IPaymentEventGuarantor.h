#pragma once

#include "kestrel/platform/payments/IPaymentService.h"

namespace Kestrel::Template::Features::Payments::Guarantor {

/// Delivers each of the last ten finished purchases exactly once to every listener id, in this run or a later one.
class IPaymentEventGuarantor {
public:
    /// A replayed purchase has no product when the catalogue has dropped it.
    using Callback = std::function<void(const Platform::Payments::PaymentServiceEventsData::Purchase&)>;

    virtual ~IPaymentEventGuarantor() = default;

    virtual void Init() = 0;

    /// What the id has missed follows on the next frame, or at once. An id that is new has missed nothing.
    /// A listener that dies before the game does unregisters itself. Throws for an id that is taken.
    virtual void RegisterProductPurchasedListener(
        const std::string& id, Callback callback, bool triggerImmediately = false) = 0;
    /// Purchases still wait for the id.
    virtual void UnregisterProductPurchasedListener(const std::string& id) = 0;
    /// The id counts as new at its next registration.
    virtual void WipeListenerData(const std::string& id) = 0;
};

} // namespace Kestrel::Template::Features::Payments::Guarantor
