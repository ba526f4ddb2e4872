#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Game::Initialization {

/// Opens the first screen.
class BaseInitializationNavigation : public Component {
    Q_OBJECT

public:
    virtual void Navigate(Kestrel::Platform::Navigator::INavigator& navigator) = 0;
    /// While the start-up commands run: the screens that `Navigate` may open begin to compile.
    virtual void PrepareScreens() {}
    /// Once the first screen has failed and the navigator has come back: a screen that needs less, if there is one.
    virtual bool NavigateAfterFailure(Kestrel::Platform::Navigator::INavigator&) { return false; }
};

/// Straight to the board for a player who has lives and no leagues yet; otherwise to the lobby.
class GameInitializationNavigation : public BaseInitializationNavigation {
    Q_OBJECT

public:
    void Navigate(Kestrel::Platform::Navigator::INavigator& navigator) override;
    void PrepareScreens() override;
    /// The lobby, which needs no level file, when the board could not start its level.
    bool NavigateAfterFailure(Kestrel::Platform::Navigator::INavigator& navigator) override;

signals:
    void beforeNavigation();
};

/// For a start scene that leads to the test screens; it needs TestLobbyInitCommand in a pipeline.
class TestLobbyInitializationNavigation : public BaseInitializationNavigation {
    Q_OBJECT

public:
    void Navigate(Kestrel::Platform::Navigator::INavigator& navigator) override;
};

} // namespace Game::Initialization
