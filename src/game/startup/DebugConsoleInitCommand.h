/*
 * Declares the start-up command that sets up the debug console, trigger switched off.
 */
#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Game::Initialization {

class DebugConsoleInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Game::Initialization
