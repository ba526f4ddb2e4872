/*
 * Declares the lives popup, which shows a purchase, full or infinite screen according to the
 * service's state. It redraws on the service's changes and at each whole second, and turns to the
 * shop when a purchase is refused.
 */
#pragma once

#include "engine/scene/pictures/TextLabel.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"

namespace Features::Lives {

class LivesPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                       public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(SceneObject, purchaseScreen, m_PurchaseScreen)
    FIELD(SceneObject, fullScreen, m_FullScreen)
    FIELD(SceneObject, infinityScreen, m_InfinityScreen)
    FIELD(Ref<TextLabel>, purchasePriceLabel, m_PurchasePriceLabel)
    FIELD(Ref<TextLabel>, nextLifeTimeLeft, m_NextLifeTimeLeft)
    FIELD(Ref<TextLabel>, infinityLifeTimeLeft, m_InfinityLifeTimeLeft)
    FIELD(Ref<TextLabel>, purchaseCurrentLives, m_PurchaseCurrentLives)
    FIELD(Ref<TextLabel>, fullLivesCount, m_FullLivesCount)

public:
    void Construct(
        ILivesService& lives, Kestrel::Platform::AppTime::IAppTimeService& time, ShopPopup::IShopPopupSystem& shop);

    Task<> InitAsync(ParamMap) override;
    Q_INVOKABLE void PurchaseLives();

private:
    // Loops without end; InitAsync starts it without awaiting it, since waiting would never
    // finish.
    Task<> KeepUpdated();
    void UpdateView();
    // Cuts both times to whole seconds before subtracting and stops at zero: 100.9 seen at 98.2
    // gives 2.
    TimeSpan TimeUntil(double timestamp) const;

    ILivesService* m_Lives = nullptr;
    Kestrel::Platform::AppTime::IAppTimeService* m_Time = nullptr;
    ShopPopup::IShopPopupSystem* m_Shop = nullptr;
};

} // namespace Features::Lives
