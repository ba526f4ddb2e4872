/*
 * Keeps the list of recent purchases and, for each listener id, the numbers of those it has
 * received, trimming the second list whenever the first one loses an entry.
 */
#include "kestrel/template/payments/guarantor/PaymentEventGuarantorStorage.h"

namespace Kestrel::Template::Features::Payments::Guarantor {

Json PaymentEventGuarantorEventData::ToJson() const
{
    Json json = RecordMapper::Write(*this);
    if (ExtraData.empty())
        json.Remove("data");
    if (!IsRestored)
        json.Remove("r");
    return json;
}

bool PaymentEventGuarantorStorage::CleanOldData()
{
    const auto isGone = [this](std::int64_t eventId) {
        return std::ranges::find(m_Data, eventId, &PaymentEventGuarantorEventData::EventId) == m_Data.end();
    };
    std::size_t removed = 0;
    for (auto& [featureId, processed] : m_ProcessedEvents)
        removed += std::erase_if(processed, isGone);
    return removed > 0;
}

void PaymentEventGuarantorStorage::RecordNewEvent(PaymentEventGuarantorEventData event)
{
    m_Data.push_back(std::move(event));
    // An eleventh event makes the size 11, so the oldest goes, and CleanOldData then drops its
    // number from the listeners' lists, which would otherwise grow with every purchase.
    while (m_Data.size() > MaximumEventsStorageSize)
        m_Data.erase(m_Data.begin());
    CleanOldData();
}

bool PaymentEventGuarantorStorage::IsProcessedEvent(const std::string& featureId, std::int64_t eventId) const
{
    const auto* processed = m_ProcessedEvents.TryGet(featureId);
    return processed && std::ranges::find(*processed, eventId) != processed->end();
}

void PaymentEventGuarantorStorage::MarkEventProcessed(const std::string& featureId, std::int64_t eventId)
{
    // The check keeps an event from being listed twice for one listener.
    if (!IsProcessedEvent(featureId, eventId))
        m_ProcessedEvents[featureId].push_back(eventId);
}

} // namespace Kestrel::Template::Features::Payments::Guarantor
