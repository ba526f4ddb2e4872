/*
 * Declares the command that hooks support into the feature's dependency binding and its debug
 * options.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::Support {

class SupportSystemInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::Support
