#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Platform::Adjust {

/// Binds the attribution tracker service, its table, the SDK's adapter and the tracking authorisation. Needs the
/// installer of the first scene.
class AdjustBindServicesCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// Asks for the tracking authorisation, starts the SDK and then the tracker service.
class AdjustInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Platform::Adjust
