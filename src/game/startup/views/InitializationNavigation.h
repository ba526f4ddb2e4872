#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Game::Initialization {

/// Opens the first screen.
class BaseInitializationNavigation : public Component {
    Q_OBJECT

public:
    virtual void Navigate(Kestrel::Platform::Navigator::INavigator& navigator) = 0;
};

/// Straight to the board for a player who has lives and no leagues yet; otherwise to the lobby.
class GameInitializationNavigation : public BaseInitializationNavigation {
    Q_OBJECT

public:
    void Navigate(Kestrel::Platform::Navigator::INavigator& navigator) override;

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
