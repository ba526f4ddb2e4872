/*
 * Declares a chest of the popup and the text container in which its reward is shown. The popup
 * drives it: clear and unlock when opening, lock and reveal after a click, and finally read the
 * reward and its starting point for the flight.
 */
#pragma once

#include "engine/scene/Button.h"
#include "game/features/boosters/boosterads/IBoosterAdsService.h"
#include "kestrel/template/rewardsservice/views/RewardViews.h"

#include <QPointF>

namespace Features::BoosterAds {

class BoosterAdsRewardItemViewTextContainer : public BaseRewardItemViewTextContainer {
    Q_OBJECT

public:
    // Moves from the current position, so a second call would shift it further.
    void ApplyShift(QPointF shift) { Object().SetPosition(Object().Position() + shift); }
};

/// One of the three chests.
class BoosterAdsChestView : public Component {
    Q_OBJECT
    FIELD(int, chestNumber, m_ChestNumber)
    FIELD(Ref<Button>, button, m_Button)
    FIELD(float, awaitIfSelected, m_AwaitIfSelected)
    FIELD(float, awaitIfNoSelected, m_AwaitIfNoSelected)
    FIELD(SceneObject, rewardContainerTarget, m_RewardContainerTarget)
    FIELD(QPointF, rewardContainerShift, m_RewardContainerShift)
    /// Where its reward flies from.
    FIELD(std::string, startSpotPoint, m_StartSpotPoint)

public:
    // Carries this chest's number.
    Event<int> OnChestClicked;

    void Construct(IRewardsSystem& rewardsSystem, IBoosterAdsService& service);

    // Holds this round's reward only after ShowRewardView has been called.
    const Reward& ShownReward() const { return m_Reward; }
    const std::string& StartSpotPoint() const { return m_StartSpotPoint; }

    // Affects clicks alone; the reveal works on a locked chest.
    void LockChest(bool isLocked) { m_Button->SetInteractable(!isLocked); }
    // A picked chest shows its first reward and a left one its second. The task ends when the view
    // is in place.
    Task<> ShowRewardView(bool isSelected);
    void ClearRewardView() { m_RewardContainerTarget.DestroyChildren(); }

signals:
    /// The lid goes up.
    void opened();

private:
    void OnCreate() override;

    IRewardsSystem* m_RewardsSystem = nullptr;
    IBoosterAdsService* m_Service = nullptr;
    Reward m_Reward;
};

} // namespace Features::BoosterAds
