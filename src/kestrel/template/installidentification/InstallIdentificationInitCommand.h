#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Template::InstallIdentification {

class InstallIdentificationInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::InstallIdentification
