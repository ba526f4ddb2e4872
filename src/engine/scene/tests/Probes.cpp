/*
 * Registers the probe types with QML and defines a wait that never finishes by itself, so its
 * guards run only when the coroutine is destroyed.
 */
#include "engine/scene/tests/Probes.h"

namespace Testing {

REGISTER_QML_TYPE(Probe)
REGISTER_QML_TYPE(UpdatingProbe)
REGISTER_QML_TYPE(PointerProbe)
REGISTER_QML_TYPE(DiaryInstaller)
REGISTER_QML_TYPE(FieldProbe)
REGISTER_QML_TYPE(NeedyProbe)

Task<> Probe::WaitForever(std::function<void()> cleanUp)
{
    const ScopeGuard cleanUpGuard(cleanUp);
    // Declared last, so it runs first: the note is written before cleanUp is called.
    const ScopeGuard guard([this] { Note("guard on " + Object().Name()); });
    co_await Wait::Until([] { return false; });
}

} // namespace Testing
