/*
 * Moves the game between named screens, one navigation at a time. Navigate looks up the
 * configuration and starts RunWithRecovery, which holds the busy flag while Run asks the gates,
 * leaves the current screen and enters the new one. If the entering throws, the previous
 * navigation object is run again, gates included, with its old parameters. Errors from the gates
 * or from leaving aren't caught here and end the navigation with the old screen still current.
 */
#include "kestrel/platform/navigator/NavigatorSystem.h"

#include "kestrel/platform/navigator/SceneNavigation.h"

namespace Kestrel::Platform::Navigator {

Task<> NavigateWhenFree(INavigator* navigator, std::string name, ParamMap navigateParams, double patienceSeconds)
{
    // Holding the pointer keeps the old state alive, so no new state can get its address and be
    // mistaken for it.
    const NavigateStatePtr current = navigator->CurrentState();
    const Stopwatch waited;
    while (navigator->CurrentState() == current && waited.ElapsedSeconds() < patienceSeconds) {
        // Copied, as the request may be repeated on the next frame. A refusal by a gate leaves
        // CurrentState as it was, so the gates may be asked again until the time is up.
        navigator->Navigate(name, navigateParams);
        co_await Wait::NextFrame();
    }
}

NavigatorSystem::NavigatorSystem(NavigationConfig initialConfig)
{
    const auto config = std::make_shared<NavigationConfig>(std::move(initialConfig));
    if (config->IsValid())
        m_NavigationConfigs[config->Name] = config;
    // Not run, because the screen is on display already: its list of views is empty, so leaving it
    // calls no Leave. It is created even for an invalid configuration, as CurrentState
    // dereferences it.
    m_CurrentNavigation = CreateNewNavigation(config, {});
}

NavigateStatePtr NavigatorSystem::CurrentState() const
{
    return m_CurrentNavigation->State();
}

void NavigatorSystem::Navigate(std::string name, ParamMap navigateParams)
{
    const auto config = m_NavigationConfigs.find(name);
    if (!m_NavigationInProgress && config != m_NavigationConfigs.end())
        RunWithRecovery(CreateNewNavigation(config->second, std::move(navigateParams)));
}

void NavigatorSystem::AddConfig(NavigationConfig config)
{
    if (!config.IsValid())
        return;
    // A new object instead of an overwrite, so that earlier visits keep the configuration they
    // were made with.
    const auto stored = std::make_shared<NavigationConfig>(std::move(config));
    m_NavigationConfigs[stored->Name] = stored;
}

void NavigatorSystem::AddPreNavigation(const std::string& name, std::shared_ptr<IPreNavigation> preNavigation)
{
    if (const auto config = m_NavigationConfigs.find(name); config != m_NavigationConfigs.end())
        config->second->PreNavigations.push_back(std::move(preNavigation));
}

NavigatorSystem::NavigationPtr NavigatorSystem::CreateNewNavigation(
    std::shared_ptr<const NavigationConfig> config, ParamMap params)
{
    auto navigation = MakeShared<SceneNavigation>(std::move(config), std::move(params));
    navigation->OnNavigationProgressUpdated.Subscribe(
        this, [this](const INavigateState& state, NavigateProgress progress) {
            OnNavigationProgressUpdated.SafeInvoke(state, progress);
        });
    return navigation;
}

Task<> NavigatorSystem::RunWithRecovery(NavigationPtr navigation)
{
    m_NavigationInProgress = true;
    // Also resets the flag when a gate or a view's Leave throws; otherwise Navigate would drop
    // every later request.
    const ScopeGuard idle([this] { m_NavigationInProgress = false; });

    const NavigationPtr previous = m_CurrentNavigation;
    if (co_await Run(navigation) != Outcome::EnteringFailed)
        co_return;

    // One attempt only: two broken screens would send the player back and forth for ever.
    if (co_await Run(previous) == Outcome::EnteringFailed)
        m_Logger.Error("Can't return to {0} after {1} failed", previous->State()->Name(), navigation->State()->Name());
}

Task<NavigatorSystem::Outcome> NavigatorSystem::Run(NavigationPtr navigation)
{
    // A loader survives scene loads, so one left behind by an error would cover the game for good.
    const ScopeGuard uncover([&navigation] { navigation->ReleaseLoader(); });

    if (co_await navigation->CheckPreNavigationDenied())
        co_return Outcome::Refused;

    co_await m_CurrentNavigation->LeaveCurrentNavigatedView();
    // Set before the entering, so that a way back after a failure first leaves the views of the
    // half-entered screen.
    m_CurrentNavigation = navigation;
    try {
        co_await navigation->EnterNewView();
        co_return Outcome::Entered;
    } catch (...) {
        // A handler can't contain co_await, so the failure is returned and the caller runs the way
        // back.
        m_Logger.Error("Error while navigating: {0}", std::current_exception());
        co_return Outcome::EnteringFailed;
    }
}

} // namespace Kestrel::Platform::Navigator
