#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::LiveOps {

class LiveOpsConditionalProductsServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

class LiveOpsDefinedVariablesServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

class LiveOpsTriggersServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

class LiveOpsConfigsAutoUpdateServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

class LiveOpsResourcesInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

class LiveOpsTimerServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

class LiveOpsActivationServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

class LiveOpsAutomaticDisplayInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

class LiveOpsViewsSystemInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

class LiveOpsToolsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

/// The last step of start-up, when every feature has announced what it still uses.
class LiveOpsResourcesDeleteCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Features::LiveOps
