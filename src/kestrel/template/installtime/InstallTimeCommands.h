#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Template::InstallTime {

class InstallTimeInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// An installation that is older than its record of the install time takes the time from its user.
class InstallTimeMigrationCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::InstallTime
