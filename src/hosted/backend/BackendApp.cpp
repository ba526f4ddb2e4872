/*
 * Answers the dependency check with a status read once from the settings at construction; an unset
 * or unrecognised name counts as Available.
 */
#include "hosted/backend/BackendApp.h"

#include "engine/device/Settings.h"

namespace Hosted::Backend {

BackendApp& BackendApp::Current()
{
    return Static<BackendApp>();
}

BackendApp::BackendApp()
    : Status(TryParseEnum<DependencyStatus>(Settings::Get("BACKEND_STATUS")).value_or(DependencyStatus::Available))
{
}

Task<DependencyStatus> BackendApp::CheckAndFixDependencies()
{
    co_await Wait::NextFrame();
    co_return Status;
}

} // namespace Hosted::Backend
