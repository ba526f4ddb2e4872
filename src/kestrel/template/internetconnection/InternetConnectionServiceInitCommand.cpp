#include "kestrel/template/internetconnection/InternetConnectionServiceInitCommand.h"

#include "kestrel/template/internetconnection/InternetConnectionService.h"

namespace Kestrel::Template::Features::InternetConnection {

void InternetConnectionServiceInitCommand::BindDependencies()
{
    Bind<IInternetConnectionService>().To<InternetConnectionService>();
    BindLogger<InternetConnectionService>(InternetConnectionConstants::LoggerChannel);
}

Task<> InternetConnectionServiceInitCommand::InitServices()
{
    Resolve<IInternetConnectionService>().Init();
    return {};
}

} // namespace Kestrel::Template::Features::InternetConnection
