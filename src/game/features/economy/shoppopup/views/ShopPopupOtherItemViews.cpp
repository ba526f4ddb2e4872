/*
 * Fills the shop entries for an advertisement and for a live operation's offer. The advertisement
 * entry is ready at the end of Setup, while the offer entry reports itself ready whenever its
 * views container has updated.
 */
#include "game/features/economy/shoppopup/views/ShopPopupOtherItemViews.h"

#include "engine/device/AppState.h"
#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::ShopPopup {

REGISTER_QML_TYPE(ShopPopupItemAdsView)
REGISTER_QML_TYPE(ShopPopupItemOfferView)

void ShopPopupItemAdsView::Setup(const ShopPopupItem& item)
{
    // Without an ad place the view stays as it was and does not report itself ready.
    if (!item.AdPlaceId)
        return;
    m_ItemData = item;
    m_Button->SetPlaceId(*item.AdPlaceId);

    const auto place = m_Advertising->GetPlaceFacade(*item.AdPlaceId);
    // An unknown ad place, or one that pays no coins, leaves the label empty.
    const auto coins =
        place ? place->Rewards().Find(CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName) : nullptr;
    m_CoinsText->SetText(coins ? AmountText(coins->Amount) : "");
    OnPaymentItemComponentReady.SafeInvoke(*this);
}

void ShopPopupItemAdsView::OnStart()
{
    // Refreshes the button once at start and again whenever the app's focus or pause state
    // changes.
    const auto refresh = [this] { m_Button->RefreshView(); };
    AppState::Current().FocusChanged.Subscribe(this, refresh);
    AppState::Current().PauseChanged.Subscribe(this, refresh);
    refresh();
}

void ShopPopupItemOfferView::Setup(const ShopPopupItem& item)
{
    m_ItemData = item;
    // Subscribed before the graphics are set, so an update raised within that call is not missed.
    m_ViewsContainer->ContainerUpdated.Subscribe(this, &ShopPopupItemOfferView::OnContainerUpdated);
    m_ViewsContainer->SetGraphics(item.PlaceName);
}

void ShopPopupItemOfferView::OnContainerUpdated()
{
    const auto views = m_OfferHolder.Children();
    // Only the last child is looked at, and the entry is reported ready even if that child has no
    // payment widget.
    if (const auto widget = views.empty() ? nullptr : views.back().Get<PaymentItemComponent>())
        m_PaymentItemComponent = widget;
    OnPaymentItemComponentReady.SafeInvoke(*this);
}

} // namespace Features::ShopPopup
