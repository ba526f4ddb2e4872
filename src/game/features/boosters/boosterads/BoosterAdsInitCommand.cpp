/*
 * Binds the chests' service and icon registration to their interfaces, then starts both. The
 * logger and the saved model are bound for the service, whose constructor takes them.
 */
#include "game/features/boosters/boosterads/BoosterAdsInitCommand.h"

#include "game/features/boosters/boosterads/BoosterAdsService.h"
#include "game/features/boosters/boosterads/BoosterAdsSystem.h"

namespace Features::BoosterAds {

void BoosterAdsInitCommand::BindDependencies()
{
    BindLogger<BoosterAdsService>(BoosterAdsConstants::LoggerChannel);
    BindUserModel<BoosterAdsService, BoosterAdsUserModel>();
    Bind<IBoosterAdsService>().To<BoosterAdsService>();
    Bind<IBoosterAdsSystem>().To<BoosterAdsSystem>();
}

Task<> BoosterAdsInitCommand::InitServices()
{
    // Until this has run the service hears of no level start and no change of settings.
    Resolve<IBoosterAdsService>().Init();
    Resolve<IBoosterAdsSystem>().Init();
    // Nothing here has to be waited for.
    return {};
}

} // namespace Features::BoosterAds
