/*
 * Answers queries about offers and products from a single in-memory catalogue. Init and
 * UpdateConfigs fill it through the loader passed to them, which is not kept afterwards.
 */
#pragma once

#include "kestrel/platform/payments/IPaymentDatabase.h"

namespace Kestrel::Platform::Payments {

class PaymentDatabase final : public IPaymentDatabase, public IPaymentDatabaseDebugger {
public:
    void Init(IPaymentDatabaseLoader& loader) override;
    void UpdateConfigs(IPaymentDatabaseLoader& loader) override;

    std::vector<PaymentProductForPlacePtr> GetProductsForPlace(const std::string& place) const override;
    PaymentProductForPlacePtr GetProductForVirtualId(const std::string& virtualId) const override;
    PaymentProductForPlacePtr GetAnyProductForStoreId(const std::string& storeId) const override;
    // Returns a copy, or nullopt when the catalogue has no product list.
    std::optional<std::vector<PaymentProduct>> GetProducts() const override { return Catalogue().Products; }
    PaymentPriceDisplayFormat GetPriceDisplayFormat() const override;
    std::vector<std::string> GetAllPlaces() const override { return Catalogue().Places.Keys(); }

private:
    using Offer = PaymentDatabaseLoaderProductMetadata;

    // The contents behind this reference are replaced by the next Init or successful
    // UpdateConfigs, so don't hold it across either.
    const PaymentDatabaseLoaderResult& Catalogue() const;
    PaymentProductForPlacePtr Build(const std::string& place, const Offer& offer) const;
    PaymentProductForPlacePtr FirstOffer(const std::function<bool(const Offer&)>& matches) const;

    // Empty only until the first Init or successful UpdateConfigs.
    std::optional<PaymentDatabaseLoaderResult> m_LoaderResult;
};

} // namespace Kestrel::Platform::Payments
