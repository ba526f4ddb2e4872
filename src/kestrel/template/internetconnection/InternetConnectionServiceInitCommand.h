#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::InternetConnection {

class InternetConnectionServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::InternetConnection
