/*
 * Declares a store that answers the game's product and purchase calls itself and asks the player
 * through a sheet given from outside. The game holds it as an IStore and gets the
 * platform-specific calls through two accessors. Steps that may wait, such as connecting, fetching
 * and selling, are Tasks; the listener, listings and flags below are the state that lasts between
 * them.
 */
#pragma once

#include "hosted/store/IStoreSheet.h"
#include "hosted/store/StoreFiles.h"

namespace Hosted::Store {

/// The stand-in: no money moves. A confirmed purchase is in its ledger before the game hears of it, and is delivered
/// at every start until the game has finished it. Subscriptions don't renew.
class LocalStore final : public IStore, public Owner, private IAppleExtensions, private IGooglePlayExtensions {
public:
    explicit LocalStore(IStoreSheet& sheet);

    // Answers from the settings read at construction, so a later change to the settings file
    // doesn't switch the platform of a living store.
    StorePlatform Platform() const override { return m_StartSettings.Platform; }
    // The extension interfaces are private bases, so outside code reaches them through these two
    // accessors. Both return this same object whatever the platform is, so getting one doesn't
    // tell which platform is simulated; Platform() does.
    IAppleExtensions& Apple() override { return *this; }
    IGooglePlayExtensions& Google() override { return *this; }

    bool AreServicesInitialized() const override { return m_AreServicesInitialized; }
    Task<> InitializeServices(std::string environment) override;

    void Initialize(IStoreListener& listener, StoreConfiguration configuration) override;
    void FetchAdditionalProducts(
        std::vector<ProductDefinition> products, std::function<void()> onSuccess, FetchFailure onFailure) override;
    std::optional<Product> ProductWithId(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const std::string& id) const override;

    /// The player picks a promoted product on the store's own page.
    void BuyFromStorePage(const std::string& id);

private:
    struct Replacement {
        std::string OldId;
        ReplacementMode Mode;
    };

    bool CanMakePayments() const override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
    void RegisterPurchaseDeferredListener(ProductListener listener) override;
    // Turning this on takes effect for the App Store alone: with GooglePlay as the platform the
    // flag stays false even when true is passed.
    void SetSimulateAskToBuy(bool enabled) override { m_AsksToBuy = enabled && Platform() == StorePlatform::AppStore; }
    void SetStorePromotionVisibility(const Product& product, PromotionVisibility visibility) override;
    void ContinuePromotionalPurchases() override;

    bool IsPurchasedProductDeferred(const Product& product) const override;
    void UpgradeDowngradeSubscription(
        const std::string& oldId, const std::string& newId, ReplacementMode mode) override;
    void OnPause(bool isPaused) override;

    Task<> Connect();
    void ReportConnectionFailure(InitializationFailureReason reason);
    // Arguments come by value because a coroutine keeps its own copies while it is suspended;
    // references could dangle once the caller has gone on.
    Task<> Fetch(std::vector<ProductDefinition> products, std::function<void()> onSuccess, FetchFailure onFailure);
    Task<> Restore(std::function<void(bool, const std::string&)> done);

    Task<> Sell(Product product, std::optional<Replacement> replacement);
    std::optional<PurchaseFailureReason> ReasonToRefuse(const Product& product) const;
    Task<bool> Ask(Product product);
    StoreTransaction Record(const Product& product, const std::optional<Replacement>& replacement) const;
    Task<> DeliverWhenPaid(StoreTransaction transaction);
    void Deliver(const StoreTransaction& transaction, bool isRestored = false);
    void ReadListings();

    // Borrowed, so the sheet must outlive the store.
    IStoreSheet& m_Sheet;
    const StoreSettings m_StartSettings = StoreSettings::Read();
    OrderedMap<std::string, StoreListing> m_Listings;
    IStoreListener* m_Listener = nullptr;
    StoreConfiguration m_Configuration;
    ProductListener m_AppleDeferredListener;
    OrderedMap<std::string, PromotionVisibility> m_Promotions;
    std::vector<std::string> m_HeldPromotions;
    std::optional<InitializationFailureReason> m_ReportedFailure;
    int m_FailedQueries = 0;
    bool m_AreServicesInitialized = false;
    bool m_IsConnecting = false;
    bool m_IsConnected = false;
    bool m_IsSheetOpen = false;
    bool m_AsksToBuy = false;
};

} // namespace Hosted::Store
