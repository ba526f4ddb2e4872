#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/navigator/INavigator.h"

#include <span>
#include <string_view>

namespace Game::Initialization {

/// The templates that a start makes one by one on its way to the first screen `scene`, after that scene itself: Qt's
/// loading thread compiles them beside the start-up commands.
std::span<const std::string_view> TemplatesOnTheWayTo(std::string_view scene);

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
