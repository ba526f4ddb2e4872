#pragma once

#include "game/features/economy/shoppopup/views/IShopPopupItemView.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::ShopPopup {

/// Reports the shop's opening, and marks the purchases made in it with the same parameters.
class ShopPopupViewAnalytics : public Component,
                               public Kestrel::Platform::PopupManager::IPopupViewInitComponent,
                               public IShopPopupItemViewProcessor {
    Q_OBJECT

public:
    void Construct(Kestrel::Platform::Analytics::IAnalyticsManager& analytics) { m_Analytics = &analytics; }

    Task<> InitAsync(ParamMap customParams) override;
    void ProcessItem(ItemViewRef item) override;

private:
    void TagOffers(const SceneObject& container) const;

    Kestrel::Platform::Analytics::IAnalyticsManager* m_Analytics = nullptr;
    /// None until the game place is known.
    std::optional<OrderedMap<std::string, std::string>> m_Parameters;
    std::vector<ItemViewRef> m_ItemsToProcessOnInit;
};

} // namespace Features::ShopPopup
