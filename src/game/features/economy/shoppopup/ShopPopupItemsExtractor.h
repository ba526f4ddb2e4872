#pragma once

#include "game/features/economy/shoppopup/IShopPopupService.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"

namespace Features::ShopPopup {

/// One thing to show: a product, an advertisement or, with neither, a slot of the live operations.
struct ShopPopupItem {
    std::string PlaceName;
    std::string Container;
    Kestrel::Platform::Payments::PaymentProductForPlacePtr Product;
    std::optional<std::string> AdPlaceId;
};

/// Turns the entries of a game place into the items that can be shown now, in their order.
class ShopPopupItemsExtractor {
public:
    ShopPopupItemsExtractor(Kestrel::Platform::Payments::IPaymentService& payments,
        Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystem& liveOpsViews)
        : m_Payments(payments), m_LiveOpsViews(liveOpsViews)
    {
    }

    std::vector<ShopPopupItem> Extract(const GamePlaceData& gamePlaceData) const;

private:
    bool CanShow(const ProductPlaceData& entry) const;
    void AppendItems(const ProductPlaceData& entry, std::vector<ShopPopupItem>& items) const;

    Kestrel::Platform::Payments::IPaymentService& m_Payments;
    Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystem& m_LiveOpsViews;
};

} // namespace Features::ShopPopup
