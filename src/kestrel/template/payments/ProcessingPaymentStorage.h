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

    RECORD(m_Storage)

private:
    OrderedMap<std::string, StorageItem> m_Storage;
};

} // namespace Kestrel::Template::Features::Payments
