#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Template::Analytics {

class AnalyticsInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::Analytics
