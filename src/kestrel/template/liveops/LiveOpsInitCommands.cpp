#include "kestrel/template/liveops/LiveOpsInitCommands.h"

#include "kestrel/template/liveops/activation/LiveOpsActivationService.h"
#include "kestrel/template/liveops/automaticdisplay/LiveOpsAutomaticDisplayService.h"
#include "kestrel/template/liveops/automaticdisplay/LiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/liveops/automaticdisplay/LiveOpsAutomaticDisplayTutorialGeneralCondition.h"
#include "kestrel/template/liveops/conditionalproducts/LiveOpsConditionalProductsService.h"
#include "kestrel/template/liveops/configsautoupdate/LiveOpsConfigsAutoUpdateService.h"
#include "kestrel/template/liveops/definedvariables/LiveOpsDefinedVariablesService.h"
#include "kestrel/template/liveops/resources/LiveOpsResourcesService.h"
#include "kestrel/template/liveops/timer/LiveOpsTimerService.h"
#include "kestrel/template/liveops/tools/LiveOpsTools.h"
#include "kestrel/template/liveops/triggers/LiveOpsTriggersService.h"
#include "kestrel/template/liveops/viewssystem/LiveOpsViewsSystem.h"

namespace Kestrel::Template::Features::LiveOps {

using namespace Activation;
using namespace AutomaticDisplay;
using namespace ConditionalProducts;
using namespace ConfigsAutoUpdate;
using namespace DefinedVariables;
using namespace Resources;
using namespace Timer;
using namespace Tools;
using namespace Triggers;
using namespace Views;

void LiveOpsConditionalProductsServiceInitCommand::BindDependencies()
{
    Bind<ILiveOpsConditionalProductsService>().To<LiveOpsConditionalProductsService>();
}

void LiveOpsDefinedVariablesServiceInitCommand::BindDependencies()
{
    Bind<ILiveOpsDefinedVariablesStorage>()
        .FromInstance(LiveOpsDefinedVariablesStorage::LoadModel())
        .WhenInjectedInto<LiveOpsDefinedVariablesContainer>();
    BindLogger<LiveOpsDefinedVariablesContainer>("LiveOpsVariables");
    Bind<ILiveOpsDefinedVariablesContainer, LiveOpsDefinedVariablesContainer>().To<LiveOpsDefinedVariablesContainer>();
    BindLogger<LiveOpsDefinedVariablesService>("LiveOpsVariablesService");
    Bind<ILiveOpsDefinedVariablesService>().To<LiveOpsDefinedVariablesService>();
}

Task<> LiveOpsDefinedVariablesServiceInitCommand::InitServices()
{
    Resolve<Conditions::IConditionsService>().RegisterVariablesContainer(Resolve<LiveOpsDefinedVariablesContainer>());
    return {};
}

void LiveOpsTriggersServiceInitCommand::BindDependencies()
{
    Bind<ILiveOpsTriggersStorage>()
        .FromInstance(LiveOpsTriggersStorage::LoadModel())
        .WhenInjectedInto<LiveOpsTriggersService>();
    BindLogger<LiveOpsTriggersService>("LiveOpsTriggers");
    Bind<ILiveOpsTriggersService, LiveOpsTriggersService>().To<LiveOpsTriggersService>();
}

Task<> LiveOpsTriggersServiceInitCommand::InitServices()
{
    Resolve<Conditions::IConditionsService>().RegisterVariablesContainer(Resolve<LiveOpsTriggersService>());
    return {};
}

void LiveOpsConfigsAutoUpdateServiceInitCommand::BindDependencies()
{
    BindLogger<LiveOpsConfigsAutoUpdateService>("LiveOpsConfigsAutoUpdate");
    Bind<ILiveOpsConfigsAutoUpdateService>().To<LiveOpsConfigsAutoUpdateService>();
}

Task<> LiveOpsConfigsAutoUpdateServiceInitCommand::InitServices()
{
    Resolve<ILiveOpsConfigsAutoUpdateService>().Init();
    return {};
}

void LiveOpsResourcesInitCommand::BindDependencies()
{
    BindLogger<LiveOpsResourcesService>("LiveOpsResources");
    Bind<ILiveOpsResourcesServiceStorage>()
        .FromInstance(LiveOpsResourcesServiceStorage::LoadModel())
        .WhenInjectedInto<LiveOpsResourcesService>();
    Bind<ILiveOpsResourcesService>().To<LiveOpsResourcesService>();
}

Task<> LiveOpsResourcesInitCommand::InitServices()
{
    Resolve<ILiveOpsResourcesService>().Init();
    return {};
}

void LiveOpsTimerServiceInitCommand::BindDependencies()
{
    Bind<ILiveOpsTimerService, Timer::Debugging::ILiveOpsTimerServiceDebugger>().To<LiveOpsTimerService>();
}

Task<> LiveOpsTimerServiceInitCommand::InitServices()
{
    Resolve<ILiveOpsTimerService>().Init();
    return {};
}

void LiveOpsActivationServiceInitCommand::BindDependencies()
{
    BindLogger<LiveOpsActivationService>("LiveOpsActivationService");
    Bind<ILiveOpsActivationService>().To<LiveOpsActivationService>();
}

void LiveOpsAutomaticDisplayInitCommand::BindDependencies()
{
    Bind<ILiveOpsAutomaticDisplayServiceStorage>()
        .FromInstance(LiveOpsAutomaticDisplayServiceStorage::LoadModel())
        .WhenInjectedInto<LiveOpsAutomaticDisplayService>();
    Bind<ILiveOpsAutomaticDisplayService>().To<LiveOpsAutomaticDisplayService>();
    BindLogger<LiveOpsAutomaticDisplaySystem>("LiveOpsAutomaticDisplaySystem");
    Bind<ILiveOpsAutomaticDisplaySystem>().To<LiveOpsAutomaticDisplaySystem>();
}

Task<> LiveOpsAutomaticDisplayInitCommand::InitServices()
{
    Resolve<ILiveOpsAutomaticDisplayService>().Init();
    return {};
}

Task<> LiveOpsAutomaticDisplayInitCommand::InitSystems()
{
    Resolve<ILiveOpsAutomaticDisplaySystem>().RegisterGeneralCondition(
        Create<LiveOpsAutomaticDisplayTutorialGeneralCondition>());
    return {};
}

void LiveOpsViewsSystemInitCommand::BindDependencies()
{
    Bind<ILiveOpsViewsSystem>().To<LiveOpsViewsSystem>();
}

Task<> LiveOpsViewsSystemInitCommand::InitSystems()
{
    Resolve<ILiveOpsViewsSystem>().Init();
    return {};
}

void LiveOpsToolsInitCommand::BindDependencies()
{
    Bind<ILiveOpsServiceTools>().To<LiveOpsServiceTools>();
    Bind<ILiveOpsSystemTools>().To<LiveOpsSystemTools>();
}

Task<> LiveOpsResourcesDeleteCommand::InitServices()
{
    Resolve<ILiveOpsResourcesService>().DeleteOldResources();
    return {};
}

} // namespace Kestrel::Template::Features::LiveOps
