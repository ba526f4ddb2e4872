/*
 * Binds the interface that reports the popup to its implementation, so that users of the interface
 * need not know the class behind it.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/analytics/MahjongGameInterruptionAnalyticsInitCommand.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/analytics/MahjongGameInterruptionAnalyticsService.h"

namespace Features::MahjongGameInterruptionPopup {

void MahjongGameInterruptionAnalyticsInitCommand::BindDependencies()
{
    Bind<IMahjongGameInterruptionAnalyticsService>().To<MahjongGameInterruptionAnalyticsService>();
}

} // namespace Features::MahjongGameInterruptionPopup
