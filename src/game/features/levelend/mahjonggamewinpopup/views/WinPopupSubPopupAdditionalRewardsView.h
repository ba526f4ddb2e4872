#pragma once

#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdditionalReward.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupModels.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyContainerView.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::MahjongGameWinPopup {

/// The place of one type of badge.
class WinPopupSubPopupAdditionalRewardsItem : public Component {
    Q_OBJECT
    FIELD(SceneObject, mainContainer, m_MainContainer)
    /// The badge's parent.
    FIELD(SceneObject, flyContainer, m_FlyContainer)
    OPTIONAL_FIELD(std::string, rewardsBezierCurveId, m_RewardsBezierCurveId)
    FIELD(MahjongGameWinPopupAdditionalRewardsTypes, rewardType, m_RewardType)

public:
    const SceneObject& MainContainer() const { return m_MainContainer; }
    const SceneObject& FlyContainer() const { return m_FlyContainer; }
    const std::string& RewardsBezierCurveId() const { return m_RewardsBezierCurveId; }
    SceneObject RewardSpawnTransform() const { return m_Badge ? m_Badge->RewardSpawnPosition() : m_FlyContainer; }
    const RewardsList& AdditionalRewards() const { return m_Model.Rewards; }
    const RewardMultipliers& Multipliers() const { return m_Model.Multipliers; }

    bool Accepts(const MahjongGameWinPopupAdditionalRewardsModel& model) const { return model.Type == m_RewardType; }
    /// Ends when the badge is there, or has failed to load.
    Task<> CreateView(MahjongGameWinPopupAdditionalRewardsModel model);

    Task<> PreClaim() { return m_Badge ? m_Badge->PreClaim() : Task<>(); }
    void InClaim(float possibleMaxTime);
    Task<> AfterClaim() { return m_Badge ? m_Badge->AfterClaim() : Task<>(); }
    void SetSkip(bool isSkip);

private:
    MahjongGameWinPopupAdditionalRewardsModel m_Model;
    Ref<IMahjongGameWinPopupAdditionalReward> m_Badge;
    bool m_IsSkip = false;
};

/// Shows a badge for each additional reward of a win, and flies its rewards and multipliers to their spots. The
/// sub-popup that carries it answers the events by updating its rewards panel.
class WinPopupSubPopupAdditionalRewardsView : public Component {
    Q_OBJECT
    /// In the order in which they are played.
    FIELD(std::vector<Ref<WinPopupSubPopupAdditionalRewardsItem>>, items, m_AdditionalRewardsItems)
    FIELD(float, rewardFlyAnimTime, m_RewardFlyAnimTime)
    FIELD(float, multiplierFlyAnimTime, m_MultiplierFlyAnimTime)
    FIELD(float, delayBetweenRewardsTime, m_DelayBetweenRewardsTime)

public:
    /// Awaited before each reward appears, so that its destination can be made.
    std::function<Task<>(RewardPtr)> RewardBeforeFly;
    Event<RewardPtr> RewardFlyEnded;
    Event<RewardMultipliers> MultipliersFlyEnded;

    void Construct(IRewardsSystem& rewardsSystem) { m_RewardsSystem = &rewardsSystem; }

    void Init(Ref<MahjongGameWinPopupFlyContainerView> flyContainer) { m_FlyContainer = std::move(flyContainer); }
    /// Ends when the badges are there. A multiplier whose badge is not does not fly.
    Task<> CreateAdditionalRewards(const AdditionalRewardsModels& models);
    void HideAllViews();
    Task<> ProcessAdditionalRewards();
    void Skip(bool isSkip);

private:
    using Slot = Ref<WinPopupSubPopupAdditionalRewardsItem>;

    Task<> AnimateRewards(Slot slot);
    Task<> AnimateReward(RewardPtr reward, SceneObject item, std::string curveId);
    Task<> AnimateMultipliers(Slot slot);

    IRewardsSystem* m_RewardsSystem = nullptr;
    Ref<MahjongGameWinPopupFlyContainerView> m_FlyContainer;
    bool m_IsSkip = false;
};

} // namespace Features::MahjongGameWinPopup
