#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Template::Features::Offers {

/// The runs of the offers that have started. None of these saves but `SaveStorage`.
class IOffersServiceStorage {
public:
    virtual ~IOffersServiceStorage() = default;

    /// Replaces any record of the id.
    virtual void ActivateOffer(const std::string& offerId, std::int64_t startTimestamp, std::string productsPlace) = 0;
    /// A record exists and is not finished.
    virtual bool IsOfferActive(const std::string& offerId) const = 0;
    /// 0 without a record.
    virtual std::int64_t GetOfferStartTimestamp(const std::string& offerId) const = 0;
    virtual std::optional<std::string> GetOfferProductsPlace(const std::string& offerId) const = 0;
    virtual void SetOfferPassed(const std::string& offerId, std::int64_t endTimestamp) = 0;
    /// Drops the record; the id never starts again.
    virtual void SetOfferEternallyPassed(const std::string& offerId) = 0;
    virtual bool IsOfferPassed(const std::string& offerId) const = 0;
    virtual std::int64_t GetPassedOfferEndTime(const std::string& offerId) const = 0;
    virtual void SetOfferPurchasesCount(const std::string& offerId, std::int64_t count) = 0;
    virtual std::int64_t GetOfferPurchasesCount(const std::string& offerId) const = 0;
    virtual bool RemoveOffer(const std::string& offerId) = 0;
    virtual std::vector<std::string> GetAllStoredOffers() const = 0;
    virtual void SaveStorage() = 0;
};

/// One run. A member that holds its default is left out of the stored form.
struct OfferRecord {
    bool Finished = false;
    std::int64_t StartTimestamp = 0;
    std::int64_t EndTimestamp = 0;
    std::optional<std::string> ProductsPlace;
    std::int64_t PurchaseCount = 0;
    /// Kept in the stored form; nothing reads it.
    std::int64_t NextAutoDisplayTime = 0;

    RECORD(Finished, StartTimestamp, EndTimestamp, ProductsPlace, PurchaseCount, NextAutoDisplayTime)
    Json ToJson() const;
};

class OffersServiceStorage final : public BaseSaveModel<OffersServiceStorage>, public IOffersServiceStorage {
public:
    void ActivateOffer(const std::string& offerId, std::int64_t startTimestamp, std::string productsPlace) override;
    bool IsOfferActive(const std::string& offerId) const override;
    std::int64_t GetOfferStartTimestamp(const std::string& offerId) const override;
    std::optional<std::string> GetOfferProductsPlace(const std::string& offerId) const override;
    void SetOfferPassed(const std::string& offerId, std::int64_t endTimestamp) override;
    void SetOfferEternallyPassed(const std::string& offerId) override;
    bool IsOfferPassed(const std::string& offerId) const override;
    std::int64_t GetPassedOfferEndTime(const std::string& offerId) const override;
    void SetOfferPurchasesCount(const std::string& offerId, std::int64_t count) override;
    std::int64_t GetOfferPurchasesCount(const std::string& offerId) const override;
    bool RemoveOffer(const std::string& offerId) override;
    std::vector<std::string> GetAllStoredOffers() const override;
    void SaveStorage() override { Save(); }

    RECORD(m_ActiveOffers, m_EternallyPassedOffers)

private:
    OrderedMap<std::string, OfferRecord> m_ActiveOffers;
    std::vector<std::string> m_EternallyPassedOffers;
};

} // namespace Kestrel::Template::Features::Offers
