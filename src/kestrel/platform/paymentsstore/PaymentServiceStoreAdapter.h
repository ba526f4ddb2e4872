/*
 * Declares the adapter that sits between a payment service and an in-app store. The service uses
 * the public interface, while the listener base is private, so the store's answers come in only
 * through the reference that Init hands over. Three flags record the progress of initialization
 * and decide which requests are let through, and the optional helpers stay null when their hook is
 * not supplied.
 */
#pragma once

#include "kestrel/platform/paymentsstore/PaymentServiceStoreAdapterHelpers.h"
#include "kestrel/platform/paymentsstore/StoreInitializationAssistant.h"

namespace Kestrel::Platform::PaymentsStore {

/// Turns the purchase service's requests into the store's, and every answer of the store into one callback.
class PaymentServiceStoreAdapter final : public Payments::IPaymentServiceAdapter,
                                         public Owner,
                                         private Hosted::Store::IStoreListener {
public:
    static constexpr auto AskToBuyFeatureName = "ask_to_buy";
    static constexpr auto AppleCheckPaymentAvailableFeatureName = "apple_enabled";

    PaymentServiceStoreAdapter(Logger logger, Hosted::Store::IStore& store, Payments::IPaymentDatabase& database,
        IPaymentServiceStoreAdapterForegroundMonitor* foregroundMonitor,
        IPaymentServiceStoreAdapterIosPromoPurchase* iosPromoPurchase,
        IPaymentServiceStoreAdapterGoogleCallbacks* googleCallbacks);

    bool Ready() const override { return m_Ready; }
    Task<> Init(Payments::IPaymentServiceAdapterSettings settings,
        Payments::IPaymentServiceAdapterCallbacks* callbacks) override;
    Task<> UpdateConfigs() override;
    // Starts the coroutine without awaiting it; the outcome reaches the service through the
    // callbacks.
    void Purchase(const Payments::PaymentProduct& product) override { RunPurchase(product); }
    void Restore() override;
    std::optional<Payments::PaymentProductLocalInfo> GetLocalInfo(
        const Payments::PaymentProduct& product) const override;
    bool EnableFeature(const std::string& featureName, bool enabled) override;
    std::optional<Payments::PaymentSubscriptionInfo> GetSubscriptionInfo(
        const Payments::PaymentProduct& product) const override;

private:
    void OnInitialized() override;
    void OnInitializeFailed(
        Hosted::Store::InitializationFailureReason reason, const std::optional<std::string>& message) override;
    Hosted::Store::PurchaseProcessingResult ProcessPurchase(const Hosted::Store::Product& product) override;
    void OnPurchaseFailed(const Hosted::Store::Product& product, Hosted::Store::PurchaseFailureReason reason,
        const std::optional<std::string>& message) override;

    Task<bool> InitServices();
    /// Gives the definitions that are new.
    std::vector<Hosted::Store::ProductDefinition> FillBuilderWithProducts();
    void RegisterAppleSpecificBuilderStuff();
    void RegisterGoogleSpecificBuilderStuff();
    void RegisterAppleSpecificStuff();
    Task<> Initialized();
    Task<> RunPurchase(Payments::PaymentProduct product);
    Task<> DoRestore(bool calledManually);
    // Drops the task, which lets the plain Restore start a restore without being a coroutine.
    void DoRestoreNotWait(bool calledManually) { DoRestore(calledManually); }
    // Decides both whether the automatic restore does anything and whether a manual one is
    // started.
    bool HasRestore() const { return m_Store.Platform() == Hosted::Store::StorePlatform::AppStore; }
    bool NeedsAssistance() const;
    bool AssistInitializationRightNow();
    void AssistInitializationDelayed();
    void OnAppEntersForeground();
    void OnDeferredPurchase(const Hosted::Store::Product& product);

    // Must stay declared ahead of the helpers: members are initialized in this order, and the
    // constructor passes m_Logger on after moving its parameter into it.
    Logger m_Logger;
    Hosted::Store::IStore& m_Store;
    Payments::IPaymentDatabase& m_Database;
    IPaymentServiceStoreAdapterForegroundMonitor* m_ForegroundMonitor;
    IPaymentServiceStoreAdapterGoogleCallbacks* m_GoogleCallbacks;
    std::unique_ptr<Internal::IStoreInitializationAssistant> m_StoreInitializationAssistant;
    std::unique_ptr<Internal::PaymentServiceStoreAdapterFetchAdditionalProductsHelper> m_FetchAdditionalProductsHelper;
    std::unique_ptr<Internal::PaymentServiceStoreAdapterIosPromotionalPurchaseHelper> m_IosPromoPurchaseHelper;

    Payments::IPaymentServiceAdapterSettings m_Settings;
    // Null until Init, and used without a check, so Init has to come before Purchase and Restore.
    Payments::IPaymentServiceAdapterCallbacks* m_Callbacks = nullptr;
    // Serves both as the input of Initialize and as the record of which products are already
    // registered.
    Hosted::Store::StoreConfiguration m_Builder;
    // The three flags are set in this order and not cleared again, so m_Ready implies
    // m_Initialized.
    bool m_InitializationStarted = false;
    bool m_Initialized = false;
    // Set after the automatic restore, just before the service's OnInitialized, so the service can
    // already purchase from inside that callback.
    bool m_Ready = false;
};

} // namespace Kestrel::Platform::PaymentsStore
