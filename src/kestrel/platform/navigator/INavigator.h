#pragma once

#include "engine/core/Core.h"
#include "engine/core/ParamMap.h"
#include "kestrel/platform/navigator/LoadType.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrel::Platform::Navigator {

using Platform::LoadType;

/// The steps of one navigation. A screen is fully up at NavigationLoaderCompleted.
enum class NavigateProgress {
    None,
    PreNavigating,
    PreNavigated,
    NavigatedViewLoading,
    NavigatedViewLoaded,
    NavigatedViewInitializing,
    NavigatedViewInitialized,
    NavigationLoaderCompleting,
    NavigationLoaderCompleted,
    NavigationLeaving,
    NavigationLeaved,
    Failed, ///< A gate refused.
};

class IPreNavigation;

/// One screen.
struct NavigationConfig {
    std::string Name = {};
    std::string SceneName = {};
    std::vector<std::shared_ptr<IPreNavigation>> PreNavigations = {};
    LoadType PreNavigationLoadType = LoadType::WithLoader;
    LoadType NavigatedViewLoadType = LoadType::WithLoader;
    std::string CustomLoader = "Loaders/Navigator Loader";

    bool IsValid() const { return !Name.empty() && !SceneName.empty(); }
};

/// One visit to a screen. Every navigation has its own, so comparing pointers tells whether the player has moved.
class INavigateState {
public:
    virtual ~INavigateState() = default;

    virtual const std::string& Name() const = 0;
    virtual const NavigationConfig& Config() const = 0;
    virtual const ParamMap& Params() const = 0;
};

using NavigateStatePtr = std::shared_ptr<const INavigateState>;

/// A gate in front of a screen.
class IPreNavigation {
public:
    virtual ~IPreNavigation() = default;

    /// True lets the navigation go on, false refuses it.
    virtual Task<bool> Process(NavigateStatePtr state) = 0;
};

/// A component on a root object of a screen's scene.
class INavigatedView {
public:
    virtual ~INavigatedView() = default;

    virtual Task<> Enter(ParamMap navigateParams) = 0;
    virtual Task<> Leave() = 0;
};

/// For a navigated view that acts once the loader has gone.
class INavigationLoaderCompleteHandler {
public:
    virtual ~INavigationLoaderCompleteHandler() = default;

    virtual Task<> LoaderHidden() = 0;
};

/// A component on a loader object. ShowLoader finds the object inactive and must activate it.
class INavigationLoader {
public:
    virtual ~INavigationLoader() = default;

    virtual Task<> ShowLoader() = 0;
    virtual Task<> HideLoader() = 0;
};

/// Moves the application between named screens.
class INavigator {
public:
    virtual ~INavigator() = default;

    /// Never empty. Names the new screen as soon as the old one has been left.
    virtual NavigateStatePtr CurrentState() const = 0;

    /// Runs on by itself. A request for an unknown screen, or during another navigation, is dropped.
    virtual void Navigate(std::string name, ParamMap navigateParams = {}) = 0;

    /// From a navigation's start, its gates included, until its screen is up or a gate refused it. What waits to
    /// show over the screen of the moment must not show meanwhile: the gates may end with that screen left.
    virtual bool IsNavigating() const = 0;

    /// Replaces a configuration of the same name; ignores an invalid one.
    virtual void AddConfig(NavigationConfig config) = 0;

    /// Ignored unless the screen has been added already.
    virtual void AddPreNavigation(const std::string& name, std::shared_ptr<IPreNavigation> preNavigation) = 0;

    Event<const INavigateState&, NavigateProgress> OnNavigationProgressUpdated;
};

/// Asks for the screen until the navigator takes a request, which it drops while another navigation runs, and
/// ends once the screen of the moment is left, or after `patienceSeconds`. The navigator outlives every flow.
Task<> NavigateWhenFree(
    INavigator* navigator, std::string name, ParamMap navigateParams = {}, double patienceSeconds = 10);

} // namespace Kestrel::Platform::Navigator
