/*
 * Runs an offer view from creation to destruction, and fills containers that show offers by
 * themselves. Both view roots follow one path: report creation, bind the product widgets in
 * InitBase, let updaters change the data, run the attached initialisers, then report the view as
 * shown; on destruction they report hiding. An observer on each widget passes a completed purchase
 * back through the shared OfferViewData.
 */
#include "kestrel/template/offers/views/OfferViews.h"

#include "kestrel/template/offers/OffersConstants.h"

namespace Kestrel::Template::Features::Offers {

using LiveOps::Views::ILiveOpsViewDataItem;

REGISTER_QML_TYPE(OfferAbstractView)
REGISTER_QML_TYPE(OfferMainView)
REGISTER_QML_TYPE(OfferView)
REGISTER_QML_TYPE(OfferPaymentItemObserver)
REGISTER_QML_TYPE(OfferAutoShowContainerView)

std::vector<const ILiveOpsViewDataItem*> OfferViewData::Items() const
{
    // The data is its own first item, reached through one named interface because the class
    // inherits several. With one set of components assigned, the result has two entries.
    std::vector<const ILiveOpsViewDataItem*> items{
        static_cast<const LiveOps::Views::ILiveOpsViewDataItemWithId*>(this)};
    for (const auto& components : m_Components)
        items.push_back(components.get());
    return items;
}

void OfferViewData::AssignComponents(std::shared_ptr<OfferViewComponents> components)
{
    // Compares pointers, so the same object is kept once, but two objects wrapping the same
    // payment items are both kept.
    if (std::ranges::find(m_Components, components) == m_Components.end())
        m_Components.push_back(std::move(components));
}

void OfferViewData::ViewHidden()
{
    // Data() is already null while Hide runs; the events object has its own pointer to the offer.
    // Emptying m_InternalEvents before the call makes a repeated or nested ViewHidden do nothing,
    // and the local copy keeps the object alive until Hide returns.
    m_Data.reset();
    if (const auto events = std::exchange(m_InternalEvents, nullptr))
        events->Hide();
}

Task<> OfferAbstractView::InitBase()
{
    if (!m_ViewData)
        throw InvalidOperationException("ViewData is null");
    // Subscribed before the items are initialised, so that a setup signal raised during that call
    // reaches the handler.
    PaymentItemSetupFinished.Subscribe(this, &OfferAbstractView::AdditionalSetupPaymentItem);
    InitializePaymentItems(m_ViewData);
    // The components and the updaters' changes must be in place before the attached initialisers
    // run: the analytics initialiser returns early without the components, and it reads the place.
    m_ViewData->AssignComponents(std::make_shared<OfferViewComponents>(PaymentItems()));
    UpdateViewData();
    return InitializeAttachedViews(m_ViewData);
}

void OfferAbstractView::UpdateViewData()
{
    for (const auto& updater : Object().GetAll<IOfferViewDataUpdater>()) {
        // Caught per updater, so one that throws is logged and the rest still run. Whatever it
        // changed before throwing stays.
        try {
            updater->UpdateData(*m_ViewData);
        } catch (const std::exception& error) {
            EngineLog::Error(Format("Exception occured while updating OfferViewData for: OfferId: {0} \n Message: {1} "
                                    "\n Stack: {2}",
                m_ViewData->OfferId(), error.what(), Describe(error)));
        }
    }
}

void OfferAbstractView::AdditionalSetupPaymentItem(
    Payments::PaymentItemComponent& item, LiveOps::Views::LiveOpsViewDataPtr)
{
    // A widget that is set up again keeps one observer.
    Ref<OfferPaymentItemObserver> observer = item.Object().Get<OfferPaymentItemObserver>();
    if (!observer)
        observer = item.Object().Add<OfferPaymentItemObserver>();
    observer->SetViewData(m_ViewData);
}

Task<> OfferMainView::InitAsync(ParamMap showParams)
{
    const auto viewData = showParams.Find<OfferViewDataPtr>(OffersConstants::OfferViewDataParameter);
    if (!viewData || !*viewData)
        co_return;
    m_ViewData = *viewData;
    m_ViewData->ViewCreated(Object());
    co_await InitBase();
    m_ViewData->ViewShown();
}

void OfferMainView::OnDestroy()
{
    if (m_ViewData) {
        // Release comes first, because ViewHidden drops the events object that carries the call.
        m_ViewData->ReleaseResources();
        m_ViewData->ViewHidden();
    }
}

Task<> OfferView::InitAsync(OfferViewDataPtr viewData)
{
    m_ViewData = std::move(viewData);
    m_ViewData->ViewCreated(Object());
    co_await InitBase();
    m_ViewData->ViewShown();
}

void OfferView::OnDestroy()
{
    if (m_ReleaseAssetOnDestroy && m_ViewData)
        m_ViewData->ReleaseResources();
    if (m_ViewData)
        m_ViewData->ViewHidden();
}

Task<> OfferPaymentItemObserver::PaymentFinished(
    Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult> result)
{
    if (result && result->State == Payments::PaymentAsyncResultState::Purchased && m_ViewData)
        m_ViewData->PurchaseMade();
    return {};
}

void OfferAutoShowContainerView::OnEnable()
{
    // Set before filling and not cleared here, so enabling the container again does not retry,
    // even if nothing was shown.
    if (std::exchange(m_Filled, true))
        return;
    Fill();
}

Task<> OfferAutoShowContainerView::Fill()
{
    if (m_Graphics.empty())
        co_return;
    auto ids = m_ViewsSystem->LiveOpsForViewGraphics(m_Graphics);
    // The remaining ids keep their order. Given a, b and c with only a still cooling down, b is
    // displayed.
    std::erase_if(
        ids, [this](const std::string& id) { return !m_AutomaticDisplayService->IsCanShowLiveOps(id, m_Graphics); });
    if (ids.empty())
        co_return;
    const std::string liveOpsId = ids.front();
    const auto view = co_await m_ViewsSystem->DisplayView(liveOpsId, m_Graphics, Object());
    if (!view || !Object())
        co_return;
    // The cooldown is recorded only after a view was really displayed, so a failed display leaves
    // the operation eligible.
    if (const OfferDataPtr offer = m_OffersService->GetOffer(liveOpsId))
        m_AutomaticDisplayService->RecordLiveOpsShowed(liveOpsId, m_Graphics, offer->GetDisplayCooldown(m_Graphics));
}

} // namespace Kestrel::Template::Features::Offers
