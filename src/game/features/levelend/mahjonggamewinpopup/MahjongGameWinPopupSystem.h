/*
 * Declares the system that decides when the win popup opens and what it is given. Its work is
 * driven by events: Init subscribes, and a won level then runs the private Open, which gathers the
 * participants' answers through the const builders. The token source ties each pending Open to the
 * board it was won on.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSystem.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::MahjongGameWinPopup {

class MahjongGameWinPopupSystem final : public IMahjongGameWinPopupSystem, public Owner {
public:
    MahjongGameWinPopupSystem(Levels::ILevelsService& levels, IRewardsService& rewards, IRewardsSystem& rewardsSystem,
        Kestrel::Platform::PopupManager::IPopupManager& popups, MahjongGame::IMahjongGameSystem& game,
        BoosterMagnet::IBoosterMagnetSystem& magnet, RewardAnimations::IRewardAnimationService& animations,
        Kestrel::Platform::Navigator::INavigator& navigator,
        std::vector<IMahjongGameWinPopupSubPopupParticipant*> subPopupParticipants,
        std::vector<IMahjongGameWinPopupAdditionalRewardsParticipant*> additionalRewardsParticipants,
        StateListeners listeners, Logger logger);

    // To be called once, as each call subscribes and adds the layer again.
    void Init() override;

private:
    void RegisterRewardViews();
    Task<> Open(RewardsList collected, CancellationToken boardLeft);
    // Const, and builds afresh each time: a win takes over nothing from the answers given to an
    // earlier one.
    SubPopupQueue BuildSequence() const;
    std::vector<MahjongGameWinPopupSubPopupParticipantModel> AskForSubPopups(
        MahjongGameWinPopupSubPopupsTypes type) const;
    AdditionalRewardsModels BuildAdditionalRewards() const;
    void HoldBackCoins(const RewardsList& rewards);

    Levels::ILevelsService& m_Levels;
    IRewardsService& m_Rewards;
    IRewardsSystem& m_RewardsSystem;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    MahjongGame::IMahjongGameSystem& m_Game;
    BoosterMagnet::IBoosterMagnetSystem& m_Magnet;
    RewardAnimations::IRewardAnimationService& m_Animations;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    // Used without a null check, so no entry may be null, and each must live as long as the
    // system.
    std::vector<IMahjongGameWinPopupSubPopupParticipant*> m_SubPopupParticipants;
    std::vector<IMahjongGameWinPopupAdditionalRewardsParticipant*> m_AdditionalRewardsParticipants;
    StateListeners m_Listeners;
    Logger m_Logger;
    // Written when a level is won and read when its popup opens; 0 until the first win.
    int m_LastDifficultLevel = 0;
    CancellationTokenSource m_BoardLeft;
};

} // namespace Features::MahjongGameWinPopup
