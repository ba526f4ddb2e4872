#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/common/rewardanimations/views/RewardAnimationLabel.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::BoosterEightCell {

/// The hand's eighth slot: its count, or a lock that explains itself when pressed.
class BoosterEightCellView : public Component, public IPointerHandler {
    Q_OBJECT
    /// The parent of its object is hidden at a count of 0.
    FIELD(Ref<Features::RewardAnimations::RewardAnimationLabel>, leftLabel, m_LeftLabel)
    FIELD(SceneObject, lock, m_Lock)
    /// On the hint; takes the trigger "Close".
    FIELD(Ref<Animator>, hintAnimator, m_HintAnimator)
    FIELD(Ref<Button>, closeHintButton, m_CloseHintButton)

public:
    void Construct(
        IBoosterEightCellService& service, Levels::ILevelsService& levels, MahjongGame::IMahjongGameSystem& gameSystem);

    void OnPointerDown(const PointerEvent&) override;

private:
    void OnStart() override;
    void UpdateView();
    void UpdateVisibility();
    void EightCellChanged(int amount);
    void CloseHint();

    IBoosterEightCellService* m_Service = nullptr;
    Levels::ILevelsService* m_Levels = nullptr;
    MahjongGame::IMahjongGameSystem* m_GameSystem = nullptr;
    int m_Count = 0;
};

/// The hint's closing clip ends with the event "HideHint".
class BoosterEightCellViewAnimationTriggerReceiver : public Component {
    Q_OBJECT
    FIELD(SceneObject, hint, m_Hint)

public:
    Q_INVOKABLE void HideHint() { m_Hint.SetActive(false); }
};

} // namespace Features::BoosterEightCell
