#pragma once

#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Features::Payments::Guarantor {

struct PaymentEventGuarantorEventData {
    std::int64_t EventId = 0;
    std::string ProductVirtualId;
    Platform::Payments::PaymentExtraArgs ExtraData;
    /// No buyer was waiting for it.
    bool IsRestored = false;

    RECORD(As("id", EventId), As("vid", ProductVirtualId), As("data", ExtraData), As("r", IsRestored))
    /// Leaves out what holds its default.
    Json ToJson() const;
};

/// The last purchases, and which of them each listener has received. Only `Save` saves.
class PaymentEventGuarantorStorage : public BaseSaveModel<PaymentEventGuarantorStorage> {
public:
    static constexpr std::size_t MaximumEventsStorageSize = 10;

    /// Forgets deliveries of events that are no longer stored. True when there were any.
    bool CleanOldData();
    std::int64_t GetLastEventId() const { return m_AvailableEventId; }
    void IncreaseLastEventId() { ++m_AvailableEventId; }
    void RecordNewEvent(PaymentEventGuarantorEventData event);
    std::vector<PaymentEventGuarantorEventData> GetEvents() const { return m_Data; }

    bool IsKnownFeature(const std::string& featureId) const { return m_ProcessedEvents.contains(featureId); }
    void RegisterFeature(const std::string& featureId) { m_ProcessedEvents.try_emplace(featureId); }
    bool DeleteFeature(const std::string& featureId) { return m_ProcessedEvents.erase(featureId) > 0; }
    bool IsProcessedEvent(const std::string& featureId, std::int64_t eventId) const;
    void MarkEventProcessed(const std::string& featureId, std::int64_t eventId);

    RECORD(m_AvailableEventId, m_Data, m_ProcessedEvents)

private:
    std::int64_t m_AvailableEventId = 0;
    std::vector<PaymentEventGuarantorEventData> m_Data;
    OrderedMap<std::string, std::vector<std::int64_t>> m_ProcessedEvents;
};

} // namespace Kestrel::Template::Features::Payments::Guarantor
