/*
 * Binds the conditions service to its interface in one command and registers the base variables
 * with it in another.
 */
#include "kestrel/template/conditions/ConditionsInitCommands.h"

#include "kestrel/template/conditions/ConditionsBaseProviders.h"
#include "kestrel/template/conditions/ConditionsService.h"

namespace Kestrel::Template::Conditions {

void ConditionsServiceInitCommand::BindDependencies()
{
    BindLogger<ConditionsService>("IConditionsService");
    Bind<IConditionsService>().To<ConditionsService>();
}

Task<> ConditionsBaseProvidersInitCommand::InitServices()
{
    // Resolve relies on the binding that ConditionsServiceInitCommand makes, so that binding has
    // to come first.
    Create<ConditionsBaseProviders>().RegisterWith(Resolve<IConditionsService>());
    return {};
}

} // namespace Kestrel::Template::Conditions
