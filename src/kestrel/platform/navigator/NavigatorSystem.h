/*
 * Declares the navigator, which keeps screen configurations by name and tracks the navigation
 * whose screen is current, separately from whether another one is running.
 */
#pragma once

#include "kestrel/platform/navigator/INavigator.h"

#include <map>

namespace Kestrel::Platform::Navigator {

class SceneNavigation;

class NavigatorSystem : public INavigator, public Owner {
public:
    /// `initialConfig` names the screen that is on display already.
    explicit NavigatorSystem(NavigationConfig initialConfig);

    NavigateStatePtr CurrentState() const override;
    bool IsNavigating() const override { return m_NavigationInProgress; }
    void Navigate(std::string name, ParamMap navigateParams = {}) override;
    void AddConfig(NavigationConfig config) override;
    void AddPreNavigation(const std::string& name, std::shared_ptr<IPreNavigation> preNavigation) override;

private:
    using NavigationPtr = std::shared_ptr<SceneNavigation>;
    // Refused means that the old screen is still in place. EnteringFailed means that it has been
    // left, so this is the outcome that calls for a way back.
    enum class Outcome { Entered, Refused, EnteringFailed };

    NavigationPtr CreateNewNavigation(std::shared_ptr<const NavigationConfig> config, ParamMap params);
    Task<> RunWithRecovery(NavigationPtr navigation);
    Task<Outcome> Run(NavigationPtr navigation);

    // Navigations share these objects, so a gate added to a screen also applies when a failed
    // entry leads back to an earlier visit.
    std::map<std::string, std::shared_ptr<NavigationConfig>> m_NavigationConfigs;
    Logger m_Logger = LoggerCreator::ForChannel("NavigatorSystem");
    bool m_NavigationInProgress = false;
    NavigationPtr m_CurrentNavigation;
};

} // namespace Kestrel::Platform::Navigator
