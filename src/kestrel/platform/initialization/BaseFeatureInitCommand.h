#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Engine {
class IDebugService;
}

namespace Kestrel::Platform::Navigator {
class INavigator;
}

namespace Kestrel::Platform::Initialization {

/// Starts one feature, in five steps. An error ends them where it happens.
///
///     void LivesInitCommand::BindDependencies()
///     {
///         BindUserModel<LivesService, LivesUserModel>();
///         BindLogger<LivesService, LivesSystem>("Lives");
///         Bind<ILivesService>().To<LivesService>();
///     }
///
///     Task<> LivesInitCommand::InitServices()
///     {
///         return Resolve<ILivesService>().Init();
///     }
///
/// The last two steps are skipped where there is no navigator or console, so rule tests run the real command.
class BaseFeatureInitCommand : public InitializationCommand {
protected:
    using INavigator = Kestrel::Platform::Navigator::INavigator;

    virtual void BindDependencies() = 0;
    virtual Task<> InitServices() { return {}; }
    virtual Task<> InitSystems() { return {}; }
    virtual void InitNavigation(INavigator&) {}
    virtual void InitDebug(IDebugService&) {}

    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Platform::Initialization

// clang-format off
namespace Kestrel { using Platform::Initialization::BaseFeatureInitCommand; }
namespace Template { using Kestrel::BaseFeatureInitCommand; }
namespace Features { using Kestrel::BaseFeatureInitCommand; }
namespace Game { using Kestrel::BaseFeatureInitCommand; }
// clang-format on
