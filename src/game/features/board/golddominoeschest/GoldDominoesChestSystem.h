/*
 * Adapts the bag service to the interfaces of the interruption popup and the win popup. Both the
 * interruption data and the picture's asset name start from the same private helper, while the
 * rewards come straight from the service. It holds no state of its own besides the service
 * reference, which must stay valid for its lifetime.
 */
#pragma once

#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdditionalRewardsParticipant.h"

namespace Features::GoldDominoesChest {

/// Shows the bag in the popups at a level's end.
class GoldDominoesChestSystem final
    : public IGoldDominoesChestSystem,
      public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
      public MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipant,
      public MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipantWithRewards {
public:
    explicit GoldDominoesChestSystem(IGoldDominoesChestService& service) : m_Service(service) {}

    MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() override;
    std::string GetViewAssetName(MahjongGameWinPopupAdditionalRewardsTypes type) override;
    RewardsList GetLastCollectedRewards() override;

private:
    // Turns "no bag yet" into an empty string, which the callers test with empty(). A bag name
    // must therefore not be empty itself.
    std::string Bag() const { return m_Service.CurrentBagType().value_or(""); }

    IGoldDominoesChestService& m_Service;
};

} // namespace Features::GoldDominoesChest
