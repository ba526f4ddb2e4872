/*
 * Replaces navigation and popups by objects that act at once and need no frames. The navigator
 * swaps its state and then raises the progress events inside the same call, so what listeners do
 * is finished when the call returns. The popup manager only adds each request to a list, which a
 * test reads afterwards.
 */
#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Testing {

/// Screens without scenes, for rule tests: `GoTo("GameLobby")` walks through the steps of a navigation at once.
class TestNavigator : public Kestrel::Platform::Navigator::INavigator {
public:
    using NavigateProgress = Kestrel::Platform::Navigator::NavigateProgress;

    Kestrel::Platform::Navigator::NavigateStatePtr CurrentState() const override { return m_State; }
    // False even inside the events of GoTo, as no navigation here lasts beyond its call.
    bool IsNavigating() const override { return false; }
    // The parameters are dropped, so the new state's Params are empty whatever the caller passes.
    void Navigate(std::string name, ParamMap = {}) override { GoTo(std::move(name)); }
    void AddConfig(Kestrel::Platform::Navigator::NavigationConfig) override {}
    void AddPreNavigation(const std::string&, std::shared_ptr<Kestrel::Platform::Navigator::IPreNavigation>) override {}

    void GoTo(std::string name)
    {
        // A new state for each call, so a pointer taken earlier from CurrentState keeps its former
        // name.
        auto state = std::make_shared<State>();
        state->Configuration.Name = std::move(name);
        // Set before the events, so that a listener that asks for CurrentState finds the new
        // screen.
        m_State = state;
        // Listeners get these two steps in this order, both with the same state; earlier steps of
        // a navigation are not raised.
        for (const auto progress :
            {NavigateProgress::NavigationLoaderCompleting, NavigateProgress::NavigationLoaderCompleted})
            OnNavigationProgressUpdated.SafeInvoke(*state, progress);
    }

private:
    struct State : Kestrel::Platform::Navigator::INavigateState {
        const std::string& Name() const override { return Configuration.Name; }
        const Kestrel::Platform::Navigator::NavigationConfig& Config() const override { return Configuration; }
        const ParamMap& Params() const override { return Parameters; }

        Kestrel::Platform::Navigator::NavigationConfig Configuration;
        ParamMap Parameters;
    };

    // Filled from the start, so CurrentState can be dereferenced before the first GoTo.
    Kestrel::Platform::Navigator::NavigateStatePtr m_State = std::make_shared<State>();
};

/// Popups without a stage, for rule tests: it remembers what was asked for, and shows nothing.
class TestPopups : public Kestrel::Platform::PopupManager::IPopupManager {
public:
    bool Paused() const override { return false; }
    void SetPaused(bool) override {}
    bool HasPopups() const override { return false; }
    Kestrel::Platform::PopupManager::PopupPtr ShowPopup(const std::string& name,
        Kestrel::Platform::PopupManager::ShowParams params = {}, const std::string& = {}) override
    {
        // Requests stay in the order they came, repeated ones included. One without a
        // "DisplayPlace" is kept with an empty text, just like one whose place is empty.
        Shown.emplace_back(name, params.CustomParams.Find<std::string>("DisplayPlace").value_or(""));
        // Callers get no popup to hold, so the code under test has to cope with null.
        return nullptr;
    }
    void ClosePopup(const std::string&) override {}
    void AddLayer(const std::string&, int) override {}

    /// Each popup asked for, with its "DisplayPlace".
    std::vector<std::pair<std::string, std::string>> Shown;
};

} // namespace Testing
