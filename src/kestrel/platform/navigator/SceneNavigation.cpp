/*
 * Carries one navigation through its gates, its scene load and the entering and leaving of its
 * views. The old screen is left through the previous navigation's object, between this one's gates
 * and its entering, and the same loader can stay up across all of that. Views found on the scene's
 * roots are kept for the later leaving. A throw skips the remaining steps, so the caller must call
 * ReleaseLoader afterwards.
 */
#include "kestrel/platform/navigator/SceneNavigation.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"

namespace Kestrel::Platform::Navigator {
namespace {

// Shares the configuration but owns its parameters, so a screen entered again after a failure gets
// the values of its first entry.
class NavigateState : public INavigateState {
public:
    NavigateState(std::shared_ptr<const NavigationConfig> config, ParamMap params)
        : m_Config(std::move(config)), m_Params(std::move(params))
    {
    }

    const std::string& Name() const override { return m_Config->Name; }
    const NavigationConfig& Config() const override { return *m_Config; }
    const ParamMap& Params() const override { return m_Params; }

private:
    std::shared_ptr<const NavigationConfig> m_Config;
    ParamMap m_Params;
};

} // namespace

SceneNavigation::SceneNavigation(std::shared_ptr<const NavigationConfig> config, ParamMap params)
    : m_State(std::make_shared<NavigateState>(std::move(config), std::move(params)))
{
}

Task<bool> SceneNavigation::CheckPreNavigationDenied()
{
    Report(NavigateProgress::PreNavigating);
    co_await AddLoader(m_State->Config().PreNavigationLoadType);

    // A copy, because a gate may add another gate to this screen while it is awaited, which could
    // invalidate the iteration. The addition counts from the next navigation.
    const auto gates = m_State->Config().PreNavigations;
    for (const auto& gate : gates) {
        if (!co_await gate->Process(m_State)) {
            co_await RemoveLoader();
            Report(NavigateProgress::Failed);
            co_return true;
        }
    }
    Report(NavigateProgress::PreNavigated);
    co_return false;
}

Task<> SceneNavigation::EnterNewView()
{
    // A way back enters the same object a second time; without this, the views of its earlier
    // scene would be entered again.
    m_NavigatedViews.clear();
    co_await AddLoader(m_State->Config().NavigatedViewLoadType);
    co_await LoadScene(m_State->Config().SceneName);
    co_await InitializeNavigatedView();
    co_await RemoveLoader();
    co_await CompleteNavigationLoader();
}

Task<> SceneNavigation::LeaveCurrentNavigatedView()
{
    Report(NavigateProgress::NavigationLeaving);
    for (const auto& view : m_NavigatedViews) {
        if (view)
            co_await view->Leave();
    }
    Report(NavigateProgress::NavigationLeaved);
}

void SceneNavigation::ReleaseLoader()
{
    std::exchange(m_Loader, {}).Destroy();
}

void SceneNavigation::Report(NavigateProgress progress)
{
    OnNavigationProgressUpdated.SafeInvoke(*m_State, progress);
}

Task<> SceneNavigation::AddLoader(LoadType loadType)
{
    // The second call decides what becomes of the gates' loader. WithLoader then WithLoader keeps
    // it, WithLoader then Silent hides it before the scene loads, and Silent then WithLoader
    // brings it up only after the old screen has been left.
    if (loadType == LoadType::Silent) {
        co_await RemoveLoader();
        co_return;
    }
    if (m_Loader)
        co_return;

    // Stored before ShowLoader runs, so that ReleaseLoader can still remove it if the showing
    // throws.
    m_Loader = co_await InstantiateAsync(m_State->Config().CustomLoader);
    // Loading the new scene would otherwise take the loader away with the old one.
    m_Loader.KeepAcrossScenes();
    if (const auto loader = m_Loader.Get<INavigationLoader>()) {
        m_Loader.SetActive(false);
        co_await loader->ShowLoader();
    }
}

Task<> SceneNavigation::RemoveLoader()
{
    if (!m_Loader)
        co_return;
    if (const auto loader = m_Loader.Get<INavigationLoader>())
        co_await loader->HideLoader();
    ReleaseLoader();
}

Task<> SceneNavigation::LoadScene(std::string sceneName)
{
    Report(NavigateProgress::NavigatedViewLoading);
    try {
        co_await Scenes::Load(sceneName);
    } catch (const AssetException& error) {
        throw AssetException(Format("Scene: {0} load failed\n{1}", sceneName, error.what()));
    }
    Report(NavigateProgress::NavigatedViewLoaded);
}

Task<> SceneNavigation::InitializeNavigatedView()
{
    Report(NavigateProgress::NavigatedViewInitializing);
    for (const SceneObject& root : Scenes::Roots()) {
        if (const auto view = root.Get<INavigatedView>())
            m_NavigatedViews.push_back(view);
    }
    // All views are collected before the first is entered. If the first Enter throws, the way back
    // still calls Leave on each, so a view must accept Leave without a completed Enter.
    for (const auto& view : m_NavigatedViews)
        co_await view->Enter(m_State->Params());
    Report(NavigateProgress::NavigatedViewInitialized);
}

Task<> SceneNavigation::CompleteNavigationLoader()
{
    Report(NavigateProgress::NavigationLoaderCompleting);
    for (const auto& view : m_NavigatedViews) {
        // The loader is gone by now, yet a throw here still counts as a failed entry and leads
        // back to the previous screen.
        if (const auto handler = view.As<INavigationLoaderCompleteHandler>())
            co_await handler->LoaderHidden();
    }
    Report(NavigateProgress::NavigationLoaderCompleted);
}

} // namespace Kestrel::Platform::Navigator
