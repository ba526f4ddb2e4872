#pragma once

#include "game/features/board/mahjonggame/MahjongConstants.h"

namespace Features::MahjongGame {

/// The state that the board's views, the special tiles, the boosters and the level-end popups share.
class IMahjongGameSystem {
public:
    virtual ~IMahjongGameSystem() = default;

    /// Both are raised before `PreventClicks` reads its new value.
    Event<> OnClickPreventStart;
    Event<> OnClickPreventFinish;
    /// A restart or the next level is wanted, on the same screen.
    Event<> NewGameViewCreationRequested;

    /// The hand does not move its tiles, and the board takes no clicks.
    virtual bool IsGameHandPaused() const = 0;

    /// Tiles are flying to the hand, or a group is being cleared.
    virtual bool HandAnimationsInProgress() const = 0;
    virtual void SetHandAnimationsInProgress(bool inProgress) = 0;

    /// Matched groups wait in the hand.
    virtual bool IsGameHandFirePaused() const = 0;
    virtual void SetIsGameHandFirePaused(bool isPaused) = 0;

    virtual bool PreventClicks() const = 0;
    virtual void SetPreventClicks(bool prevent) = 0;

    virtual void Init(HandAnimationTable handAnimations) = 0;
    virtual void RequestNewGameViewCreation() = 0;

    /// Pauses the hand for a positive time. A running pause can be made longer but not ended.
    virtual void PauseHand(bool isPause, float duration) = 0;

    /// The first registration of a type wins.
    virtual void RegisterHandAnimationForDominoType(const std::string& type, const std::string& trigger) = 0;
    /// Empty when the type has none.
    virtual std::string GetHandAnimationByDominoType(const std::string& type) const = 0;
};

} // namespace Features::MahjongGame
