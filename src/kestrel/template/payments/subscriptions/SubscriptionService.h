/*
 * Keeps a saved copy of subscriptions and works out, when it initializes, which ones owe today's
 * reward and which have run out. Subscribers receive both groups and report back through a
 * delegate which items they dealt with. The storage, payment service, guarantor and clock are held
 * by reference, so they have to outlive the service.
 */
#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"
#include "kestrel/template/payments/subscriptions/ISubscriptionService.h"

namespace Kestrel::Template::Features::Payments::Subscriptions {

class SubscriptionServiceStorage : public BaseSaveModel<SubscriptionServiceStorage> {
public:
    // Saved under the key m_Models, so renaming the property would no longer match earlier saves.
    SAVED_PROPERTY(std::vector<SubscriptionCachedModel>, Models)

    RECORD(m_Models)
};

class SubscriptionService final : public ISubscriptionService, public ISubscriptionServiceDebugger, public Owner {
public:
    static constexpr auto GuarantorKey = "Subs";

    SubscriptionService(Logger logger, SubscriptionServiceStorage& storage,
        Platform::Payments::IPaymentService& paymentService, Guarantor::IPaymentEventGuarantor& guarantor,
        Platform::AppTime::IAppTimeService& appTimeService, ISubscriptionStateDefaultSubscriber& defaultSubscriber);

    bool Initialized() const override { return m_Initialized; }
    void Init() override;
    // Asking for an immediate update does not recompute what is due. A day that began after the
    // last initialization stays unpaid until the next one.
    void SubscribeForUpdates(ISubscriptionStateSubscriber& subscriber, bool updateImmediately) override;
    bool AskForUpdate(ISubscriptionStateSubscriber& subscriber) override;

    // Makes a reward already paid today payable again, but the payment comes with the next
    // initialization, so call RestartInitialization afterwards.
    void RewindDailyCollectTime() override;
    void RestartInitialization() override;

private:
    using SubscriptionInfo = Platform::Payments::PaymentSubscriptionInfo;

    void Initialize();
    std::vector<SubscriptionInfo> CollectActiveSubscriptions() const;
    void ValidateCache(const std::vector<SubscriptionInfo>& active);
    void Classify(const std::vector<SubscriptionInfo>& active);
    void Serve(ISubscriptionStateSubscriber& subscriber);
    void MarkCollected(std::string storeId);
    void RemoveExpired(std::string storeId);
    void OnProductPurchased(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase);
    SubscriptionCachedModel* FindCached(const std::string& storeId);
    void SaveIfChanged();
    DateTime Today() const;

    Logger m_Logger;
    SubscriptionServiceStorage& m_Storage;
    Platform::Payments::IPaymentService& m_PaymentService;
    Guarantor::IPaymentEventGuarantor& m_PaymentEventGuarantor;
    Platform::AppTime::IAppTimeService& m_AppTimeService;
    // Raw pointers without ownership: a subscriber must stay alive for as long as it is listed
    // here.
    std::vector<ISubscriptionStateSubscriber*> m_Subscribers;
    // This list and the two below hold models by value, so editing an element changes neither the
    // other lists nor the storage.
    std::vector<SubscriptionCachedModel> m_NeedUpdateToday;
    std::vector<SubscriptionCachedModel> m_AllExpired;
    std::vector<SubscriptionCachedModel> m_ModelsToSave;
    bool m_ModelsToSaveUpdated = false;
    bool m_Initialized = false;
};

} // namespace Kestrel::Template::Features::Payments::Subscriptions
