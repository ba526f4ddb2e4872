/*
 * Binds the leagues' interfaces to their implementations. The win popup system is bound under its
 * own interface and both win popup contracts at once, since the popup reaches it only through
 * those contracts.
 */
#include "game/features/leagues/LeaguesInitCommand.h"

#include "game/features/leagues/LeaguesRemoteConfigs.h"
#include "game/features/leagues/LeaguesService.h"
#include "game/features/leagues/LeaguesWinPopupSystem.h"

namespace Features::Leagues {

void LeaguesInitCommand::BindDependencies()
{
    Bind<ILeaguesRemoteConfigs>().To<LeaguesRemoteConfigs>();
    Bind<ILeaguesService>().To<LeaguesService>();
    Bind<ILeaguesWinPopupSystem, MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupAdvertisingCondition>()
        .To<LeaguesWinPopupSystem>();
}

} // namespace Features::Leagues
