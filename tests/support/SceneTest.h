#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Stage.h"
#include "support/RuleTest.h"
#include "support/StageDriver.h"

namespace Testing {

/// The base of tests of single views: an empty stage off screen, injected from `m_Container`, without the game's
/// start-up. A QML warning fails the test like any other error.
class SceneTest : public RuleTest, public StageDriver {
protected:
    using RuleTest::FrameSeconds;

    /// Destroys the scene while the members of derived fixtures still exist.
    void TearDown() override;

    /// Instantiates QML text, with QtQuick and Wayfarer imported, and runs a frame.
    SceneObject Show(std::string_view qml, const SceneObject& parent = {});
    /// Puts such a text at an asset key for the length of the test.
    static void AddTemplate(std::string_view key, std::string_view qml);

private:
    void RunFrame(double seconds) override { Skip(seconds); }

    std::unique_ptr<Stage> m_Stage = std::make_unique<Stage>(m_Container);
    int m_ShownCount = 0;
};

} // namespace Testing
