#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::CoinsRush {

class CoinsRushInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

/// Adds the run's reports to the rules, and the coins rush's part to the sub-level reports.
class CoinsRushAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::CoinsRush
