/*
 * Declares the command that binds and starts the profile feature, and a debug view that the
 * command creates when debug options are set up.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "game/features/player/profile/IProfileService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Profile {

class ProfileInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

class ProfileDebugView final : public IOptionContainer {
public:
    explicit ProfileDebugView(IProfileGeneralStatsService& stats) : m_Stats(stats) {}

    void Describe(DebugOptions& options) override;

private:
    // Held by reference, so wins counted after the view was made are seen as well.
    IProfileGeneralStatsService& m_Stats;
};

} // namespace Features::Profile
