#include "game/features/board/mahjonggametrackers/MahjongGameTrackersInitCommand.h"

#include "game/features/board/mahjonggametrackers/MahjongGameAnalyticsPreprocessor.h"
#include "game/features/board/mahjonggametrackers/MahjongGameTrackersService.h"

namespace Features::MahjongGameTrackers {

void MahjongGameTrackersInitCommand::BindDependencies()
{
    Bind<PlayerStatusReader>().ToSelf();
    Bind<IMahjongGameTrackersService>().To<MahjongGameTrackersService>();
}

Task<> MahjongGameTrackersInitCommand::InitServices()
{
    // The service subscribes first, so "sublevel_started" is stamped with the index of the sub-level before it.
    Resolve<IMahjongGameTrackersService>();
    Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>().AddAnalyticsPreprocessor(
        Create<MahjongGameAnalyticsPreprocessor>());
    return {};
}

} // namespace Features::MahjongGameTrackers
