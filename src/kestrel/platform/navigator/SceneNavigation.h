#pragma once

#include "engine/scene/SceneObject.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Kestrel::Platform::Navigator {

/// One navigation to one screen: its gates, its loader, its scene and the views on that scene's roots.
class SceneNavigation : public Owner {
public:
    SceneNavigation(std::shared_ptr<const NavigationConfig> config, ParamMap params);

    Event<const INavigateState&, NavigateProgress> OnNavigationProgressUpdated;

    const NavigateStatePtr& State() const { return m_State; }

    /// True when a gate refused. Otherwise the loader, if there is one, stays up for the entering.
    Task<bool> CheckPreNavigationDenied();
    Task<> EnterNewView();
    Task<> LeaveCurrentNavigatedView();

    /// Takes the loader away at once, without its hiding.
    void ReleaseLoader();

private:
    void Report(NavigateProgress progress);
    Task<> AddLoader(LoadType loadType);
    Task<> RemoveLoader();
    Task<> LoadScene(std::string sceneName);
    Task<> InitializeNavigatedView();
    Task<> CompleteNavigationLoader();

    NavigateStatePtr m_State;
    SceneObject m_Loader;
    std::vector<Ref<INavigatedView>> m_NavigatedViews;
};

} // namespace Kestrel::Platform::Navigator
