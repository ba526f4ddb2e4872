/*
 * Declares the start-up step that binds the feature's classes, then starts its services and its
 * system.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GameEventsManager {

class GameEventsManagerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::GameEventsManager
