/*
 * Wires the ad stack in the container, starts the service and then lets configuration updates
 * through. Binding runs from the bottom up, because each layer is created from the one below it. A
 * failed start is logged and ends the ad setup without passing the exception on. The presenter is
 * created separately, when navigation is set up.
 */
#include "kestrel/template/advertising/AdvertisingServiceInitCommand.h"

#include "hosted/admediation/views/AdPresenter.h"
#include "kestrel/platform/advertising/AdvertisingManager.h"
#include "kestrel/platform/advertising/AsyncAdvertisingManager.h"
#include "kestrel/platform/applovinmaxadapter/ApplovinMaxAdsAdapter.h"
#include "kestrel/template/advertising/AdvertisingAnalytics.h"
#include "kestrel/template/advertising/AdvertisingConstants.h"
#include "kestrel/template/advertising/AdvertisingService.h"
#include "kestrel/template/advertising/AdvertisingServiceConfigAutoUpdater.h"
#include "kestrel/template/advertising/AdvertisingServiceFactory.h"

namespace Kestrel::Template::Advertising {

using namespace Hosted::AdMediation;
using Platform::ApplovinMaxAdapter::ApplovinMaxAdsAdapter;

namespace {

constexpr int RepeatsPerLoad = 1;
constexpr BackOff RepeatDelays{.DelayMilliseconds = 1000, .MaxDelayMilliseconds = 16000};

} // namespace

// The order matters: `BindService` resolves the awaitable manager that `BindManagers` binds.
void AdvertisingServiceInitCommand::BindDependencies()
{
    Bind<IAdMediation, LocalAdMediation>().To<LocalAdMediation>();
    BindManagers();
    BindService();
}

void AdvertisingServiceInitCommand::BindManagers()
{
    BindLogger<ApplovinMaxAdsAdapter>("AdvertisingAdapter");
    BindLogger<AdvertisingRequestsRepeater>("AdvertisingRepeater");
    BindLogger<AdvertisingManager>("AdvertisingManager");
    BindLogger<AsyncAdvertisingManager>("AdvertisingAsyncManager");

    IAdvertisingAdapter& adapter = Create<ApplovinMaxAdsAdapter>();
    IAdvertisingRequestsRepeater& repeater = Create<AdvertisingRequestsRepeater>(RepeatsPerLoad, RepeatDelays);
    auto& manager = Create<AdvertisingManager>(adapter, repeater);
    // Binds the instance just created, so subscribers to the callbacks hear the same manager that
    // the awaitable one wraps.
    Bind<IAdvertisingManagerCallbacks>().FromReference(manager);

    // The delay lets a placement book the callbacks of its display before that display ends.
    constexpr bool oneFrameDelay = true;
    auto& asyncManager = Create<AsyncAdvertisingManager>(static_cast<IAdvertisingManager&>(manager), oneFrameDelay);
    Bind<IAsyncAdvertisingManager>().FromReference(asyncManager);
}

void AdvertisingServiceInitCommand::BindService()
{
    BindUserModel<AdvertisingTimeoutsContainer, AdvertisingTimeoutData>();
    BindUserModel<AdvertisingDailyViewsContainer, AdvertisingDailyViewsData>();
    BindUserModel<AdvertisingSessionViewsContainer, AdvertisingSessionViewsData>();
    BindLogger<AdvertisingFailedLoadsRepeater>("FailedLoadsRepeater");
    // Created once here and handed over by `Inject` below, since the tools themselves aren't bound
    // in the container.
    const AdvertisingTools tools{Create<AdvertisingTimeoutsContainer>(), Create<AdvertisingDailyViewsContainer>(),
        Create<AdvertisingFailedLoadsRepeater>(RepeatDelays), Create<AdvertisingSessionViewsContainer>()};

    // A factory bound earlier by the game is kept; without this test there would be a second
    // binding for the same interface.
    if (!GetContainer().HasBinding<IAdvertisingPlacementFactory>())
        Bind<IAdvertisingPlacementFactory>().To<AdvertisingPlacementFactory>();
    Bind<IAdvertisingServiceConfigParser>().To<AdvertisingServiceConfigParser>().WhenInjectedInto<AdvertisingService>();

    BindLogger<AdvertisingAnalytics>("AdvertisingAnalyticsLogger");
    Bind<IAdvertisingAnalytics>().To<AdvertisingAnalytics>().WhenInjectedInto<AdvertisingService>();
    // A second binding of the same interface, not a replacement: the service takes a list of
    // analytics, and both belong in it.
    Bind<IAdvertisingAnalytics>().To<FirebaseAdvertisingAnalytics>().WhenInjectedInto<AdvertisingService>();

    Bind<IAdvertisingUserIdProvider>().To<AdvertisingUserIdProvider>().WhenInjectedInto<AdvertisingService>();

    BindLogger<AdvertisingService>("AdvertisingService");
    AdvertisingServiceFactory defaultFactory;
    // Null when the game has bound no factory; the local default is then used. It is needed only
    // during `Create`, so it may live on the stack.
    auto* factory = GetContainer().TryResolve<IAdvertisingServiceFactory>();
    const auto service = (factory ? *factory : defaultFactory).Create(Resolve<IAsyncAdvertisingManager>());
    // Only the framework's class gets `Construct`'s dependencies and the tools this way. For a
    // service of another class the cast gives null, and its factory has to supply what it needs.
    if (auto* own = dynamic_cast<AdvertisingService*>(service.get()))
        GetContainer().Inject(*own, tools);
    // The cast shares ownership with `service`, so both interfaces below are bound to one object.
    // It is checked before either binding, so a service without a debugger is never bound.
    const auto debugger = std::dynamic_pointer_cast<IAdvertisingServiceDebugger>(service);
    if (!debugger)
        throw InvalidOperationException("The advertising service factory made a service without a debugger");
    Bind<IAdvertisingService>().FromInstance(service);
    Bind<IAdvertisingServiceDebugger>().FromInstance(debugger);
    BindLogger<AdvertisingServiceConfigAutoUpdater>("AdvertisingConfigAutoUpdater");
    Bind<IAdvertisingServiceConfigAutoUpdater>().To<AdvertisingServiceConfigAutoUpdater>();
}

Task<> AdvertisingServiceInitCommand::InitServices()
{
    auto& service = Resolve<IAdvertisingService>();
    try {
        // A missing or damaged remote value arrives as null, and whatever the service throws
        // because of it is caught below.
        co_await service.Init(ReadAdvertisingConfig(Resolve<Configs::IConfigService>()));
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel("AdvertisingService")
            .Error(error, "There are no ads in this run: they can't start with the remote value \"{0}\"",
                AdvertisingConstants::RemoteConfigKey);
        // Leaving here also skips the updater, so later remote updates won't reach a service that
        // failed to start.
        co_return;
    }
    // Comes after the awaited start, so the updater can't hand over a new configuration while the
    // first is still being set up.
    Resolve<IAdvertisingServiceConfigAutoUpdater>().Init();
}

void AdvertisingServiceInitCommand::InitNavigation(INavigator&)
{
    // Only a game with screens has anywhere to show the ads.
    Create<AdPresenter>();
}

} // namespace Kestrel::Template::Advertising
