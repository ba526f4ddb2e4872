#pragma once

#include "engine/scene/effects/ParticleEffect.h"
#include "game/features/boosters/boosterscomponents/views/BoosterAnimations.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"

namespace Features::BoosterUndo {

class BoosterUndoAnimation : public BoostersComponents::BoosterEffect {
    Q_OBJECT
    FIELD(Ref<ParticleEffect>, particleSystem, m_ParticleSystem)

    void OnPlay() override { m_ParticleSystem->Play(); }
    void OnStop() override { m_ParticleSystem->Stop(); }
};

/// An undo replaces every tile by a copy. This hands the buttons their new tiles, and flies those that changed sides.
class BoosterUndoAnimationController : public BoostersComponents::BoosterAnimationController {
    Q_OBJECT

public:
    void Construct(Logger logger, IBoosterUndoService& service);

private:
    /// What is left over when each tile of a list has been given its button.
    struct Mismatch {
        DominoList TilesWithoutButton;
        DominoButtonList ButtonsWithoutTile;
    };

    static Mismatch Rebind(DominoButtonList buttons, const DominoList& tiles);

    void OnCreate() override;
    Task<> AfterUndo();
    Task<> PlayEffect();
    void ReconcileViews();
    void ReturnToHand(const MahjongGame::DominoPtr& tile, const DominoButtonRef& source);
    void ReturnToBoard(const MahjongGame::DominoPtr& tile, const DominoButtonRef& source);
    void FinishFlights();

    Logger m_Logger;
    IBoosterUndoService* m_Service = nullptr;
    std::vector<Tween> m_Flights;
};

} // namespace Features::BoosterUndo
