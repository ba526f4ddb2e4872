#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel::Template::UserState {

struct UserStateSystemConfig;

/// A game's own way of carrying out the system's four actions; each pair is asked at the moment of the action.
class IUserStateSystemInterceptor {
public:
    virtual ~IUserStateSystemInterceptor() = default;

    virtual bool NeedInterceptTransitionToReinitializingScene() = 0;
    virtual void InterceptTransitionToReinitializingScene() = 0;
    virtual bool NeedInterceptTransitionToMainScene() = 0;
    virtual void InterceptTransitionToMainScene() = 0;
    virtual bool NeedInterceptLoaderCreation() = 0;
    virtual void InterceptLoaderCreation() = 0;
    virtual bool NeedInterceptLoaderDeletion() = 0;
    virtual void InterceptLoaderDeletion() = 0;
};

/// A place on a screen for the loader; the lowest priority wins.
class IUserStateSystemLoaderParent {
public:
    virtual ~IUserStateSystemLoaderParent() = default;

    virtual int Priority() const = 0;
    virtual SceneObject LoaderParent() const = 0;
};

/// The screens' side of loading another player state: the loader during a sign-in, the reinitialising screen while a
/// loaded state replaces the local one, and the way back.
class IUserStateSystem {
public:
    virtual ~IUserStateSystem() = default;

    /// Raised right after the move to the reinitialising screen was started.
    Event<> NavigateToReinitializationScene;
    /// Raised right after the move back to the main screen was started.
    Event<> NavigateFromReinitializationScene;

    virtual void Init(const UserStateSystemConfig* config) = 0;
    virtual void RegisterInterceptor(IUserStateSystemInterceptor* interceptor) = 0;
    virtual void AddLoaderParent(IUserStateSystemLoaderParent& loaderParent) = 0;
    virtual void RemoveLoaderParent(IUserStateSystemLoaderParent& loaderParent) = 0;
    virtual void SetProcessingEnabled(bool enabled) = 0;
};

class EmptyUserStateSystem final : public IUserStateSystem {
public:
    void Init(const UserStateSystemConfig*) override {}
    void RegisterInterceptor(IUserStateSystemInterceptor*) override {}
    void AddLoaderParent(IUserStateSystemLoaderParent&) override {}
    void RemoveLoaderParent(IUserStateSystemLoaderParent&) override {}
    void SetProcessingEnabled(bool) override {}
};

} // namespace Kestrel::Template::UserState
