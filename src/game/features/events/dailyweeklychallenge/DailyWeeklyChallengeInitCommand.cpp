/*
 * Binds the challenge's interfaces to their classes, then starts its services, its systems and its
 * debug view in separate steps. The later steps resolve what BindDependencies has bound, so that
 * one has to come first. Within InitServices the order matters too: the Init calls come before the
 * challenge's state is refreshed, and the levels service is handed to the tile counting and the
 * undo booster after that.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeInitCommand.h"

#include "engine/core/SignalBus.h"
#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeAutoDisplaySystem.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeDebugView.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeInterruption.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeLevelsServices.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeSmallServices.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeSystem.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeTutorialSystem.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeWeeksService.h"

namespace Features::DailyWeeklyChallenge {

namespace {

// Checks first, so that a signal already on the bus isn't declared a second time.
template <class Signal>
void Declare(SignalBus& signalBus)
{
    if (!signalBus.IsSignalDeclared<Signal>())
        signalBus.DeclareSignal<Signal>();
}

} // namespace

void DailyWeeklyChallengeInitCommand::BindDependencies()
{
    auto& signalBus = Resolve<SignalBus>();
    Declare<DailyWeeklyChallengeSignals::EnterGame>(signalBus);
    Declare<DailyWeeklyChallengeSignals::StartGame>(signalBus);
    Declare<DailyWeeklyChallengeSignals::BlockDailyWeeklyChallengePopupInterface>(signalBus);

    Bind<IDailyWeeklyChallengeRemoteConfigs>().To<DailyWeeklyChallengeRemoteConfigs>();
    Bind<IDailyWeeklyChallengeGameTimeService>().To<DailyWeeklyChallengeGameTimeService>();
    BindUserModel<DailyWeeklyChallengeService, DailyWeeklyChallengeServiceStorage>();
    // The debugger interface is bound together with the service's, because a change made in the
    // debug view has to reach the object that the game uses.
    Bind<IDailyWeeklyChallengeService, IDailyWeeklyChallengeDebugger>().To<DailyWeeklyChallengeService>();
    Bind<IDailyWeeklyChallengeSystem>().To<DailyWeeklyChallengeSystem>();
    Bind<IDailyWeeklyChallengeTutorialSystem>().To<DailyWeeklyChallengeTutorialSystem>();
    // Pairs the days service with the storage class that its constructor takes, where attempts,
    // stars and revives are kept.
    BindUserModel<DailyWeeklyChallengeDaysService, DailyWeeklyChallengeDaysServiceStorage>();
    // Both interfaces lead to the days service for the same reason as above: the switch for
    // playing without ads is a plain field of that object, so setting it on another one would have
    // no effect on the game.
    Bind<IDailyWeeklyChallengeDaysService, IDailyWeeklyChallengeDaysDebugger>().To<DailyWeeklyChallengeDaysService>();
    BindUserModel<DailyWeeklyChallengeWeeksService, DailyWeeklyChallengeWeeksServiceStorage>();
    Bind<IDailyWeeklyChallengeWeeksService>().To<DailyWeeklyChallengeWeeksService>();
    BindUserModel<DailyWeeklyChallengeCurrencyService, CurrencyDailyWeeklyChallengeModel>();
    Bind<IDailyWeeklyChallengeCurrencyService>().To<DailyWeeklyChallengeCurrencyService>();
    Bind<IDailyWeeklyChallengeGraphicsFactoryIconsOverrideService>()
        .To<DailyWeeklyChallengeGraphicsFactoryIconsOverrideService>();
    Bind<IDailyWeeklyChallengeGraphicsOverrideService>().To<DailyWeeklyChallengeGraphicsOverrideService>();
    BindUserModel<DailyWeeklyChallengeAutoDisplayService, DailyWeeklyChallengeAutoDisplayServiceStorage>();
    Bind<IDailyWeeklyChallengeAutoDisplayService>().To<DailyWeeklyChallengeAutoDisplayService>();
    Bind<IDailyWeeklyChallengeAutoDisplaySystem>().To<DailyWeeklyChallengeAutoDisplaySystem>();
    Bind<IDailyWeeklyChallengeOfferSystem>().To<DailyWeeklyChallengeOfferSystem>();
    Bind<IDailyWeeklyChallengeLevelsDownloadService>().To<DailyWeeklyChallengeLevelsDownloadService>();
    Bind<IDailyWeeklyChallengeLevelsLoadService>().To<DailyWeeklyChallengeLevelsLoadService>();
    Bind<IDailyWeeklyChallengeLevelsService>().To<DailyWeeklyChallengeLevelsService>();
    // The interruption system below takes this service through its interface, together with the
    // levels, game time and graphics override services bound above.
    Bind<IDailyWeeklyChallengeInterruptionService>().To<DailyWeeklyChallengeInterruptionService>();
    Bind<IDailyWeeklyChallengeInterruptionSystem>().To<DailyWeeklyChallengeInterruptionSystem>();
}

Task<> DailyWeeklyChallengeInitCommand::InitServices()
{
    Resolve<IDailyWeeklyChallengeService>().Init();
    // Subscribes to the challenge's signals for unpaid rewards and for a new week, which is why it
    // must come before the refresh below.
    Resolve<IDailyWeeklyChallengeDaysService>().Init();
    Resolve<IDailyWeeklyChallengeWeeksService>().Init();
    Resolve<IDailyWeeklyChallengeGraphicsFactoryIconsOverrideService>().Init();
    Resolve<IDailyWeeklyChallengeAutoDisplayService>().Init();
    Resolve<IDailyWeeklyChallengeCurrencyService>().Init();
    // Runs after the Init calls, so that a signal raised by the refresh finds its listeners in
    // place. Moved further up, a week that changed could pass without its days being paid or
    // reset.
    Resolve<IDailyWeeklyChallengeService>().RefreshChallengeState();
    // The interruption system reads its tile totals from this counting service when it works out
    // how much of the field is done.
    Resolve<MahjongGameTileCounting::IMahjongGameTileCountingService>().RegisterLevelService(
        Resolve<IDailyWeeklyChallengeLevelsService>());
    Resolve<BoosterUndo::IBoosterUndoService>().RegisterLevelService(Resolve<IDailyWeeklyChallengeLevelsService>());
    return {};
}

Task<> DailyWeeklyChallengeInitCommand::InitSystems()
{
    Resolve<IDailyWeeklyChallengeSystem>().Init();
    Resolve<IDailyWeeklyChallengeAutoDisplaySystem>().Init();
    // Subscribes the interruption flow to the signals for hand overflow, elapsed time, and a won
    // or interrupted level. A level started before this would run without its popups.
    Resolve<IDailyWeeklyChallengeInterruptionSystem>().Init();
    Resolve<IDailyWeeklyChallengeTutorialSystem>().Init();
    Resolve<IDailyWeeklyChallengeOfferSystem>().Init();
    return {};
}

void DailyWeeklyChallengeInitCommand::InitDebug(IDebugService& debug)
{
    // The view's constructor reads the week index and subscribes to the challenge, so the bindings
    // must exist by the time it is built.
    debug.AddOptionContainer(Instantiate<DailyWeeklyChallengeDebugView>());
}

} // namespace Features::DailyWeeklyChallenge
