/*
 * Declares the system that stands between the board's screen, the gift service and the popups. It
 * holds no state about the gift itself: the service decides, and the result arrives with the
 * rewards event.
 */
#pragma once

#include "game/features/board/mahjonggameview/IMahjongGameViewSystem.h"
#include "game/features/boosters/boostergift/BoosterGiftService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::BoosterGift {

class IBoosterGiftSystem {
public:
    virtual ~IBoosterGiftSystem() = default;

    virtual void Init() = 0;
};

/// Asks for the gift once a level's board is on the screen, and presents it.
class BoosterGiftSystem final : public IBoosterGiftSystem, public Owner {
public:
    // Subscribes to nothing yet; that waits for Init, which needs these references to be alive.
    BoosterGiftSystem(IBoosterGiftService& service, IRewardsService& rewards, IRewardsSystem& rewardViews,
        MahjongGameView::IMahjongGameViewSystem& boardScreen, Kestrel::Platform::PopupManager::IPopupManager& popups)
        : m_Service(service),
          m_Rewards(rewards),
          m_RewardViews(rewardViews),
          m_BoardScreen(boardScreen),
          m_Popups(popups)
    {
    }

    void Init() override;

private:
    // Receives every collection, so it must filter by reason. The extra parameters are not used.
    void OnRewardsCollected(const std::string& reason, const RewardsCollectionResult& result, const Json&);

    IBoosterGiftService& m_Service;
    // Source of the collection event; the payment itself is made by the gift service.
    IRewardsService& m_Rewards;
    // Concerned with looks, not payment: it takes the container resources for the reward views.
    IRewardsSystem& m_RewardViews;
    MahjongGameView::IMahjongGameViewSystem& m_BoardScreen;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
};

} // namespace Features::BoosterGift
