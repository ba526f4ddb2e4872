#pragma once

#include "game/features/boosters/boosterbroom/views/BoosterBroomAnimationController.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"

namespace Features::BoosterMagnet {

/// Shows a use of the magnet, and holds the next board back until it is over. A revive is left to the broom.
class BoosterMagnetAnimationController : public BoostersComponents::BoosterAnimationController {
    Q_OBJECT
    FIELD(Ref<Features::BoosterBroom::BoosterBroomAnimationController>, broom, m_BroomAnimationController)

public:
    void Construct(Logger logger, IBoosterMagnetService& service, IBoosterMagnetSystem& system);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetStartAnimation();
    void MagnetUsed(const DominoList& boardTiles, const DominoList& handTiles, bool isRevive);
    Task<> ShowAnimation(DominoList boardTiles, DominoList handTiles, bool isRevive);
    void CreateButtonsOfBoxTiles(const DominoList& boardTiles);
    Task<> RefreshLocks();

    Logger m_Logger;
    IBoosterMagnetService* m_Service = nullptr;
    IBoosterMagnetSystem* m_System = nullptr;
    int m_RunningShows = 0;
    /// The rules have gone on to a map that is not on the screen yet.
    bool m_IsMapPending = false;
    bool m_WasMapPendingAtUse = false;
};

} // namespace Features::BoosterMagnet
