#pragma once

#include "hosted/store/IStore.h"

namespace Hosted::Store {

enum class StoreFault {
    None,
    NoServices, ///< The platform services don't start.
    Unavailable, ///< The store refuses to start and to sell.
    Stall, ///< It does not answer the request to start.
    Decline, ///< Confirmed purchases are declined.
    Defer, ///< Confirmed purchases are paid later.
    Throw, ///< Asking for a purchase throws.
};

/// One product on the store's own shelves.
struct StoreListing {
    /// The name of a text.
    std::string Title;
    std::string Icon = "Cart";
    /// US dollars.
    double Price = 0;
    /// How long a subscription lasts.
    int Days = 7;

    RECORD(Title, Icon, Price, Days)
};

/// How the stand-in behaves: "store.json" in the hosted folder, read anew for every request.
struct StoreSettings {
    StorePlatform Platform = StorePlatform::GooglePlay;
    StoreFault Fault = StoreFault::None;
    /// Before every answer.
    double DelaySeconds = 0;
    /// Until a deferred purchase is paid.
    double DeferSeconds = 60;
    std::string CurrencyCode = "USD";
    std::string PriceFormat = "${0:0.00}";
    double CurrencyPerDollar = 1;
    /// Added to the built-in ones, by product id.
    OrderedMap<std::string, StoreListing> Listings;

    RECORD(ByName("Platform", Platform), ByName("Fault", Fault), DelaySeconds, DeferSeconds, CurrencyCode, PriceFormat,
        CurrencyPerDollar, Listings)

    static StoreSettings Read();
    void Write() const;
};

struct StoreTransaction {
    int Number = 0;
    std::string ProductId;
    ProductType Type = ProductType::Consumable;
    /// In the future while the purchase is deferred.
    DateTime PaidAt;
    bool IsDeferred = false;
    /// The game has said that it has handled the purchase.
    bool IsFinished = false;
    // Of a subscription.
    DateTime StartsAt;
    DateTime ExpiresAt;

    RECORD(Number, ProductId, ByName("Type", Type), PaidAt, IsDeferred, IsFinished, StartsAt, ExpiresAt)

    std::string Id() const { return Format("transaction-{0}", Number); }
    bool IsPaid() const { return !IsDeferred || PaidAt <= Time::UtcNow(); }
    std::string Receipt() const;
};

/// Everything the player has bought: "store-ledger.json" in the hosted folder.
struct StoreLedger {
    std::vector<StoreTransaction> Transactions;

    RECORD(Transactions)

    static StoreLedger Read();
    void Write() const;

    /// The newest transaction of the product; null when there is none.
    StoreTransaction* Latest(const std::string& productId);
};

} // namespace Hosted::Store
