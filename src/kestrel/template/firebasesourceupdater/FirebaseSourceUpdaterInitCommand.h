#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Configs {

/// Must run before the configuration service starts.
class FirebaseSourceUpdaterInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debugService) override;
};

} // namespace Kestrel::Template::Configs
