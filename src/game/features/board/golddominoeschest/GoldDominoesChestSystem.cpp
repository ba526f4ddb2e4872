/*
 * Answers the popups' questions by asking the service at each call, so the answers follow its
 * current state and nothing is cached here.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestSystem.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestConstants.h"

namespace Features::GoldDominoesChest {

using namespace GoldDominoesChestConstants;

GoldDominoesChestSystem::MahjongGameInterruptionViewData GoldDominoesChestSystem::GetMahjongGameInterruptionViewData()
{
    return {!Bag().empty(), "Domino"};
}

std::string GoldDominoesChestSystem::GetViewAssetName(MahjongGameWinPopupAdditionalRewardsTypes type)
{
    const std::string bag = Bag();
    if (type != MahjongGameWinPopupAdditionalRewardsTypes::GoldenDominoesChest || bag.empty())
        return {};
    // A name other than SmallBagName gets the big bag's picture, whatever bag it is.
    return bag == SmallBagName ? View::WinPopupSmallBagAssetName : View::WinPopupBigBagAssetName;
}

RewardsList GoldDominoesChestSystem::GetLastCollectedRewards()
{
    return m_Service.LastCollectedRewards().value_or(RewardsList());
}

} // namespace Features::GoldDominoesChest
