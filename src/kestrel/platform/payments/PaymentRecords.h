#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Payments {

enum class PaymentProductType { Consumable, Subscription, NonConsumable };
enum class PaymentStore { AppleIos, Google };
/// The store's own price text, or the catalogue's virtual price.
enum class PaymentPriceDisplayFormat { Localized, NonLocalized };

inline constexpr PaymentStore BuildStore = PaymentStore::Google;

/// Something the store sells. Offers refer to it by its link id.
class PaymentProduct {
public:
    std::string LinkId;
    /// In the catalogue's reference currency, about US dollars.
    float VirtualPrice = 0;
    PaymentProductType ProductType = PaymentProductType::Consumable;
    std::optional<std::string> SubscriptionGroup;

    /// The id in this build's store.
    std::string StoreId() const { return m_Overrides.GetOr(BuildStore, m_StoreId); }

    RECORD(LinkId, As("StoreId", m_StoreId), As("Price", VirtualPrice), As("Type", ProductType),
        As("StoreOverrides", m_Overrides), As("Group", SubscriptionGroup))

private:
    std::string m_StoreId;
    OrderedMap<PaymentStore, std::string> m_Overrides;
};

/// Written as {"Type": "Coins", "Amount": 500}; {"Coins": 500} is read too.
struct PaymentReward {
    std::string Type;
    std::int64_t Amount = 0;
    /// None or empty: granted with the purchase. "Daily": a subscription's reward of every day.
    std::optional<std::string> RewardPurpose = {};
    Json CustomData = {};

    bool HasPurpose() const { return RewardPurpose && !RewardPurpose->empty(); }
    bool operator==(const PaymentReward&) const = default;

    RECORD(Type, Amount, OmitNull("Purpose", RewardPurpose), OmitNull("Data", CustomData))
    void FromJson(const Json& json);
};

/// Written as an array; {"Coins": 500, "Undo": 2} is read too.
struct PaymentRewardsList : std::vector<PaymentReward> {
    using vector::vector;

    void FromJson(const Json& json);
};

/// How an offer is shown.
struct PaymentInfo {
    std::string Name;
    std::string Discount;
    float OldPrice = 0;
    std::int64_t OldCoins = 0;
    /// A timestamp of the application clock; 0 for no end.
    std::int64_t AvailableUntil = 0;
    /// 0 for no limit.
    int PurchaseLimit = 0;
    /// Free fields for features, such as the shop's "Img" and "Best".
    OrderedMap<std::string, Json> InfoFields;

    RECORD(Name, Discount, OldPrice, OldCoins, As("Until", AvailableUntil), As("Limit", PurchaseLimit),
        As("fields", InfoFields))
};

/// One offer: a product at a shop place.
struct PaymentProductForPlace {
    /// Unique in the whole catalogue.
    std::string VirtualId;
    std::string Place;
    PaymentProduct Product;
    std::optional<PaymentRewardsList> Rewards;
    std::optional<PaymentInfo> Info;
};

using PaymentProductForPlacePtr = std::shared_ptr<const PaymentProductForPlace>;

/// The store's price in the player's currency.
struct PaymentProductLocalInfo {
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;

    RECORD(LocalizedPriceString, IsoCurrencyCode, LocalizedPrice)
};

enum class PaymentSubscriptionBool { True, False, Unsupported };

struct PaymentSubscriptionInfo {
    PaymentSubscriptionBool IsSubscribed = PaymentSubscriptionBool::False;
    PaymentSubscriptionBool IsExpired = PaymentSubscriptionBool::False;
    PaymentSubscriptionBool IsCancelled = PaymentSubscriptionBool::False;
    PaymentSubscriptionBool IsFreeTrial = PaymentSubscriptionBool::False;
    PaymentSubscriptionBool IsAutoRenewing = PaymentSubscriptionBool::False;
    PaymentSubscriptionBool IsIntroductoryPricePeriod = PaymentSubscriptionBool::False;
    std::string StoreId;
    DateTime PurchaseDate;
    DateTime SubscriptionExpireDate;
    DateTime SubscriptionCancelDate;
    TimeSpan RemainedTime;
    std::string IntroductoryPrice;
    TimeSpan IntroductoryPricePeriod;
    std::int64_t IntroductoryPriceCycles = 0;
    TimeSpan FreeTrialPeriod;
    TimeSpan SubscriptionPeriod;

    RECORD(IsSubscribed, IsExpired, IsCancelled, IsFreeTrial, IsAutoRenewing, IsIntroductoryPricePeriod, StoreId,
        PurchaseDate, SubscriptionExpireDate, SubscriptionCancelDate, RemainedTime, IntroductoryPrice,
        IntroductoryPricePeriod, IntroductoryPriceCycles, FreeTrialPeriod, SubscriptionPeriod)
};

} // namespace Kestrel::Platform::Payments
