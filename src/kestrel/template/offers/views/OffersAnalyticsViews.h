#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/offers/views/OfferViewData.h"

namespace Kestrel::Template::Features::Offers::OffersAnalytics {

/// Put on every offer view's root: reports an opened popup and tags the purchases made in the view.
class OfferComponentsAnalyticsSetup : public Component, public LiveOps::Views::ILiveOpsViewInitializer {
    Q_OBJECT

public:
    void Construct(IOffersService& offersService, Platform::Analytics::IAnalyticsManager& analyticsManager)
    {
        m_OffersService = &offersService;
        m_AnalyticsManager = &analyticsManager;
    }

    Task<> Initialize(LiveOps::Views::LiveOpsViewDataPtr data) override;

private:
    IOffersService* m_OffersService = nullptr;
    Platform::Analytics::IAnalyticsManager* m_AnalyticsManager = nullptr;
};

/// Put on each product widget of an offer view: a purchase reports the offer's time left when it starts.
class OfferPaymentItemAnalyticsTimeUpdater : public Component, public Payments::IPaymentItemComponentPurchaseCallbacks {
    Q_OBJECT

public:
    void Construct(IOffersService& offersService) { m_OffersService = &offersService; }
    void SetOfferId(std::string offerId) { m_OfferId = std::move(offerId); }

    Task<> PaymentStarted(Payments::PaymentProductForPlacePtr product) override;
    Task<> PaymentFinished(Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult>) override
    {
        return {};
    }

private:
    void OnCreate() override;

    Ref<Payments::PaymentItemComponent> m_ItemComponent;
    std::string m_OfferId;
    IOffersService* m_OffersService = nullptr;
};

} // namespace Kestrel::Template::Features::Offers::OffersAnalytics
