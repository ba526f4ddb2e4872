/*
 * Turns the payment service's purchase event into deliveries that outlast a restart. A purchase is
 * numbered and saved first, then offered to the registered callbacks, and the storage notes which
 * id has had it. Registration of a known id replays the stored purchases through the same
 * NotifyWithProduct, so live and replayed purchases share one check against double delivery. Init
 * has to run for new purchases to arrive.
 */
#include "kestrel/template/payments/guarantor/PaymentEventGuarantor.h"

namespace Kestrel::Template::Features::Payments::Guarantor {

PaymentEventGuarantor::PaymentEventGuarantor(
    PaymentEventGuarantorStorage& storage, Platform::Payments::IPaymentService& paymentService, Logger logger)
    : m_Storage(storage), m_PaymentService(paymentService), m_Logger(std::move(logger))
{
}

void PaymentEventGuarantor::Init()
{
    m_PaymentService.Events().ProductPurchased.Subscribe(this, &PaymentEventGuarantor::OnProductPurchased);
    if (m_Storage.CleanOldData())
        m_Storage.Save();
}

void PaymentEventGuarantor::RegisterProductPurchasedListener(
    const std::string& id, Callback callback, bool triggerImmediately)
{
    if (id.empty())
        throw ArgumentNullException("Id can't be null");
    if (!callback)
        throw ArgumentNullException("Callback can't be null");
    if (m_Listeners.contains(id))
        throw ArgumentException("Listener with id = '" + id + "' already exists");
    m_Listeners.Add(id, std::move(callback));

    // With events 4 to 13 stored, a new id gets those ten marked as processed, so its callback
    // first runs for event 14.
    if (!m_Storage.IsKnownFeature(id)) {
        // The feature did not exist when the stored purchases were made.
        m_Storage.RegisterFeature(id);
        for (const auto& event : m_Storage.GetEvents())
            m_Storage.MarkEventProcessed(id, event.EventId);
        m_Storage.Save();
    } else if (triggerImmediately) {
        // This goes through every listener, not just the new one; those already served are skipped
        // by their processed marks.
        NotifyImmediately();
    } else {
        NotifyOnNextFrame();
    }
}

void PaymentEventGuarantor::WipeListenerData(const std::string& id)
{
    if (m_Storage.DeleteFeature(id))
        m_Storage.Save();
}

void PaymentEventGuarantor::OnProductPurchased(const Purchase& data)
{
    if (!data.Product || data.Product->VirtualId.empty()) {
        m_Logger.Warning("Product virtual id is empty. Ignoring event.");
        return;
    }

    // Saved before any listener runs: those whom the game's end cuts off get it at the next start.
    const std::int64_t eventId = m_Storage.GetLastEventId() + 1;
    m_Storage.RecordNewEvent({eventId, data.Product->VirtualId, data.ExtraData, !data.IsInitiatedByUser});
    m_Storage.IncreaseLastEventId();
    m_Storage.Save();

    if (NotifyWithProduct(eventId, data))
        m_Storage.Save();
}

Task<> PaymentEventGuarantor::NotifyOnNextFrame()
{
    co_await Wait::NextFrame();
    NotifyImmediately();
}

void PaymentEventGuarantor::NotifyImmediately()
{
    bool delivered = false;
    // GetEvents returns a copy, so a callback that leads to a new purchase does not disturb this
    // loop.
    for (const auto& event : m_Storage.GetEvents())
        delivered |= NotifyWithProduct(event.EventId, FindProductFromData(event));
    if (delivered)
        m_Storage.Save();
}

auto PaymentEventGuarantor::FindProductFromData(const PaymentEventGuarantorEventData& event) const -> Purchase
{
    return {
        m_PaymentService.Database().GetProductForVirtualId(event.ProductVirtualId), event.ExtraData, !event.IsRestored};
}

bool PaymentEventGuarantor::NotifyWithProduct(std::int64_t eventId, const Purchase& data)
{
    bool delivered = false;
    for (const std::string& id : m_Listeners.Keys()) {
        // An earlier listener may have removed this one.
        const Callback callback = m_Listeners.GetOr(id);
        // The callback is a copy and stays callable even if the listener unregisters itself while
        // it runs.
        if (!callback || m_Storage.IsProcessedEvent(id, eventId))
            continue;
        try {
            callback(data);
        } catch (const std::exception& error) {
            m_Logger.Error(error, "The purchase listener {0} failed", id);
        }
        // Reached after a std::exception from the callback too, so a failing listener is not given
        // the same purchase again.
        m_Storage.MarkEventProcessed(id, eventId);
        delivered = true;
    }
    return delivered;
}

} // namespace Kestrel::Template::Features::Payments::Guarantor
