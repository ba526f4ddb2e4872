#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdsService.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdvertisingService.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupSubPopup.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupCoinsFlight.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFakeBackground.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyContainerView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupNavigationPanelsView.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::MahjongGameWinPopup {

/// Plays the opening emotion, then the queue of sub-popups, and leads on to the next level or the lobby. Whatever
/// goes wrong in a sub-popup is logged, and the player still gets to the end.
class MahjongGameWinPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(SceneObject, container, m_Container)
    FIELD(SceneObject, additionalContainer, m_AdditionalContainer)
    /// Takes the taps that would pass an additional sub-popup on to the main one beneath it.
    FIELD(SceneObject, additionalCover, m_AdditionalCover)
    FIELD(Ref<MahjongGameWinPopupFlyContainerView>, flyContainer, m_FlyContainer)
    FIELD(Ref<MahjongGameWinPopupNavigationPanelsView>, navigationPanels, m_NavigationPanels)
    FIELD(Ref<MahjongGameWinPopupFakeBackground>, fakeBackground, m_FakeBackground)
    FIELD(Ref<MahjongGameWinPopupCoinsFlight>, coinsFlight, m_CoinsFlight)
    FIELD(float, emotionAnimationTime, m_EmotionAnimationTime)
    FIELD(float, flyAnimTime, m_FlyAnimTime)

public:
    void Construct(IMahjongGameWinPopupAdsService& adsService, IMahjongGameWinPopupAdvertisingService& advertising,
        UserProgress::IUserProgressService& progress, Kestrel::Platform::Navigator::INavigator& navigator,
        MahjongGame::IMahjongGameSystem& game, IRewardsSystem& rewardsSystem, Logger logger);

    Task<> InitAsync(ParamMap showParams) override;

signals:
    /// The emotion should make room.
    void subPopupShown();
    void nextLevelChosen();
    /// The coins have landed and the lobby comes up, with a counter of its own.
    void lobbyChosen();

private:
    struct ShownSubPopup {
        Ref<IMahjongGameWinPopupSubPopup> View = {};
        Ref<IMahjongGameWinPopupSubPopupNavigationPanels> Navigation = {};
        MahjongGameWinPopupSubPopupsTypes Type = MahjongGameWinPopupSubPopupsTypes::None;
    };

    void OnCreate() override;
    void OnStart() override { Open(); }
    Task<> Open();

    /// Has the containers and icons of the win's rewards made ahead, for a rewards' panel to bring to life.
    void PrepareRewards() const;
    Task<> ProcessSequence();
    /// Gives the sub-popup to start; empty when the queue has run out or the player is leaving.
    Task<Ref<IMahjongGameWinPopupSubPopup>> ChangeSubPopup();
    Task<ShownSubPopup> Load(std::string assetName, SceneObject container);
    ShownSubPopup Connect(const SceneObject& root);
    Task<> Play(Ref<IMahjongGameWinPopupSubPopup> subPopup);
    Task<> Hide(ShownSubPopup* shown);
    void AfterAllActionsEnded(bool isShowNavigationPanel);
    void EndSequence();
    void OnTouchAction();
    const ShownSubPopup& Topmost() const { return m_Additional.View ? m_Additional : m_Main; }

    Task<> GoToLobby();
    Task<> GoToNextLevel();
    Task<> HideSubPopups();

    IMahjongGameWinPopupAdsService* m_AdsService = nullptr;
    IMahjongGameWinPopupAdvertisingService* m_Advertising = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    MahjongGame::IMahjongGameSystem* m_Game = nullptr;
    IRewardsSystem* m_RewardsSystem = nullptr;
    Logger m_Logger;

    SubPopupQueue m_Sequence;
    RewardsList m_Rewards;
    AdditionalRewardsModels m_AdditionalRewardsModels;
    StateListeners m_StateListeners;
    int m_LastDifficultLevel = 0;
    std::string m_GlobalFlyGroupGuid;
    /// Ends with the opening emotion, before which no sub-popup shows.
    TaskCompletionSource<> m_Cheered;

    ShownSubPopup m_Main;
    ShownSubPopup m_Additional;
    /// Counts the moves of the queue.
    int m_Turn = 0;
    bool m_IsChanging = false;
    bool m_HasEnded = false;
    bool m_IsLeaving = false;
};

} // namespace Features::MahjongGameWinPopup
