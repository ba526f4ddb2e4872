/*
 * Wires the feature together: it binds the interfaces to their classes, and starts the services
 * and the popup system in two separate steps.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupInitCommand.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionGraphicsFactory.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionService.h"

namespace Features::MahjongGameInterruptionPopup {

void MahjongGameInterruptionPopupInitCommand::BindDependencies()
{
    // The service keeps its continue counts in this model.
    BindUserModel<MahjongGameInterruptionService, MahjongGameInterruptionUserModel>();
    Bind<IMahjongGameInterruptionConfigs>().To<MahjongGameInterruptionConfigs>();
    Bind<IMahjongGameInterruptionService>().To<MahjongGameInterruptionService>();
    Bind<IMahjongGameInterruptionPopupSystem>().To<MahjongGameInterruptionPopupSystem>();
    Bind<IMahjongGameInterruptionGraphicsFactory>().To<MahjongGameInterruptionGraphicsFactory>();
}

Task<> MahjongGameInterruptionPopupInitCommand::InitServices()
{
    // The configs choose their settings set here, so it is settled before the service starts.
    Resolve<IMahjongGameInterruptionConfigs>().Init();
    Resolve<IMahjongGameInterruptionService>().Init();
    // Nothing is awaited: the subscriptions are in place when the call returns.
    return {};
}

Task<> MahjongGameInterruptionPopupInitCommand::InitSystems()
{
    // From here on a full hand starts the overflow flow by itself.
    Resolve<IMahjongGameInterruptionPopupSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameInterruptionPopup
