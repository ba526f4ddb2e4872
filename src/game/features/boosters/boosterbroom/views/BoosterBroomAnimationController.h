#pragma once

#include "game/features/boosters/boosterscomponents/views/BoosterAnimations.h"

namespace Features::BoosterBroom {

/// One sweep. Its clip says when the broom passes the board and the hand.
class BoosterBroomAnimation : public Component {
    Q_OBJECT
    FIELD(float, playTime, m_PlayTime)

public:
    Event<> OnFieldTilesRemoved;
    Event<> OnHandTilesRemoved;

    /// Ends by destroying the broom.
    Task<> Play();

    Q_INVOKABLE void FieldTilesRemoved() { OnFieldTilesRemoved.SafeInvoke(); }
    Q_INVOKABLE void HandTilesRemoved() { OnHandTilesRemoved.SafeInvoke(); }

signals:
    /// A tile vanishes, with its centre there in the broom's object.
    void tileSwept(QPointF centre);
};

/// Sweeps away the tiles that a revive has taken.
class BoosterBroomAnimationController : public BoostersComponents::BoosterAnimationController {
    Q_OBJECT

public:
    Task<> ShowAnimation(DominoList boardTiles, DominoList handTiles);

private:
    void Lift(const DominoButtonList& buttons, double height);
    static void Sweep(BoosterBroomAnimation& broom, const DominoButtonList& buttons);
};

} // namespace Features::BoosterBroom
