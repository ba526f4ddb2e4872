/*
 * Rebuilds a layout on demand or, when set to automatic, once per frame from the start for a set
 * number of frames.
 */
#include "game/features/economy/defaultcurrencycontainer/views/DefaultCurrencyLayoutUpdater.h"

namespace Features::DefaultCurrencyContainer {

REGISTER_QML_TYPE(DefaultCurrencyLayoutUpdater)

void DefaultCurrencyLayoutUpdater::UpdateLayout()
{
    // An object without a parent rebuilds itself, as if it were marked as root.
    const SceneObject parent = Object().Parent();
    (m_SelfIsRoot || !parent ? Object() : parent).RebuildLayout();
}

void DefaultCurrencyLayoutUpdater::OnStart()
{
    if (m_Automatic)
        AutomaticUpdate();
}

Task<> DefaultCurrencyLayoutUpdater::AutomaticUpdate()
{
    for (int i = 0; i < m_UpdateCount; ++i) {
        UpdateLayout();
        co_await Wait::NextFrame();
    }
}

} // namespace Features::DefaultCurrencyContainer
