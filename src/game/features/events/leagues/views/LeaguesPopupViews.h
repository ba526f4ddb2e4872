#pragma once

#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "game/features/events/leagues/views/LeaguesScreenViews.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::Leagues {

/// The final table of a finished league, the player's place and the leagues it moves between.
class LeaguesFinishPopupView : public Component, public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, positionText, m_PositionText)
    FIELD(Ref<LeaguesMembersScroll>, scroll, m_Scroll)
    OPTIONAL_FIELD(std::vector<Ref<LeaguesIconsView>>, leagueIcons, m_LeagueIcons)

public:
    Task<> InitAsync(ParamMap params) override;
    /// 1-based; a ranking without the player gives the first place below its middle zone.
    static int FindPlayerPosition(const LeaguesParticipantsByScoreZone& participants);

private:
    void OnStart() override { m_Scroll->CenterOnPlayer(-1); }
};

/// The table of a finished league while the device is offline; its result waits for the connection.
class LeaguesFinishOfflinePopupView : public Component,
                                      public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<LeaguesMembersScroll>, scroll, m_Scroll)

public:
    Task<> InitAsync(ParamMap params) override;
};

/// Pays its rewards as it opens and flies them to their counters as it closes.
class LeaguesRewardsPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(SceneObject, coinsContainer, m_CoinsContainer)
    FIELD(SceneObject, coinsHolder, m_CoinsHolder)
    OPTIONAL_FIELD(SceneObject, promotionZoneContainer, m_PromotionContainer)
    OPTIONAL_FIELD(SceneObject, promotionZoneHolder, m_PromotionHolder)
    /// For the other rewards, in order; the rewards fly from the spots "StartSpot1", "StartSpot2"…
    FIELD(std::vector<SceneObject>, otherContainers, m_OtherContainers)
    FIELD(std::vector<SceneObject>, otherHolders, m_OtherHolders)
    /// The looks of the popup, by " viewVariant".
    OPTIONAL_FIELD(std::vector<SceneObject>, viewVariants, m_ViewVariants)
    FIELD(Ref<RewardAnimations::RewardAnimationContainer>, rewardAnimationContainer, m_Flights)
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)

public:
    void Construct(ILeaguesSystem& system, Kestrel::Template::Features::RewardsService::IRewardsService& rewards,
        Kestrel::Template::Features::RewardsService::IRewardsSystem& rewardsSystem,
        RewardAnimations::IRewardAnimationService& animations)
    {
        m_System = &system;
        m_Rewards = &rewards;
        m_RewardsSystem = &rewardsSystem;
        m_Animations = &animations;
    }

    Task<> InitAsync(ParamMap params) override;
    static std::string GetSpotName(const std::string& type, int otherIndex);

private:
    void OnDestroy() override;
    Task<> SetupRewardsView(Kestrel::Template::Features::RewardsService::RewardsList rewards);
    void SetViewVariant(int variant);
    Task<> CloseWithAnimation();

    ILeaguesSystem* m_System = nullptr;
    Kestrel::Template::Features::RewardsService::IRewardsService* m_Rewards = nullptr;
    Kestrel::Template::Features::RewardsService::IRewardsSystem* m_RewardsSystem = nullptr;
    RewardAnimations::IRewardAnimationService* m_Animations = nullptr;
    Kestrel::Template::Features::RewardsService::RewardsList m_RewardsForAnimation;
    std::vector<std::string> m_UsedSpots;
    Logger m_Logger = LoggerCreator::ForChannel("LeaguesRewardsPopupView");
    bool m_Closing = false;
};

} // namespace Features::Leagues
