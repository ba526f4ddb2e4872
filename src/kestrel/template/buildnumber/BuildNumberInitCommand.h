/*
 * Declares the start-up step that binds the build number service and fills it.
 */
#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Template::BuildNumber {

class BuildNumberInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::BuildNumber
