/*
 * Runs the offer of a revive and keeps the continue button in step with what the service allows. A
 * press goes to an advertisement or to coins, depending on the flag that RefreshContinueButton
 * last stored. Success closes the popup as continued; a failed payment opens the shop, after which
 * the button is refreshed and the player can try again.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionHandOverflowPopup.h"

#include "kestrel/platform/localization/AmountText.h"

namespace Features::MahjongGameInterruptionPopup {

using namespace MahjongGameInterruptionPopupConstants;
using Kestrel::Platform::PopupManager::PopupState;

REGISTER_QML_TYPE(MahjongGameInterruptionHandOverflowPopup)

void MahjongGameInterruptionHandOverflowPopup::Construct(
    IMahjongGameInterruptionService& service, ShopPopup::IShopPopupSystem& shop)
{
    m_Service = &service;
    m_Shop = &shop;
}

void MahjongGameInterruptionHandOverflowPopup::OnStart()
{
    PlayOpening("FailShow");
    m_GameHand->CreateDomino();
    m_CoinsTopPanel.SetActive(true);
    RefreshContinueButton();
    Next();
}

void MahjongGameInterruptionHandOverflowPopup::RefreshContinueButton()
{
    // Kept in a member so that the picture on the button and the branch taken in Revive agree.
    m_CanShowAdsForRevive = m_Service->CanUseAdsForRevive(GameMode(), Reason(), UniqId());
    m_AdObject.SetActive(m_CanShowAdsForRevive);
    m_PriceObject.SetActive(!m_CanShowAdsForRevive);

    const int price = Price();
    // A price of 0 shows the free text and hides the label; from 1 up it is the reverse.
    m_FreePriceText.SetActive(price < 1);
    m_PriceLabel->setVisible(price >= 1);
    m_PriceLabel->SetText(FramedAmountText(m_PriceLabelFormat, price));
}

void MahjongGameInterruptionHandOverflowPopup::Revive()
{
    if (HasChosen() || IsShopActive() || !m_Service->IsCanUseReviveNow())
        return;

    // Raised before payment is tried, so it also fires for a press that ends in the shop.
    OnContinueClicked.SafeInvoke();
    if (m_CanShowAdsForRevive)
        ReviveByAds();
    else
        ReviveByCoins();
}

Task<> MahjongGameInterruptionHandOverflowPopup::ReviveByAds()
{
    // Makes HasChosen true while the advertisement runs, which blocks both Revive and Next. The
    // guard clears it however the coroutine ends.
    m_IsWatchingAd = true;
    ScopeGuard watched([this] { m_IsWatchingAd = false; });

    m_Service->UpdateContinueCount(GameMode(), Reason(), UniqId());
    // Calls Close directly, because HasChosen is true at this point. The check covers a popup that
    // has gone in the meantime.
    const auto closeRevived = [self = Ref(this)] {
        if (self)
            self->Close(true);
    };
    co_await m_Service->ReviveByAds(GameMode(), Reason(), UniqId(), closeRevived);
}

Task<> MahjongGameInterruptionHandOverflowPopup::ReviveByCoins()
{
    if (m_Service->ReviveByCoins(GameMode(), Reason(), UniqId())) {
        m_Service->UpdateContinueCount(GameMode(), Reason(), UniqId());
        Close(true);
        co_return;
    }

    m_ShopPopup = m_Shop->ShowPopup(ShopGamePlace, PopupName());
    // Waits only until the shop starts to hide, but Revive stays blocked until it is disposed.
    co_await Wait::While([this] { return IsShopActive() && m_ShopPopup->CurrentState() != PopupState::Hiding; });
    // That display of the shop may have earned the offer of an advertisement.
    RefreshContinueButton();
}

void MahjongGameInterruptionHandOverflowPopup::CloseAndExit()
{
    if (!IsShopActive())
        GiveUp(Ads::RoundComplAfterDefeat, true);
}

void MahjongGameInterruptionHandOverflowPopup::Close(bool closedWithContinue)
{
    m_GameHand->StopHighlighting();
    MahjongGameInterruptionPopupBase::Close(closedWithContinue);
}

} // namespace Features::MahjongGameInterruptionPopup
