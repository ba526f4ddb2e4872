#pragma once

#include "game/features/economy/shoppopup/ShopPopupItemsExtractor.h"
#include "game/features/economy/shoppopup/views/ShopPopupMovement.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"

namespace Features::ShopPopup {

using Kestrel::Template::Features::Payments::PaymentItemComponent;

/// Shows one item of the shop.
class IShopPopupItemView : public IShopPopupItemMovableView {
public:
    /// The entry can be inspected. An item of the wrong kind never gets this far.
    Event<IShopPopupItemView&> OnPaymentItemComponentReady;
    std::string ParentPopupName;

    /// The name by which the remote settings choose this template.
    virtual const std::string& ViewName() const = 0;
    virtual void Setup(const ShopPopupItem& item) = 0;
    /// Empty unless the entry sells a product.
    virtual Ref<PaymentItemComponent> GetPaymentItemComponent() { return {}; }
    /// Whether the views of the product's rewards, which it puts out once its product is set, are still on their way.
    virtual bool IsPuttingOutRewards() const { return false; }

    const ShopPopupItem& ItemData() const { return m_ItemData; }

protected:
    ShopPopupItem m_ItemData;
};

using ItemViewRef = Ref<IShopPopupItemView>;

/// A component on the popup's root that sees every item view once it is ready.
class IShopPopupItemViewProcessor {
public:
    virtual ~IShopPopupItemViewProcessor() = default;

    virtual void ProcessItem(ItemViewRef item) = 0;
};

} // namespace Features::ShopPopup
