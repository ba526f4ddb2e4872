#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"

namespace Features::MahjongGameLevelLoader {

/// A step that runs behind the board's loading overlay.
class IMahjongGameLevelLoaderParticipant {
public:
    virtual ~IMahjongGameLevelLoaderParticipant() = default;

    /// Smaller runs first.
    virtual int Order() const = 0;
    /// The template that is put inside the overlay; its root carries an `IMahjongGameLevelLoaderParticipantView`.
    virtual std::string AssetPath() const = 0;
};

class IMahjongGameLevelLoaderParticipantView {
public:
    virtual ~IMahjongGameLevelLoaderParticipantView() = default;

    virtual Task<> Participate() = 0;
};

class IMahjongGameLevelLoaderSystem {
public:
    virtual ~IMahjongGameLevelLoaderSystem() = default;

    virtual void RegisterLoaderParticipant(std::shared_ptr<IMahjongGameLevelLoaderParticipant> participant) = 0;
    /// Runs the steps one after another. One that fails does not stop the others.
    virtual Task<> ProcessLoader(SceneObject loaderRoot) = 0;
};

} // namespace Features::MahjongGameLevelLoader
