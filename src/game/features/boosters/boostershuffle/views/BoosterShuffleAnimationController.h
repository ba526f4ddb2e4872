#pragma once

#include "game/features/boosters/boosterscomponents/views/BoosterAnimations.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"

#include <map>

namespace Features::BoosterShuffle {

class BoosterShuffleAnimation : public BoostersComponents::BoosterEffect {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)

    void OnPlay() override { m_Animator->SetTrigger("ShufflePlay"); }
};

/// In a tile's face, which plays its own clip while it is being shuffled.
class DominoShuffleAnimation : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)

public:
    void PlayShuffle() { m_Animator->SetTrigger("Shuffle"); }
};

/// Moves the buttons to their tiles' new places, layer by layer from the top, and keeps the board busy meanwhile.
class BoosterShuffleAnimationController : public BoostersComponents::BoosterAnimationController {
    Q_OBJECT

public:
    void Construct(Logger logger, IBoosterShuffleService& service);

private:
    using ButtonsByLayer = std::map<int, DominoButtonList, std::greater<>>;

    void OnStart() override;
    void CaptureButtons();
    Task<> AfterShuffle();
    Task<> AnimateBoard(ButtonsByLayer groups);
    Task<> PlayEffect();
    Tween MoveToNewPlace(const DominoButtonRef& button);

    Logger m_Logger;
    IBoosterShuffleService* m_Service = nullptr;
    /// By the layers they had before the shuffle.
    ButtonsByLayer m_CurrentAnimGroup;
};

} // namespace Features::BoosterShuffle
