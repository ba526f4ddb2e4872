/*
 * Sends the popup-opened event and puts its parameters on the payment widgets of the shop's
 * entries. InitAsync fills m_Parameters; entries that reach ProcessItem before that wait in
 * m_ItemsToProcessOnInit and are worked through as soon as it is filled. Offer containers are
 * tagged when their entry is processed and again whenever they report an update.
 */
#include "game/features/economy/shoppopup/views/ShopPopupViewAnalytics.h"

#include "game/features/economy/shoppopup/ShopPopupConstants.h"
#include "game/features/economy/shoppopup/views/ShopPopupOtherItemViews.h"
#include "kestrel/template/offers/OffersAnalyticsTrackers.h"
#include "kestrel/template/offers/views/OfferViews.h"

namespace Features::ShopPopup {

namespace {

using Kestrel::Template::Features::LiveOps::Views::LiveOpsViewsContainer;
using Kestrel::Template::Features::Offers::OfferAbstractView;
using Kestrel::Template::Features::Offers::OffersAnalyticsTrackers::PopupOpened;
using Kestrel::Template::Features::Payments::PaymentExtraArgs;

constexpr auto ShopPopupTrackerValue = "ShopPopup";

} // namespace

REGISTER_QML_TYPE(ShopPopupViewAnalytics)

Task<> ShopPopupViewAnalytics::InitAsync(ParamMap customParams)
{
    PopupOpened opened;
    opened.OfferGroup = opened.OfferId = ShopPopupTrackerValue;
    opened.OfferPlace = customParams.Get<std::string>(ShopPopupConstants::GamePlaceParam);
    m_Parameters = opened.ToDictionary();
    m_Analytics->Send(PopupOpened::TrackerName, opened);

    // m_Parameters must be set by now, or ProcessItem would only queue the entries again. The
    // exchange empties the member and gives the loop a list of its own.
    for (const auto& item : std::exchange(m_ItemsToProcessOnInit, {}))
        ProcessItem(item);
    return {};
}

void ShopPopupViewAnalytics::ProcessItem(ItemViewRef item)
{
    if (!m_Parameters) {
        m_ItemsToProcessOnInit.push_back(item);
    } else if (const auto widget = item->GetPaymentItemComponent()) {
        widget->UpdateProductExtraArgs(*m_Parameters);
    } else if (item.As<ShopPopupItemOfferView>()) {
        for (const auto& container : item->ContentHolder().GetAllInChildren<LiveOpsViewsContainer>()) {
            const auto tag = [this, object = container->Object()] { TagOffers(object); };
            container->ContainerUpdated.Subscribe(this, tag);
            // The subscription covers later updates only, so offers already in the container are
            // tagged here.
            tag();
        }
    }
}

void ShopPopupViewAnalytics::TagOffers(const SceneObject& container) const
{
    // Reads m_Parameters unchecked, so it may run only after InitAsync has filled it, which
    // ProcessItem makes sure of.
    for (const auto& offer : container.GetAllInChildren<OfferAbstractView>(Inactive::Skip)) {
        const PaymentExtraArgs parameters = *m_Parameters;
        for (const auto& widget : offer->Object().GetAllInChildren<PaymentItemComponent>(Inactive::Skip))
            widget->UpdateProductExtraArgs(parameters);
    }
}

} // namespace Features::ShopPopup
