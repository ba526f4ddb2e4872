/*
 * Declares the purchase service with two sides: the public interface for the game and the
 * adapter's callbacks, inherited privately so that outside code can't call them on the service.
 * Its state is the open purchases, the arguments of deferred ones and two busy flags, which the
 * callbacks change and the coroutines poll without any lock. The adapter, database, storage and
 * rewards callback are held by reference and must outlive the service.
 */
#pragma once

#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/platform/payments/IPaymentServiceAdapter.h"
#include "kestrel/platform/payments/PaymentServiceCollaborators.h"

namespace Kestrel::Platform::Payments {

/// The service's own set of events, which it raises.
struct PaymentServiceEvents final : IPaymentServiceEvents {};

class PaymentService final : public IPaymentService, public Owner, private IPaymentServiceAdapterCallbacks {
public:
    PaymentService(Logger logger, IPaymentServiceSettings settings, IPaymentServiceAdapter& adapter,
        IPaymentDatabase& database, IProcessingPaymentStorage& processingStorage,
        IPaymentServiceRewardsCallback& rewardsCallback);

    IPaymentServiceEvents& Events() override { return m_Events; }
    bool Enabled() const override { return m_Settings.Enabled; }
    // Purchase tests only Enabled, so it still passes the request to the adapter while this is
    // false.
    bool Available() const override { return Enabled() && m_Adapter.Ready(); }
    IPaymentDatabase& Database() override { return m_Database; }

    Task<> Init() override;
    void UpdateConfigs() override;

    void Purchase(PaymentProductForPlacePtr paymentProductForPlace, PaymentExtraArgs extraArgs) override;
    // Gives nullopt only when the service is disabled; a null product throws.
    Task<std::optional<PaymentAsyncResult>> PurchaseAsync(
        PaymentProductForPlacePtr paymentProductForPlace, PaymentExtraArgs extraArgs) override;
    void Restore() override;
    Task<> RestoreAsync() override;

    // Gives nullopt when the service is disabled or the id belongs to no product in the catalogue.
    std::optional<PaymentProductLocalInfo> GetProductLocalInfo(const std::string& storeId) const override;
    void SetPlatformSpecificFeature(const std::string& featureName, bool enabled) override;
    std::optional<PaymentSubscriptionInfo> GetSubscriptionInfo(const std::string& storeId) const override;

private:
    /// A purchase whose buyer waits for the store.
    struct OpenPurchase {
        // The key by which a store answer finds its purchase. Several open purchases can share it.
        std::string StoreId;
        PaymentExtraArgs ExtraArgs;
        /// The pending entry that this purchase replaced. The store may still owe an answer for it.
        std::optional<ProcessingPayment> Replaced;
        // Set by Close, and what PurchaseAsync polls for.
        std::optional<PaymentAsyncResult> Result;
    };
    using OpenPurchasePtr = std::shared_ptr<OpenPurchase>;

    void OnInitialized() override;
    void OnInitializeFailed(int errorCode, const std::string& errorMessage) override;
    void OnPurchaseDeferred(const std::string& storeId) override;
    void OnPurchaseFinished(const std::string& storeId, bool purchaseRestored, const std::string& transactionId,
        const std::optional<std::string>& orderId) override;
    void OnPurchaseFailed(
        const std::string& storeId, bool canceled, int errorCode, const std::string& errorMessage) override;
    void OnRestoreStarted(bool calledManually) override;
    void OnRestoreFinished(bool calledManually) override;

    bool CheckEnabled(std::string_view operation) const;
    OpenPurchasePtr Open(const PaymentProductForPlacePtr& product, const PaymentExtraArgs& extraArgs);
    OpenPurchasePtr FindOpen(const std::string& storeId) const;
    // Accepts null, for an answer that no open purchase waits for.
    void Close(const OpenPurchasePtr& purchase, PaymentAsyncResult result);
    PaymentExtraArgs TakeExtraArgs(const std::string& storeId, const OpenPurchasePtr& purchase);
    void ReleaseEntry(const std::string& storeId, const std::optional<ProcessingPayment>& replaced);
    Task<> UpdateAdapter();
    std::optional<PaymentProduct> FindProduct(const std::string& storeId) const;

    PaymentServiceEvents m_Events;
    Logger m_Logger;
    IPaymentServiceSettings m_Settings;
    IPaymentServiceAdapter& m_Adapter;
    IPaymentDatabase& m_Database;
    IProcessingPaymentStorage& m_ProcessingStorage;
    IPaymentServiceRewardsCallback& m_RewardsCallback;

    // Oldest first, which FindOpen relies on when it searches backwards. Shared with the
    // coroutines that wait for a result.
    std::vector<OpenPurchasePtr> m_OpenPurchases;
    /// Of deferred purchases, by store id.
    OrderedMap<std::string, PaymentExtraArgs> m_ExtraArgsContainer;
    // Cleared only by OnRestoreFinished, on which RestoreAsync and UpdateAdapter wait.
    bool m_RestoreInProgress = false;
    // Makes a second adapter update wait until the running one has ended.
    bool m_UpdateConfigsInProgress = false;
};

} // namespace Kestrel::Platform::Payments
