/*
 * Start-up of the tug match in two commands, one for the game's services and system and one for
 * its analytics.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::TugMatch {

class TugMatchInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

class TugMatchAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::TugMatch
