#pragma once

#include "kestrel/platform/payments/PaymentRecords.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Features::Payments::RewardsRestoration {

/// Stores each reward behind its "$type". An element that is damaged, or of another type, costs only itself.
struct ListOfInterfacesConverter {
    static Json Write(const Platform::Payments::PaymentRewardsList& rewards);
    static void Read(const Json& json, Platform::Payments::PaymentRewardsList& rewards);
};

/// A queue, oldest first. Only `Save` saves.
class PaymentRewardsRestorationServiceStorage : public BaseSaveModel<PaymentRewardsRestorationServiceStorage> {
public:
    struct InternalStoredRewards {
        std::string PaymentPlace;
        Platform::Payments::PaymentRewardsList PaymentRewards;

        RECORD(PaymentPlace, With<ListOfInterfacesConverter>("PaymentRewards", PaymentRewards))
    };

    void Add(InternalStoredRewards entry) { m_StoredRewards.push_back(std::move(entry)); }
    std::optional<InternalStoredRewards> ExtractNextRewards();
    int GetRewardsCount() const { return static_cast<int>(m_StoredRewards.size()); }

    RECORD(m_StoredRewards)

private:
    std::vector<InternalStoredRewards> m_StoredRewards;
};

} // namespace Kestrel::Template::Features::Payments::RewardsRestoration
