/*
 * Binds the service and the system to their interfaces, then hands start-up the system's Init
 * task, which can stay pending while a PIN is asked for.
 */
#include "kestrel/template/devuser/DevUserInitCommand.h"

#include "kestrel/template/devuser/DevUserService.h"
#include "kestrel/template/devuser/DevUserSystem.h"

namespace Kestrel::Template::Features::DevUser {

void DevUserInitCommand::BindDependencies()
{
    Bind<IDevUserService>().To<DevUserService>();
    Bind<IDevUserSystem>().To<DevUserSystem>();
}

Task<> DevUserInitCommand::InitSystems()
{
    return Resolve<IDevUserSystem>().Init();
}

} // namespace Kestrel::Template::Features::DevUser
