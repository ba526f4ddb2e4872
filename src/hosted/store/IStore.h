#pragma once

#include "engine/core/Core.h"

namespace Hosted::Store {

enum class StorePlatform { GooglePlay, AppStore };
enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
/// Pending leaves the transaction open, so the store delivers it again.
enum class PurchaseProcessingResult { Complete, Pending };
enum class PromotionVisibility { Default, Hide, Show };
enum class ReplacementMode { ImmediateAndChargeProratedPrice = 2, Deferred = 4 };
enum class Answer { True, False, Unsupported };

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

struct Product {
    ProductDefinition Definition;
    /// None for a product that the store does not sell.
    std::optional<ProductMetadata> Metadata = {};
    // Of the transaction that is being delivered.
    std::string Receipt = {};
    std::string TransactionId = {};
    bool AppleProductIsRestored = false;

    bool AvailableToPurchase() const { return Metadata.has_value(); }
};

struct SubscriptionInfo {
    Answer IsSubscribed = Answer::False;
    Answer IsExpired = Answer::False;
    Answer IsCancelled = Answer::False;
    Answer IsFreeTrial = Answer::False;
    Answer IsAutoRenewing = Answer::False;
    Answer IsIntroductoryPricePeriod = Answer::False;
    std::string ProductId;
    DateTime PurchaseDate;
    DateTime ExpireDate;
    DateTime CancelDate;
    TimeSpan RemainingTime;
    std::string IntroductoryPrice;
    TimeSpan IntroductoryPricePeriod;
    std::int64_t IntroductoryPriceCycles = 0;
    TimeSpan FreeTrialPeriod;
    TimeSpan SubscriptionPeriod;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    /// Once, after any number of failures.
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
    /// Also for transactions that nobody asked for in this run.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(
        const Product& product, PurchaseFailureReason reason, const std::optional<std::string>& message) = 0;
};

using ProductListener = std::function<void(const Product&)>;

/// What the game tells the store before it starts. The listeners of the store that is not in use are never called.
struct StoreConfiguration {
    std::vector<ProductDefinition> Products;

    struct {
        std::function<void(const std::vector<Product>&)> EntitlementsRevoked;
        ProductListener PromotionalPurchaseInterceptor;
    } Apple;

    struct {
        ProductListener DeferredPurchase;
        std::function<void()> ServiceDisconnectAtInitialization;
        std::function<void(int retryCount)> QueryProductDetailsFailed;
    } Google;
};

class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;

    virtual bool CanMakePayments() const = 0;
    /// Restored transactions are delivered before `done` is called.
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& error)> done) = 0;
    virtual void RegisterPurchaseDeferredListener(ProductListener listener) = 0;
    virtual void SetSimulateAskToBuy(bool enabled) = 0;
    virtual void SetStorePromotionVisibility(const Product& product, PromotionVisibility visibility) = 0;
    virtual void ContinuePromotionalPurchases() = 0;
};

class IGooglePlayExtensions {
public:
    virtual ~IGooglePlayExtensions() = default;

    /// Bought, but not paid yet.
    virtual bool IsPurchasedProductDeferred(const Product& product) const = 0;
    virtual void UpgradeDowngradeSubscription(
        const std::string& oldId, const std::string& newId, ReplacementMode mode) = 0;
    /// A store that has not started tries again when it hears that the game is running.
    virtual void OnPause(bool isPaused) = 0;
};

/// The platform's store. Its answers come on a later frame.
class IStore {
public:
    using FetchFailure = std::function<void(InitializationFailureReason reason, const std::string& message)>;

    virtual ~IStore() = default;

    virtual StorePlatform Platform() const = 0;
    virtual IAppleExtensions& Apple() = 0;
    virtual IGooglePlayExtensions& Google() = 0;

    // The platform services that purchasing needs.
    virtual bool AreServicesInitialized() const = 0;
    virtual Task<> InitializeServices(std::string environment) = 0;

    /// The listener must live as long as the game.
    virtual void Initialize(IStoreListener& listener, StoreConfiguration configuration) = 0;
    virtual void FetchAdditionalProducts(
        std::vector<ProductDefinition> products, std::function<void()> onSuccess, FetchFailure onFailure) = 0;
    /// None for an id that the game has not registered.
    virtual std::optional<Product> ProductWithId(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// None without a receipt.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& id) const = 0;
};

} // namespace Hosted::Store
