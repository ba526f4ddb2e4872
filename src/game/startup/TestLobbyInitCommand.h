#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Game::Initialization {

/// Adds a screen of debugging tools. The game's own pipelines leave it out.
class TestLobbyInitCommand : public BaseFeatureInitCommand {
public:
    static constexpr auto ScreenName = "TestLobby";

private:
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override
    {
        navigator.AddConfig({.Name = ScreenName, .SceneName = "Test Lobby"});
    }
};

} // namespace Game::Initialization
