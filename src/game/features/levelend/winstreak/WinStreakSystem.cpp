/*
 * Answers the popups at a level's end from the streak service, with no state of its own.
 */
#include "game/features/levelend/winstreak/WinStreakSystem.h"

#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"

namespace Features::WinStreak {

WinStreakSystem::MahjongGameInterruptionViewData WinStreakSystem::GetMahjongGameInterruptionViewData()
{
    // The check reads the streak when it is called, not when this data is made.
    return {[this] { return m_Streak.CurrentStreak() != 0; }, "Streak"};
}

std::string WinStreakSystem::GetViewAssetName(MahjongGameWinPopupAdditionalRewardsTypes type)
{
    // A multiplier of 1 changes no reward, so it gets no badge.
    const bool isShown = type == MahjongGameWinPopupAdditionalRewardsTypes::WinStreak && m_Streak.GetCurrentMult() > 1;
    return isShown ? WinStreakConstants::View::WinPopupMultiplayerIconAssetName : "";
}

OrderedMap<std::string, float> WinStreakSystem::GetMultiplier()
{
    return {{CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName, m_Streak.GetCurrentMult()}};
}

} // namespace Features::WinStreak
