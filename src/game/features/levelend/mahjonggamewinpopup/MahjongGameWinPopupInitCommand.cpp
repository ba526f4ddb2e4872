/*
 * Wires the win popup into the game's start-up: interfaces are bound to their implementations
 * first, then the services step starts the ads configs and the advertising service, and the
 * systems step starts the popup system itself.
 */
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupInitCommand.h"

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdsConfigs.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdsService.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupAdvertisingService.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupSystem.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardedAdsView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupView.h"

namespace Features::MahjongGameWinPopup {

void MahjongGameWinPopupInitCommand::BindDependencies()
{
    Bind<IMahjongGameWinPopupAdsConfigs>().To<MahjongGameWinPopupAdsConfigs>();
    Bind<IMahjongGameWinPopupAdsService>().To<MahjongGameWinPopupAdsService>();
    Bind<IMahjongGameWinPopupSystem>().To<MahjongGameWinPopupSystem>();
    Bind<IMahjongGameWinPopupAdvertisingService>().To<MahjongGameWinPopupAdvertisingService>();
    // The system and its views share one log name, while the rewarded ads view logs apart under
    // its own.
    BindLogger<MahjongGameWinPopupSystem, MahjongGameWinPopupView, MahjongGameWinPopupFlyContainerView>(
        "MahjongGameWinPopup");
    BindLogger<MahjongGameWinPopupRewardedAdsView>("MahjongGameWinPopupAds");
}

Task<> MahjongGameWinPopupInitCommand::InitServices()
{
    Resolve<IMahjongGameWinPopupAdsConfigs>().Init();
    Resolve<IMahjongGameWinPopupAdvertisingService>().Init();
    return {};
}

Task<> MahjongGameWinPopupInitCommand::InitSystems()
{
    // Wins are listened for from here on, so rewards collected before this step open no popup.
    Resolve<IMahjongGameWinPopupSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameWinPopup
