/*
 * Implements the two tool bundles as plain holders: the constructors bind references and the
 * accessors hand them back unchanged. Nothing is created or owned here, so each service has to
 * live at least as long as the bundle that refers to it. The two bundles do not know each other; a
 * class that needs rules and display takes both.
 */
#pragma once

#include "kestrel/template/liveops/tools/ILiveOpsTools.h"

namespace Kestrel::Template::Features::LiveOps::Tools {

// The reference members cannot be rebound, so a bundle keeps its services for life and cannot be
// assigned to. A copy refers to the same seven services.
class LiveOpsServiceTools final : public ILiveOpsServiceTools {
public:
    // Only binds references and calls nothing on the services. Each parameter has its own
    // interface type, so two swapped arguments do not compile unless one object implements both
    // interfaces.
    LiveOpsServiceTools(Activation::ILiveOpsActivationService& activationService,
        Resources::ILiveOpsResourcesService& resourcesService, Timer::ILiveOpsTimerService& timerService,
        ConditionalProducts::ILiveOpsConditionalProductsService& conditionalProductsService,
        ConfigsAutoUpdate::ILiveOpsConfigsAutoUpdateService& autoUpdateService,
        DefinedVariables::ILiveOpsDefinedVariablesService& variablesService,
        Triggers::ILiveOpsTriggersService& triggersService)
        : m_ActivationService(activationService),
          m_ResourcesService(resourcesService),
          m_TimerService(timerService),
          m_ConditionalProductsService(conditionalProductsService),
          m_AutoUpdateService(autoUpdateService),
          m_VariablesService(variablesService),
          m_TriggersService(triggersService)
    {
    }

    // A const method can return a mutable service because const does not reach through a reference
    // member.
    Activation::ILiveOpsActivationService& ActivationService() const override { return m_ActivationService; }
    Resources::ILiveOpsResourcesService& ResourcesService() const override { return m_ResourcesService; }
    Timer::ILiveOpsTimerService& TimerService() const override { return m_TimerService; }
    ConditionalProducts::ILiveOpsConditionalProductsService& ConditionalProductsService() const override
    {
        return m_ConditionalProductsService;
    }
    ConfigsAutoUpdate::ILiveOpsConfigsAutoUpdateService& AutoUpdateService() const override
    {
        return m_AutoUpdateService;
    }
    DefinedVariables::ILiveOpsDefinedVariablesService& VariablesService() const override { return m_VariablesService; }
    Triggers::ILiveOpsTriggersService& TriggersService() const override { return m_TriggersService; }

private:
    // Members are initialised in the order declared here, whatever the order of the constructor's
    // list; keep the two alike when adding one.
    Activation::ILiveOpsActivationService& m_ActivationService;
    Resources::ILiveOpsResourcesService& m_ResourcesService;
    Timer::ILiveOpsTimerService& m_TimerService;
    ConditionalProducts::ILiveOpsConditionalProductsService& m_ConditionalProductsService;
    ConfigsAutoUpdate::ILiveOpsConfigsAutoUpdateService& m_AutoUpdateService;
    DefinedVariables::ILiveOpsDefinedVariablesService& m_VariablesService;
    Triggers::ILiveOpsTriggersService& m_TriggersService;
};

class LiveOpsSystemTools final : public ILiveOpsSystemTools {
public:
    LiveOpsSystemTools(AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& automaticDisplaySystem,
        Views::ILiveOpsViewsSystem& viewsSystem)
        : m_AutomaticDisplaySystem(automaticDisplaySystem), m_ViewsSystem(viewsSystem)
    {
    }

    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& AutomaticDisplaySystem() const override
    {
        return m_AutomaticDisplaySystem;
    }
    Views::ILiveOpsViewsSystem& ViewsSystem() const override { return m_ViewsSystem; }

private:
    // Destroying the bundle leaves both systems untouched.
    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& m_AutomaticDisplaySystem;
    Views::ILiveOpsViewsSystem& m_ViewsSystem;
};

} // namespace Kestrel::Template::Features::LiveOps::Tools
