/*
 * Declares the start-up steps that bind, configure and start the supervisor and add its debug
 * option; the overrides are private, so callers go through the base class.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::AnrSupervisor {

class AnrSupervisorInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debugService) override;
};

} // namespace Kestrel::Template::Features::AnrSupervisor
