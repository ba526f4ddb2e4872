/*
 * Keeps the button's look in step with the booster's count, price and ads, and chooses how a tap
 * is paid for. Changes of the count or of the ads refresh only the price and amount; a new game
 * view also refreshes the lock.
 */
#include "game/features/boosters/boosterscomponents/views/BoosterUseButton.h"

#include "kestrel/platform/localization/AmountText.h"

namespace Features::BoostersComponents {

REGISTER_QML_TYPE(BoosterUseButton)
REGISTER_QML_TYPE(BoosterVibrationController)

void BoosterUseButton::Construct(BoostersByAdvertising::IBoostersByAdvertisingService& boostersByAds,
    MahjongGame::IMahjongService& board, MahjongGame::IMahjongGameSystem& gameSystem)
{
    m_BoostersByAds = &boostersByAds;
    m_Board = &board;
    m_GameSystem = &gameSystem;
}

void BoosterUseButton::SetBooster(std::string rewardType, const IPaidBoosterService& booster, IBoosterCount& count)
{
    m_RewardType = std::move(rewardType);
    m_Booster = &booster;
    m_Count = &count;
}

void BoosterUseButton::OnStart()
{
    m_Count->SavedModel().OnChanged.Subscribe(this, &BoosterUseButton::UpdateBoosterView);
    m_BoostersByAds->OnCanUseAdsNowChanged.Subscribe(this, &BoosterUseButton::UpdateBoosterView);
    m_GameSystem->NewGameViewCreationRequested.Subscribe(this, &BoosterUseButton::UpdateAll);
    UpdateAll();
}

void BoosterUseButton::UpdateAll()
{
    m_LockIcon.SetActive(!m_Booster->Available());
    m_CountLabel.SetActive(m_Booster->Available());
    UpdateBoosterView();
}

void BoosterUseButton::UpdateBoosterView()
{
    const int price = m_Booster->GetCoinsPrice();
    const int amount = m_Count->Amount();
    // Kept for UseBooster, so a tap follows the choice that the button last showed.
    m_IsCanUseAds = m_BoostersByAds->IsCanUseAdsForBooster(price);

    m_LeftLabel->SetValue(m_RewardType, amount);
    m_CoinsPriceLabel->SetText(AmountText(price));
    // At most one switch is on. With amount 0 and price 50, ads turn on "useAds", and no ads turns
    // on "useCoins"; with amount 2 both are off.
    m_Animator->SetBool("useCoins", amount == 0 && !m_IsCanUseAds && price > 0);
    m_Animator->SetBool("useAds", amount == 0 && m_IsCanUseAds);
}

void BoosterUseButton::UseBooster()
{
    if (!m_Booster->Available())
        return ShowLevelHint(*m_Booster);

    // An empty count without ads also ends up in Use, which then has to deal with payment.
    if (m_Count->Amount() == 0 && m_IsCanUseAds)
        UseByAds();
    else
        Use();
    UpdateBoosterView();
}

// The name is taken by value because the task may resume after the caller's string is gone.
Task<> BoosterVibrationController::Vibrate(std::string boosterName, float delay)
{
    if (delay > 0)
        co_await Wait::Seconds(delay);
    m_Vibrations->PlayBoosterUse(boosterName);
}

} // namespace Features::BoostersComponents
