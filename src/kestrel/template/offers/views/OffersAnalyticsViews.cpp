/*
 * Gathers an offer's analytics parameters when its view initialises, sends them as an event for
 * popups, and attaches them to the product widgets. An updater on each widget then refreshes the
 * time left when a payment starts, since the value taken at opening is out of date by then.
 */
#include "kestrel/template/offers/views/OffersAnalyticsViews.h"

#include "kestrel/template/offers/OffersAnalyticsTrackers.h"

namespace Kestrel::Template::Features::Offers::OffersAnalytics {

using namespace OffersAnalyticsTrackers;

REGISTER_QML_TYPE(OfferComponentsAnalyticsSetup)
REGISTER_QML_TYPE(OfferPaymentItemAnalyticsTimeUpdater)

Task<> OfferComponentsAnalyticsSetup::Initialize(LiveOps::Views::LiveOpsViewDataPtr data)
{
    const auto* viewData = dynamic_cast<const OfferViewData*>(data.get());
    const auto* components = viewData ? viewData->TryGetItem<OfferViewComponents>() : nullptr;
    // Data of another kind, or data without assigned components, gets no event and no tags.
    if (!components)
        return {};

    PopupOpened opened;
    const OfferDataPtr offer = m_OffersService->GetOffer(viewData->OfferId());
    opened.OfferGroup = offer ? offer->ConfigModel().Settings.Group.value_or("") : "";
    opened.OfferId = viewData->OfferId();
    opened.OfferPlace = viewData->Place();
    opened.TimeLeft = m_OffersService->GetOfferTimeLeft(viewData->OfferId());
    opened.ResourcePath = viewData->ResourcePath();
    auto parameters = opened.ToDictionary();
    // Tests whether the group is set, not whether it is empty: a group of "" keeps the key, while
    // an unset group or an unknown offer removes it.
    if (!offer || !offer->ConfigModel().Settings.Group)
        parameters.erase("popup_type");

    if (viewData->IsPopupGraphics()) {
        auto event = m_AnalyticsManager->GetNewEvent(PopupOpened::TrackerName);
        for (const auto& [key, value] : parameters)
            event->AddParameter(key, value);
        event->Send();
    }
    const auto& items = components->PaymentItems;
    // The event above is for popups only, but widgets are tagged in either case. The payment items
    // may be null, and so may a single slot.
    for (std::size_t index = 0; items && index < items->ItemsCount(); ++index) {
        const auto item = items->GetItem(index);
        if (!item)
            continue;
        item->UpdateProductExtraArgs(parameters);
        Ref<OfferPaymentItemAnalyticsTimeUpdater> updater = item->Object().Get<OfferPaymentItemAnalyticsTimeUpdater>();
        if (!updater)
            updater = item->Object().Add<OfferPaymentItemAnalyticsTimeUpdater>();
        updater->SetOfferId(viewData->OfferId());
    }
    return {};
}

void OfferPaymentItemAnalyticsTimeUpdater::OnCreate()
{
    m_ItemComponent = Object().Get<Payments::PaymentItemComponent>();
}

Task<> OfferPaymentItemAnalyticsTimeUpdater::PaymentStarted(Payments::PaymentProductForPlacePtr)
{
    if (m_ItemComponent && !m_OfferId.empty()) {
        const BaseTimeData time{.TimeLeft = m_OffersService->GetOfferTimeLeft(m_OfferId)};
        // The round trip through JSON turns the struct into string pairs under its serialised
        // names.
        m_ItemComponent->UpdateProductExtraArgs(FromJson<OrderedMap<std::string, std::string>>(ToJson(time)));
    }
    return {};
}

} // namespace Kestrel::Template::Features::Offers::OffersAnalytics
