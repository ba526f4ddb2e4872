/*
 * Sets up the daily and weekly challenge in separate steps. BindDependencies declares the signals
 * and maps interfaces and stored models to their classes; InitServices and InitSystems then
 * resolve those interfaces and start them in a fixed order. The steps share nothing but the
 * container, so whatever the later ones resolve must have been bound by then. InitDebug adds the
 * feature's debug options.
 */
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeInitCommand.h"

#include "engine/core/SignalBus.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeAutoDisplaySystem.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeDaysService.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeDebugView.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeInterruption.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeLevelsServices.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeService.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeSmallServices.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeSystem.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeTutorialSystem.h"
#include "game/features/dailyweeklychallenge/DailyWeeklyChallengeWeeksService.h"
#include "game/features/mahjonggametilecounting/IMahjongGameTileCountingService.h"

namespace Features::DailyWeeklyChallenge {

namespace {

// Declares a signal unless the bus already knows it, so this step can share a bus on which the
// signal was declared before.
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
    // A service with saved state takes two lines: this one pairs the class with its storage type,
    // and the next maps its interface to the class. A new service of this kind needs both.
    BindUserModel<DailyWeeklyChallengeService, DailyWeeklyChallengeServiceStorage>();
    // The debugger interface is bound together with the game's own interface, so both lead to the
    // same class. The days service below does likewise.
    Bind<IDailyWeeklyChallengeService, IDailyWeeklyChallengeDebugger>().To<DailyWeeklyChallengeService>();
    Bind<IDailyWeeklyChallengeSystem>().To<DailyWeeklyChallengeSystem>();
    Bind<IDailyWeeklyChallengeTutorialSystem>().To<DailyWeeklyChallengeTutorialSystem>();
    BindUserModel<DailyWeeklyChallengeDaysService, DailyWeeklyChallengeDaysServiceStorage>();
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
    Bind<IDailyWeeklyChallengeInterruptionService>().To<DailyWeeklyChallengeInterruptionService>();
    Bind<IDailyWeeklyChallengeInterruptionSystem>().To<DailyWeeklyChallengeInterruptionSystem>();
}

Task<> DailyWeeklyChallengeInitCommand::InitServices()
{
    // Only services with a start-up step appear here. The remote configs, the game time and the
    // level download and load services are bound above but get no Init call from this command.
    Resolve<IDailyWeeklyChallengeService>().Init();
    Resolve<IDailyWeeklyChallengeDaysService>().Init();
    Resolve<IDailyWeeklyChallengeWeeksService>().Init();
    Resolve<IDailyWeeklyChallengeGraphicsFactoryIconsOverrideService>().Init();
    Resolve<IDailyWeeklyChallengeAutoDisplayService>().Init();
    Resolve<IDailyWeeklyChallengeCurrencyService>().Init();
    // Kept apart from the service's own Init so that it runs after the days, weeks and currency
    // services have started. Moved up, it would refresh the challenge while those are not yet
    // initialised.
    Resolve<IDailyWeeklyChallengeService>().RefreshChallengeState();
    // The tile counting service is not bound by this command, so its own feature must have bound
    // it before this step runs.
    Resolve<MahjongGameTileCounting::IMahjongGameTileCountingService>().RegisterLevelService(
        Resolve<IDailyWeeklyChallengeLevelsService>());
    // There is no co_await in this method, so it is a plain function: everything above has run by
    // the time the caller gets the empty task. InitSystems works the same way.
    return {};
}

Task<> DailyWeeklyChallengeInitCommand::InitSystems()
{
    Resolve<IDailyWeeklyChallengeSystem>().Init();
    Resolve<IDailyWeeklyChallengeAutoDisplaySystem>().Init();
    Resolve<IDailyWeeklyChallengeInterruptionSystem>().Init();
    Resolve<IDailyWeeklyChallengeTutorialSystem>().Init();
    Resolve<IDailyWeeklyChallengeOfferSystem>().Init();
    return {};
}

void DailyWeeklyChallengeInitCommand::InitDebug(IDebugService& debug)
{
    // The view has no binding of its own, so it is instantiated here instead of being resolved.
    debug.AddOptionContainer(Instantiate<DailyWeeklyChallengeDebugView>());
}

} // namespace Features::DailyWeeklyChallenge
