/*
 * Answers the win popup's question about sub-popups: for the offer type it names the deal block's
 * asset if at least one live operation passes the display check, and otherwise returns an empty
 * model.
 */
#include "game/features/economy/gameoffers/GameOffersSystem.h"

#include "game/features/economy/gameoffers/GameOffersConstants.h"

namespace Features::GameOffers {

using namespace GameOffersConstants;

MahjongGameWinPopup::MahjongGameWinPopupSubPopupParticipantModel GameOffersSystem::GetAssetNameAndPriority(
    MahjongGameWinPopupSubPopupsTypes type)
{
    if (type != MahjongGameWinPopupSubPopupsTypes::Offer)
        return {};
    auto ids = m_ViewsSystem.LiveOpsForViewGraphics(GraphicsKeys::WinPopup);
    std::erase_if(ids,
        [this](const std::string& id) { return !m_AutomaticDisplay.IsCanShowLiveOps(id, GraphicsKeys::WinPopup); });
    if (ids.empty())
        return {};
    // The ids that passed are not handed on; one is enough to show the block.
    return {.Path = WinPopupSubPopupAsset, .Priority = 0};
}

void GameOffersInitCommand::BindDependencies()
{
    Bind<IGameOffersSystem, MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant>().To<GameOffersSystem>();
}

} // namespace Features::GameOffers
