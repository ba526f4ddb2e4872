#pragma once

#include "kestrel/platform/payments/PaymentRecords.h"

namespace Kestrel::Platform::Payments {

/// An offer as the catalogue lists it.
struct PaymentDatabaseLoaderProductMetadata {
    std::optional<std::string> VirtualId;
    std::string LinkId;
    std::optional<PaymentRewardsList> Rewards;
    std::optional<PaymentInfo> Info;

    RECORD(As("Id", VirtualId), LinkId, Rewards, Info)
};

struct PaymentDatabaseLoaderResult {
    OrderedMap<std::string, std::vector<PaymentDatabaseLoaderProductMetadata>> Places;
    std::optional<std::vector<PaymentProduct>> Products;
    PaymentPriceDisplayFormat PriceDisplayFormat = PaymentPriceDisplayFormat::Localized;

    RECORD(As("ProductPlaces", Places), Products, As("DefaultPriceFormat", PriceDisplayFormat))
};

class IPaymentDatabaseLoader {
public:
    virtual ~IPaymentDatabaseLoader() = default;

    virtual PaymentDatabaseLoaderResult Load() = 0;
};

/// The catalogue: what can be bought, and where. Look-ups throw before `Init`.
class IPaymentDatabase {
public:
    virtual ~IPaymentDatabase() = default;

    /// Throws when the catalogue is unreadable or invalid, and is empty then.
    virtual void Init(IPaymentDatabaseLoader& loader) = 0;
    /// Throws likewise, and keeps the previous catalogue.
    virtual void UpdateConfigs(IPaymentDatabaseLoader& loader) = 0;

    /// In the catalogue's order, with null for an offer whose product is missing. Empty for an unknown place.
    virtual std::vector<PaymentProductForPlacePtr> GetProductsForPlace(const std::string& place) const = 0;
    /// Null when there is none.
    virtual PaymentProductForPlacePtr GetProductForVirtualId(const std::string& virtualId) const = 0;
    /// The first offer that sells the product; null when there is none.
    virtual PaymentProductForPlacePtr GetAnyProductForStoreId(const std::string& storeId) const = 0;
    virtual std::optional<std::vector<PaymentProduct>> GetProducts() const = 0;
    virtual PaymentPriceDisplayFormat GetPriceDisplayFormat() const = 0;
};

/// What the debug pages read of the catalogue.
class IPaymentDatabaseDebugger {
public:
    virtual ~IPaymentDatabaseDebugger() = default;

    /// In the catalogue's order.
    virtual std::vector<std::string> GetAllPlaces() const = 0;
};

} // namespace Kestrel::Platform::Payments
