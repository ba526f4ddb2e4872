/*
 * Adds payment and the shop to the paged popup of the base class. The overrides of HasChosen,
 * Close and CloseAndExit hook into the base's flow, so an advertisement being watched, the tile
 * highlight and an open shop are all respected there. Construct must come first, since the price
 * and the button state are read from the service.
 */
#pragma once

#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionGameHand.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionPopupBase.h"

namespace Features::MahjongGameInterruptionPopup {

/// Offers a revive for a full hand: free, for coins or for an advertisement.
class MahjongGameInterruptionHandOverflowPopup : public MahjongGameInterruptionPopupBase {
    Q_OBJECT
    FIELD(SceneObject, coinsTopPanel, m_CoinsTopPanel)
    FIELD(SceneObject, priceObject, m_PriceObject)
    FIELD(Ref<TextLabel>, priceLabel, m_PriceLabel)
    /// With "{0}" for the price; by default the bare number.
    OPTIONAL_FIELD(std::string, priceLabelFormat, m_PriceLabelFormat)
    FIELD(SceneObject, freePriceText, m_FreePriceText)
    FIELD(SceneObject, adObject, m_AdObject)
    FIELD(Ref<MahjongGameInterruptionGameHand>, gameHand, m_GameHand)

public:
    void Construct(IMahjongGameInterruptionService& service, ShopPopup::IShopPopupSystem& shop);

    /// The continue button.
    Q_INVOKABLE void Revive();

    std::string Reason() const override { return MahjongGameInterruptionPopupConstants::Info::ReasonHandOverflow; }
    // Asks the service on each call, while ContinueByAds repeats the answer stored at the last
    // refresh.
    std::optional<int> ContinuePrice() const override { return Price(); }
    std::optional<bool> ContinueByAds() const override { return m_CanShowAdsForRevive; }

private:
    void OnStart() override;
    void CloseAndExit() override;
    // The base's GiveUp also arrives here by virtual call, so the highlight stops on either way
    // out.
    void Close(bool closedWithContinue) override;
    bool HasChosen() const override { return m_IsWatchingAd || MahjongGameInterruptionPopupBase::HasChosen(); }

    int Price() const { return m_Service->GetReviveCoinsPrice(GameMode(), Reason(), UniqId()); }
    // The pointer is kept after the shop has closed, so being non-null is not enough.
    bool IsShopActive() const { return m_ShopPopup && !m_ShopPopup->IsDisposed(); }
    void RefreshContinueButton();
    Task<> ReviveByAds();
    Task<> ReviveByCoins();

    IMahjongGameInterruptionService* m_Service = nullptr;
    ShopPopup::IShopPopupSystem* m_Shop = nullptr;
    Kestrel::Platform::PopupManager::PopupPtr m_ShopPopup;
    // False until OnStart makes the first refresh.
    bool m_CanShowAdsForRevive = false;
    // Counts as a choice in HasChosen, though the popup is still open.
    bool m_IsWatchingAd = false;
};

} // namespace Features::MahjongGameInterruptionPopup
