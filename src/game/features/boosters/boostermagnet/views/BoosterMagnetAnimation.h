#pragma once

#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "game/features/boosters/boosterscomponents/views/BoosterAnimations.h"

namespace Features::BoosterMagnet {

/// A place at the magnet for one tile.
class BoosterMagnetAnimationDomino : public Component {
    Q_OBJECT
    FIELD(SceneObject, domino, m_Domino)
    FIELD(float, waitBeforeActivationTime, m_WaitBeforeActivationTime)
    FIELD(float, animTime, m_AnimTime)
    /// For tiles two cells wide, and for all others.
    FIELD(std::vector<QSizeF>, dominoesSize, m_DominoesSize)

public:
    /// Pulls the tile in.
    Task<> UpdateView(MahjongGame::DominoButtonRef button);
    void Hide() { Object().SetActive(false); }
};

class BoosterMagnetAnimation : public BoostersComponents::BoosterEffect {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(
        std::vector<Ref<Features::BoosterMagnet::BoosterMagnetAnimationDomino>>, dominoesPositions, m_DominoesPositions)

public:
    void Construct(IBoosterMagnetSystem& system) { m_System = &system; }

    /// Pulls the tiles into slots chosen by chance. They stay there; destroying them is up to the caller.
    Task<> Play(MahjongGame::DominoButtonList buttons);

private:
    void OnPlay() override { m_Animator->SetTrigger("MagnetPlay"); }

    IBoosterMagnetSystem* m_System = nullptr;
};

} // namespace Features::BoosterMagnet
