#include "game/features/economy/currencycoins/views/CurrencyCoinsView.h"

#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"

namespace Features::CurrencyCoins {

REGISTER_QML_TYPE(CurrencyCoinsView)

void CurrencyCoinsView::OnCreate()
{
    // What a popup or a screen made ahead shows of the balance is rasterised before it first shows.
    UpdateView();
}

void CurrencyCoinsView::OnStart()
{
    m_Coins->CoinsAmountChanged.Subscribe(this, &CurrencyCoinsView::UpdateView);
    UpdateView();
}

void CurrencyCoinsView::UpdateView()
{
    m_RewardAnimationLabel->SetValue(CurrencyCoinsConstants::CurrencyCoinsName, m_Coins->CoinsAmount(), "#,#0");
}

} // namespace Features::CurrencyCoins
