#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterService.h"

namespace Features::Levels {
class ILevelsService;
}

namespace Features::BoosterUndo {

/// Takes taps back, as far as the last moment at which tiles left play or changed places by other means.
class IBoosterUndoService : public BoostersComponents::IPaidBoosterService {
public:
    /// A tap was recorded or taken back, or the history was cleared.
    Event<> OnHistoryUpdated;
    /// It has been paid for, and the board is still unchanged.
    Event<> OnBeforeUndo;
    /// The board and the hand hold new tile objects, equal to those before the tap.
    Event<> OnAfterUndo;

    /// There is a tap to take back.
    virtual bool CanBeUsed() const = 0;
    virtual int UndoCount() const = 0;

    /// `extraParams` goes to the balance analytics.
    virtual void UseUndo(const Json& extraParams = {}) = 0;
    virtual void UseUndoByAds() = 0;

    /// The history ends with a level of the service that is left unwon. The rules keep its board, which no screen
    /// shows any more: the next screen would be handed its tiles. (A win has cleared it already, with its last set.)
    virtual void RegisterLevelService(Levels::ILevelsService& levels) = 0;
};

/// On the object of the undo's animation controller, it holds the animation back.
class IBoosterUndoAnimationDelay {
public:
    virtual ~IBoosterUndoAnimationDelay() = default;

    virtual Task<> Delay() = 0;
};

} // namespace Features::BoosterUndo
