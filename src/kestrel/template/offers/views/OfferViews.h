#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/offers/views/OfferViewData.h"

namespace Kestrel::Template::Features::Offers {

/// A component of an offer view that changes the data before the view initialises, such as its place.
class IOfferViewDataUpdater {
public:
    virtual ~IOfferViewDataUpdater() = default;

    virtual void UpdateData(OfferViewData& data) = 0;
};

/// The base of the offers' popups and views: binds the widgets to the offer's products, then the initialisers.
class OfferAbstractView : public LiveOps::Views::LiveOpsAbstractViewWithPayments {
    Q_OBJECT

public:
    const OfferViewDataPtr& ViewData() const { return m_ViewData; }

protected:
    Task<> InitBase();
    void UpdateViewData();
    void AdditionalSetupPaymentItem(Payments::PaymentItemComponent& item, LiveOps::Views::LiveOpsViewDataPtr data);

    OfferViewDataPtr m_ViewData;
};

/// The root of an offer's popup. Without the offer's data it initialises nothing.
class OfferMainView : public OfferAbstractView, public Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT

public:
    Task<> InitAsync(ParamMap showParams) override;

private:
    void OnDestroy() override;
};

/// The root of an offer's view inside another screen.
class OfferView : public OfferAbstractView {
    Q_OBJECT
    OPTIONAL_FIELD(bool, releaseAssetOnDestroy, m_ReleaseAssetOnDestroy, true)

public:
    Task<> InitAsync(OfferViewDataPtr viewData);

private:
    void OnDestroy() override;
};

/// Put on each product widget of an offer view: a finished purchase counts for the offer.
class OfferPaymentItemObserver : public Component, public Payments::IPaymentItemComponentPurchaseCallbacks {
    Q_OBJECT

public:
    void SetViewData(OfferViewDataPtr viewData) { m_ViewData = std::move(viewData); }

    Task<> PaymentStarted(Payments::PaymentProductForPlacePtr) override { return {}; }
    Task<> PaymentFinished(
        Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult> result) override;

private:
    OfferViewDataPtr m_ViewData;
};

/// Fills itself, once active, with the first live operation's view of its graphics whose cooldown has run out.
class OfferAutoShowContainerView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(std::string, graphics, m_Graphics)

public:
    void Construct(LiveOps::Views::ILiveOpsViewsSystem& viewsSystem,
        LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplayService& automaticDisplayService,
        IOffersService& offersService)
    {
        m_ViewsSystem = &viewsSystem;
        m_AutomaticDisplayService = &automaticDisplayService;
        m_OffersService = &offersService;
    }

private:
    void OnEnable() override;
    Task<> Fill();

    LiveOps::Views::ILiveOpsViewsSystem* m_ViewsSystem = nullptr;
    LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplayService* m_AutomaticDisplayService = nullptr;
    IOffersService* m_OffersService = nullptr;
    bool m_Filled = false;
};

} // namespace Kestrel::Template::Features::Offers
