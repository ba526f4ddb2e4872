/*
 * Sets up the win popup: binds its ads settings, ads service, advertising service and system, and
 * gives its classes their log names. The ads settings and the advertising service are started as
 * services, the popup's system in a separate step.
 */
#include "game/features/mahjonggamewinpopup/MahjongGameWinPopupInitCommand.h"

#include "game/features/mahjonggamewinpopup/MahjongGameWinPopupAdsConfigs.h"
#include "game/features/mahjonggamewinpopup/MahjongGameWinPopupAdsService.h"
#include "game/features/mahjonggamewinpopup/MahjongGameWinPopupAdvertisingService.h"
#include "game/features/mahjonggamewinpopup/MahjongGameWinPopupSystem.h"
#include "game/features/mahjonggamewinpopup/views/MahjongGameWinPopupRewardedAdsView.h"
#include "game/features/mahjonggamewinpopup/views/MahjongGameWinPopupView.h"

namespace Features::MahjongGameWinPopup {

void MahjongGameWinPopupInitCommand::BindDependencies()
{
    Bind<IMahjongGameWinPopupAdsConfigs>().To<MahjongGameWinPopupAdsConfigs>();
    Bind<IMahjongGameWinPopupAdsService>().To<MahjongGameWinPopupAdsService>();
    Bind<IMahjongGameWinPopupSystem>().To<MahjongGameWinPopupSystem>();
    Bind<IMahjongGameWinPopupAdvertisingService>().To<MahjongGameWinPopupAdvertisingService>();
    // Three classes share one log name, while the rewarded ads view gets its own, so its lines can
    // be told apart.
    BindLogger<MahjongGameWinPopupSystem, MahjongGameWinPopupView, MahjongGameWinPopupFlyContainerView>(
        "MahjongGameWinPopup");
    BindLogger<MahjongGameWinPopupRewardedAdsView>("MahjongGameWinPopupAds");
}

Task<> MahjongGameWinPopupInitCommand::InitServices()
{
    Resolve<IMahjongGameWinPopupAdsConfigs>().Init();
    // This sorts the advertising conditions by moment; without it the service would find none and
    // let every moment pass.
    Resolve<IMahjongGameWinPopupAdvertisingService>().Init();
    return {};
}

Task<> MahjongGameWinPopupInitCommand::InitSystems()
{
    Resolve<IMahjongGameWinPopupSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameWinPopup
