/*
 * Registers the logger and binds the reinitialization interface to its implementation; it awaits
 * nothing, so it returns an empty task instead of being a coroutine.
 */
#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"
#include "kestrel/platform/reinitialization/ReinitializationService.h"

namespace Kestrel::Platform::Reinitialization {

class ReinitializationInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override
    {
        BindLogger<ReinitializationService>("Reinitialization");
        Bind<IReinitializationService>().To<ReinitializationService>();
        return {};
    }
};

} // namespace Kestrel::Platform::Reinitialization
