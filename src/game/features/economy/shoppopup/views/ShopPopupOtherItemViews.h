/*
 * Declares the shop entries that show an advertisement or a live operation's offer. Their common
 * base answers the questions of the fly-in from its fields, which leaves the set-up and the ready
 * signal to the derived views.
 */
#pragma once

#include "game/features/economy/shoppopup/views/IShopPopupItemView.h"
#include "kestrel/template/advertising/views/AdvertisingButton.h"
#include "kestrel/template/liveops/views/LiveOpsViewsContainer.h"

namespace Features::ShopPopup {

/// An entry that is no product widget.
class ShopPopupPlainItemView : public Component, public IShopPopupItemView {
    Q_OBJECT
    FIELD(SceneObject, contentHolder, m_ContentHolder)
    FIELD(std::string, viewName, m_ViewName)
    OPTIONAL_FIELD(bool, startMovementFromTop, m_StartMovementFromTop, true)

public:
    bool StartMovementFromTop() const override { return m_StartMovementFromTop; }
    // The part that leaves for the fly-in, while the object returned by GetSceneObject stays
    // behind as its slot.
    SceneObject ContentHolder() const override { return m_ContentHolder; }
    SceneObject GetSceneObject() const override { return Object(); }
    const std::string& ViewName() const override { return m_ViewName; }
};

/// Coins for watching an advertisement.
class ShopPopupItemAdsView : public ShopPopupPlainItemView {
    Q_OBJECT
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, button, m_Button)
    FIELD(Ref<TextLabel>, coinsText, m_CoinsText)

public:
    // Setup looks up the ad place through this service, so this has to run first.
    void Construct(Kestrel::Template::Advertising::IAdvertisingService& advertising) { m_Advertising = &advertising; }

    void Setup(const ShopPopupItem& item) override;

private:
    void OnStart() override;

    Kestrel::Template::Advertising::IAdvertisingService* m_Advertising = nullptr;
};

/// A slot that a live operation fills.
class ShopPopupItemOfferView : public ShopPopupPlainItemView {
    Q_OBJECT
    FIELD(Ref<Kestrel::Template::Features::LiveOps::Views::LiveOpsViewsContainer>, viewsContainer, m_ViewsContainer)
    FIELD(SceneObject, offerHolder, m_OfferHolder)

public:
    void Setup(const ShopPopupItem& item) override;
    // Empty until an update of the container brings a payment widget, so read it from
    // OnPaymentItemComponentReady onwards.
    Ref<PaymentItemComponent> GetPaymentItemComponent() override { return m_PaymentItemComponent; }

private:
    // Can run more than once for one entry, so listeners must expect the ready event to repeat.
    void OnContainerUpdated();

    Ref<PaymentItemComponent> m_PaymentItemComponent;
};

} // namespace Features::ShopPopup
