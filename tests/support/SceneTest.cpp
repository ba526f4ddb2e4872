/*
 * Shows QML texts on a stage by registering each as a template and instantiating it.
 */
#include "support/SceneTest.h"

#include "engine/core/Resources.h"

namespace Testing {

void SceneTest::TearDown()
{
    // Flows end first, while the scene they may use still exists.
    RuleTest::TearDown();
    m_Stage.reset();
}

SceneObject SceneTest::Show(std::string_view qml, const SceneObject& parent)
{
    // A fresh key each time keeps a second text from replacing the first.
    const std::string key = Format("Shown{0}", ++m_ShownCount);
    AddTemplate(key, qml);
    const SceneObject object = Instantiate(key, parent);
    Frames();
    return object;
}

void SceneTest::AddTemplate(std::string_view key, std::string_view qml)
{
    Resources::Override(std::string(key) + ".qml", "import QtQuick; import Wayfarer; " + std::string(qml));
}

} // namespace Testing
