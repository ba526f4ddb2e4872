#include "engine/core/Resources.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"
#include "game/startup/views/InitializationNavigation.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Game::Initialization::TemplatesOnTheWayTo;

// A template on the way to a first screen that is renamed or removed would silently no longer be compiled ahead.
TEST(FirstScreensTest, WhatTheWayToEachFirstScreenMakesIsShipped)
{
    for (const char* scene : {Features::MahjongGameView::MahjongGameViewConstants::SceneName,
             Features::Lobby::LobbyConstants::Navigation::SceneName}) {
        const auto keys = TemplatesOnTheWayTo(scene);
        EXPECT_FALSE(keys.empty()) << scene;
        for (const std::string_view key : keys)
            EXPECT_TRUE(Engine::Resources::Exists(std::string(key) + ".qml")) << scene << ": " << key;
    }
    EXPECT_TRUE(TemplatesOnTheWayTo("Scenes/Preloader").empty());
}

} // namespace
} // namespace Testing
