/*
 * Binds the head start service to its interface and then starts it. BindDependencies has to run
 * first, because InitServices resolves that binding.
 */
#include "game/features/board/mahjonggamecollecttoplayer/MahjongGameCollectTopLayerInitCommand.h"

#include "game/features/board/mahjonggamecollecttoplayer/MahjongGameCollectTopLayerService.h"

namespace Features::MahjongGameCollectTopLayer {

void MahjongGameCollectTopLayerInitCommand::BindDependencies()
{
    Bind<IMahjongGameCollectTopLayerService>().To<MahjongGameCollectTopLayerService>();
}

Task<> MahjongGameCollectTopLayerInitCommand::InitServices()
{
    Resolve<IMahjongGameCollectTopLayerService>().Init();
    // Init finishes at once, so there is nothing to await.
    return {};
}

} // namespace Features::MahjongGameCollectTopLayer
