#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Platform::AppTime {

/// Start-up waits here for the time server, for a few seconds at most.
class AppTimeInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class AppTimeDebuggerInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitDebug(IDebugService& debugService) override;
};

} // namespace Kestrel::Platform::AppTime
