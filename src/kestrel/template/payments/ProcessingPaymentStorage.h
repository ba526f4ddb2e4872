#pragma once

#include "kestrel/platform/payments/PaymentServiceCollaborators.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Features::Payments {

class ProcessingPaymentStorage : public BaseSaveModel<ProcessingPaymentStorage>,
                                 public Platform::Payments::IProcessingPaymentStorage {
public:
    using StorageItem = Platform::Payments::ProcessingPayment;

    void Add(const std::string& storeId, StorageItem payment) override
    {
        m_Storage.insert_or_assign(storeId, std::move(payment));
        Save();
    }

    std::optional<StorageItem> Get(const std::string& storeId) const override
    {
        const StorageItem* item = m_Storage.TryGet(storeId);
        return item ? std::optional(*item) : std::nullopt;
    }

    void Remove(const std::string& storeId) override
    {
        m_Storage.erase(storeId);
        Save();
    }

    void AddDelivered(const std::string& transactionId) override
    {
        if (transactionId.empty() || WasDelivered(transactionId))
            return;
        m_Delivered.push_back(transactionId);
        if (m_Delivered.size() > KeptDeliveries)
            m_Delivered.erase(m_Delivered.begin());
        Save();
    }

    bool WasDelivered(const std::string& transactionId) const override
    {
        return std::ranges::find(m_Delivered, transactionId) != m_Delivered.end();
    }

    RECORD(m_Storage, m_Delivered)

private:
    /// A redelivery comes at the next start, so only the last few are needed.
    static constexpr std::size_t KeptDeliveries = 20;

    OrderedMap<std::string, StorageItem> m_Storage;
    /// Oldest first.
    std::vector<std::string> m_Delivered;
};

} // namespace Kestrel::Template::Features::Payments
