/*
 * Two abstract bundles give access to the live operations services: one for rules, one for
 * display. Accessors return references, so callers have no null to test for. Code that is given
 * only the first bundle cannot reach the display systems through it.
 */
#pragma once

#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/liveops/conditionalproducts/ILiveOpsConditionalProductsService.h"
#include "kestrel/template/liveops/configsautoupdate/ILiveOpsConfigsAutoUpdateService.h"
#include "kestrel/template/liveops/definedvariables/ILiveOpsDefinedVariablesService.h"
#include "kestrel/template/liveops/resources/ILiveOpsResourcesService.h"
#include "kestrel/template/liveops/timer/ILiveOpsTimerService.h"
#include "kestrel/template/liveops/triggers/ILiveOpsTriggersService.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"

namespace Kestrel::Template::Features::LiveOps::Tools {

/// Everything a live feature's rules need, as one constructor parameter.
class ILiveOpsServiceTools {
public:
    virtual ~ILiveOpsServiceTools() = default;

    // The const covers the bundle alone: the service comes back mutable, so a holder of a const
    // bundle can still change its state.
    virtual Activation::ILiveOpsActivationService& ActivationService() const = 0;
    virtual Resources::ILiveOpsResourcesService& ResourcesService() const = 0;
    // The ObservedEnded event is shared along with the service, so a subscriber also hears of
    // items that others added and has to check which one ended.
    virtual Timer::ILiveOpsTimerService& TimerService() const = 0;
    virtual ConditionalProducts::ILiveOpsConditionalProductsService& ConditionalProductsService() const = 0;
    virtual ConfigsAutoUpdate::ILiveOpsConfigsAutoUpdateService& AutoUpdateService() const = 0;
    virtual DefinedVariables::ILiveOpsDefinedVariablesService& VariablesService() const = 0;
    // Features holding the same service share its trigger names: two that use one name with one
    // type read and write the same value.
    virtual Triggers::ILiveOpsTriggersService& TriggersService() const = 0;
};

/// The same for the part of a feature that shows things.
class ILiveOpsSystemTools {
public:
    virtual ~ILiveOpsSystemTools() = default;

    // An accessor added here must also be implemented in LiveOpsSystemTools, which would otherwise
    // become abstract.
    virtual AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& AutomaticDisplaySystem() const = 0;
    virtual Views::ILiveOpsViewsSystem& ViewsSystem() const = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::Tools
