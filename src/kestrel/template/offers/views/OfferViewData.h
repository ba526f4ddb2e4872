/*
 * Ties one view of an offer to the offer it shows and to the service that counts purchases and
 * hidden popups. The view, its updaters, its initialisers and its product widgets share one
 * OfferViewData, which forwards what happens to an IOfferViewInternalEvents object; the subclass
 * in use decides what the offers service hears. Creation is reported first and hiding last, with
 * resources released before hiding. Hiding drops both the offer and the events object, so later
 * reports are ignored, while the id, place and graphics can still be read.
 */
#pragma once

#include "engine/scene/Assets.h"
#include "kestrel/template/liveops/views/LiveOpsViewWithPayments.h"
#include "kestrel/template/offers/IOffersService.h"

namespace Kestrel::Template::Features::Offers {

/// What one view of an offer reports back. After the view is hidden it reports nothing.
class IOfferViewInternalEvents {
public:
    virtual ~IOfferViewInternalEvents() = default;

    // An override of Purchase or Hide that does not call this base has to set the matching flag
    // itself, as the overrides below do.
    bool PurchaseMade = false;
    bool Hidden = false;

    virtual void Created(const SceneObject& root) = 0;
    virtual void Show() {}
    virtual void Purchase() { PurchaseMade = true; }
    virtual void Hide() { Hidden = true; }
    virtual void ReleaseResources() {}
};

using OfferViewCreationProcessor = std::function<void(const SceneObject&)>;

class OfferBaseViewInternalEvents : public IOfferViewInternalEvents {
public:
    OfferBaseViewInternalEvents(
        OfferDataPtr offer, IOffersServiceInternalRoutines& internalRoutines, OfferViewCreationProcessor creation)
        : Offer(std::move(offer)), InternalRoutines(internalRoutines), m_CreationProcessor(std::move(creation))
    {
    }

    void Created(const SceneObject& root) override
    {
        // The processor is optional, and calling an empty std::function would throw
        // std::bad_function_call.
        if (m_CreationProcessor)
            m_CreationProcessor(root);
    }

    OfferDataPtr Offer;
    // Held by reference, so the service has to outlive each events object.
    IOffersServiceInternalRoutines& InternalRoutines;

private:
    OfferViewCreationProcessor m_CreationProcessor;
};

/// For an offer's popups: a purchase counts for the offer, and closing may end it.
class OfferMainViewInternalEvents final : public OfferBaseViewInternalEvents {
public:
    using OfferBaseViewInternalEvents::OfferBaseViewInternalEvents;

    void Purchase() override
    {
        // The flag goes up before the service is called, so code that the service runs in response
        // already sees the purchase. Offer is dereferenced here and must not be null.
        PurchaseMade = true;
        InternalRoutines.PurchaseMadeInOffer(*Offer);
    }
    void Hide() override
    {
        Hidden = true;
        InternalRoutines.OfferWasHidden(*Offer);
    }
};

/// For views inside other screens, which hold their template until they go.
class OfferOrdinaryViewInternalEvents final : public OfferBaseViewInternalEvents {
public:
    // Hide keeps its base behaviour: it sets the flag and, unlike a popup, does not tell the
    // service.
    OfferOrdinaryViewInternalEvents(OfferDataPtr offer, IOffersServiceInternalRoutines& internalRoutines,
        OfferViewCreationProcessor creation, SceneTemplate assetsHandle)
        : OfferBaseViewInternalEvents(std::move(offer), internalRoutines, std::move(creation)),
          m_AssetsHandle(std::move(assetsHandle))
    {
    }

    void Purchase() override
    {
        PurchaseMade = true;
        InternalRoutines.PurchaseMadeInOffer(*Offer);
    }
    void ReleaseResources() override { m_AssetsHandle.Release(); }

private:
    SceneTemplate m_AssetsHandle;
};

/// The product widgets of an offer's view.
class OfferViewComponents final : public LiveOps::Views::ILiveOpsViewDataItem {
public:
    explicit OfferViewComponents(Ref<LiveOps::Views::LiveOpsPaymentItems> paymentItems)
        : PaymentItems(std::move(paymentItems))
    {
    }

    Ref<LiveOps::Views::LiveOpsPaymentItems> PaymentItems;
};

/// Carries one running offer into one view.
class OfferViewData final : public LiveOps::Views::ILiveOpsViewData,
                            public LiveOps::Views::ILiveOpsViewDataItemWithPayments,
                            public LiveOps::Views::ILiveOpsViewDataItemWithId,
                            public LiveOps::Views::ILiveOpsViewDataItemWithGraphics {
public:
    OfferViewData(std::string place, std::string graphics, bool isPopupGraphics, std::string resourcePath,
        OfferDataPtr data, std::shared_ptr<IOfferViewInternalEvents> internalEvents)
        : m_InternalEvents(std::move(internalEvents)),
          m_Place(std::move(place)),
          m_Graphics(std::move(graphics)),
          m_IsPopupGraphics(isPopupGraphics),
          m_OfferId(data ? data->LiveOpsId() : std::string()),
          m_Data(std::move(data)),
          m_ResourcePath(std::move(resourcePath))
    {
    }

    const std::string& Place() const { return m_Place; }
    void OverridePlace(std::string place) { m_Place = std::move(place); }
    const std::string& OfferGraphics() const { return m_Graphics; }
    bool IsPopupGraphics() const { return m_IsPopupGraphics; }
    const std::string& OfferId() const { return m_OfferId; }
    /// Null once the view is hidden.
    const OfferDataPtr& Data() const { return m_Data; }

    std::vector<const LiveOps::Views::ILiveOpsViewDataItem*> Items() const override;
    void AssignComponents(std::shared_ptr<OfferViewComponents> components);

    // Turns empty once hiding has dropped the offer, whereas LiveOpsId keeps its answer because
    // the id was copied at construction.
    std::string ProductsPlace() const override { return m_Data ? m_Data->ConfigModel().ProductsPlace : ""; }
    std::string LiveOpsId() const override { return m_OfferId; }
    std::string Graphics() const override { return m_Graphics; }
    std::string ResourcePath() const override { return m_ResourcePath; }

    void ViewCreated(const SceneObject& root) const
    {
        if (m_InternalEvents)
            m_InternalEvents->Created(root);
    }
    void ViewShown() const
    {
        if (m_InternalEvents)
            m_InternalEvents->Show();
    }
    void PurchaseMade() const
    {
        if (m_InternalEvents)
            m_InternalEvents->Purchase();
    }
    void ReleaseResources() const
    {
        if (m_InternalEvents)
            m_InternalEvents->ReleaseResources();
    }
    void ViewHidden();

private:
    std::shared_ptr<IOfferViewInternalEvents> m_InternalEvents;
    std::string m_Place;
    std::string m_Graphics;
    bool m_IsPopupGraphics = false;
    // Has to stay declared above m_Data. Members are initialised in declaration order, and the id
    // is read from the constructor's data argument before that argument is moved into m_Data; with
    // the two swapped it would be read from a moved-from pointer. Empty when the view was built
    // without an offer.
    std::string m_OfferId;
    OfferDataPtr m_Data;
    // Owns the components whose raw pointers Items returns. Entries are added and not removed, so
    // those pointers hold for as long as this object lives.
    std::vector<std::shared_ptr<OfferViewComponents>> m_Components;
    std::string m_ResourcePath;
};

using OfferViewDataPtr = std::shared_ptr<OfferViewData>;

} // namespace Kestrel::Template::Features::Offers
