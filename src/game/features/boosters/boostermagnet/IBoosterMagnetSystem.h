#pragma once

#include "engine/core/Core.h"
#include "engine/scene/Ref.h"

namespace Features::MahjongGame {
class MahjongGameDominoButton;
}

namespace Features::BoosterMagnet {

/// A feature's own step over the tiles that the magnet is about to pull in. Nobody waits for it.
class IBoosterMagnetAnimationPreprocessor {
public:
    virtual ~IBoosterMagnetAnimationPreprocessor() = default;

    virtual Task<> Process(std::vector<Ref<MahjongGame::MahjongGameDominoButton>> buttons) = 0;
};

class IBoosterMagnetSystem {
public:
    virtual ~IBoosterMagnetSystem() = default;

    virtual void Init() = 0;

    /// The magnet's animation is running.
    virtual bool MagnetInProgress() const = 0;
    virtual void SetMagnetInProgress(bool inProgress) = 0;

    /// In the order in which they were bound.
    virtual std::vector<IBoosterMagnetAnimationPreprocessor*> AnimationPreprocessors() const = 0;
    /// The preprocessor must live as long as the game.
    virtual void BindAnimationPostprocessor(IBoosterMagnetAnimationPreprocessor& preprocessor) = 0;
};

} // namespace Features::BoosterMagnet
