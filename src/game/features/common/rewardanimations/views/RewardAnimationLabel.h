#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tween.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"

namespace Features::RewardAnimations {

/// A counter's text. It holds back what is still flying towards it, and counts up when that lands.
class RewardAnimationLabel : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, text, m_Text)

public:
    void Construct(IRewardAnimationService& animations, SignalBus& signalBus);

    void SetValue(std::string type, std::int64_t amount, std::string format = {});

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Task<> Count(float delay);
    void ShowLanded();
    void OnAmountsReset();
    void Show(std::int64_t amount);

    IRewardAnimationService* m_Animations = nullptr;
    SignalBus* m_SignalBus = nullptr;
    std::string m_Type;
    std::int64_t m_ToAmount = 0;
    std::string m_Format;
    Tween m_Tween;
    CancellationTokenSource m_Counting;
    /// What is noted has been counted up, though its flight has not ended yet.
    bool m_IsNotedCounted = false;
};

} // namespace Features::RewardAnimations
