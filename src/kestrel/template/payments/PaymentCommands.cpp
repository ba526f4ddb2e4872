/*
 * Wires up the payment features and starts them in stages. Each command first binds its types in
 * the container, then later stages resolve and start them, so a command may depend on services
 * bound by another. The payment service starts only after the catalogue has been tried and its
 * listeners are in place; payment systems and the purchase limit counter follow in their own
 * stage. Restored rewards and subscriptions wait for a separate command that switches reporting to
 * propagation. User analytics has its own command, with the same split between binding and
 * starting.
 */
#include "kestrel/template/payments/PaymentCommands.h"

#include "hosted/store/LocalStore.h"
#include "hosted/store/views/StoreSheet.h"
#include "kestrel/platform/payments/PaymentDatabase.h"
#include "kestrel/platform/payments/PaymentService.h"
#include "kestrel/platform/payments/PaymentSystem.h"
#include "kestrel/platform/paymentsstore/PaymentServiceStoreAdapter.h"
#include "kestrel/template/payments/PaymentDatabaseConfigLoader.h"
#include "kestrel/template/payments/PaymentDebugOptions.h"
#include "kestrel/template/payments/PaymentLimitCounterService.h"
#include "kestrel/template/payments/PaymentRewardsProvider.h"
#include "kestrel/template/payments/PaymentServiceStoreAdapterForegroundMonitor.h"
#include "kestrel/template/payments/ProcessingPaymentStorage.h"
#include "kestrel/template/payments/analytics/PaymentAnalyticsService.h"
#include "kestrel/template/payments/guarantor/PaymentEventGuarantor.h"
#include "kestrel/template/payments/rewardsrestoration/PaymentRewardsRestorationService.h"
#include "kestrel/template/payments/subscriptions/SubscriptionService.h"
#include "kestrel/template/payments/subscriptions/SubscriptionStateSubscribers.h"
#include "kestrel/template/payments/useranalytics/PaymentUserAnalyticsService.h"

namespace Kestrel::Template::Features::Payments {

using namespace Guarantor;
using namespace Platform::Payments;
using namespace Platform::PaymentsStore;
using namespace RewardsRestoration;
using namespace Subscriptions;
using namespace UserAnalytics;

void PaymentRewardsRestorationServiceBindCommand::BindDependencies()
{
    BindLogger<PaymentRewardsRestorationService>("RewardsRestorationFService");
    BindUserModel<PaymentRewardsRestorationService, PaymentRewardsRestorationServiceStorage>();
    Bind<IPaymentRewardsRestorationService, IPaymentRewardsRestorationServiceRecorder,
        IPaymentRewardsRestorationServiceDebugger>()
        .To<PaymentRewardsRestorationService>();
}

void PaymentServiceInitCommand::BindDependencies()
{
    Bind<IPaymentDatabase, IPaymentDatabaseDebugger>().To<PaymentDatabase>();
    // Settings are loaded here, while binding, and not when PaymentService is first resolved. The
    // binding is meant for that one consumer.
    Bind<IPaymentServiceSettings>().FromValue(PaymentServiceSettings::Load()).WhenInjectedInto<PaymentService>();

    Bind<Hosted::Store::IStoreSheet>().To<Hosted::Store::StoreSheet>();
    Bind<Hosted::Store::IStore, Hosted::Store::LocalStore>().To<Hosted::Store::LocalStore>();
    BindLogger<PaymentServiceStoreAdapter>("PaymentsAdapter");
    Bind<IPaymentServiceStoreAdapterForegroundMonitor>()
        .To<Utils::PaymentServiceStoreAdapterForegroundMonitor>()
        .WhenInjectedInto<PaymentServiceStoreAdapter>();
    Bind<IPaymentServiceAdapter>().To<PaymentServiceStoreAdapter>().WhenInjectedInto<PaymentService>();

    // A rewards callback that is already bound wins, and PaymentRewardsProvider is the fallback.
    // The check sees only earlier bindings, so a feature with its own callback has to bind it
    // before this command runs.
    if (!GetContainer().HasBinding<IPaymentServiceRewardsCallback>())
        Bind<IPaymentServiceRewardsCallback>().To<PaymentRewardsProvider>().WhenInjectedInto<PaymentService>();
    // The stored payments in process are read at this point too, so the instance exists before any
    // service starts.
    Bind<IProcessingPaymentStorage>()
        .FromInstance(ProcessingPaymentStorage::LoadModel())
        .WhenInjectedInto<PaymentService>();
    BindLogger<PaymentService>("PaymentService");
    Bind<IPaymentService>().To<PaymentService>();
    // Only the updater's logger is bound; the updater itself is created in InitServices.
    BindLogger<PaymentServiceConfigAutoUpdater>("PaymentConfigAutoUpdater");

    Bind<IPaymentSystemSettings>().FromValue(PaymentSystemSettings::Load()).WhenInjectedInto<PaymentSystem>();
    Bind<IPaymentSystem>().To<PaymentSystem>();

    BindUserModel<PaymentLimitCounterService, PaymentLimitCounterStorage>();
    Bind<IPaymentLimitCounterService>().To<PaymentLimitCounterService>();

    BindUserModel<PaymentEventGuarantor, PaymentEventGuarantorStorage>();
    BindLogger<PaymentEventGuarantor>("IPaymentEventGuarantor");
    Bind<IPaymentEventGuarantor>().To<PaymentEventGuarantor>();
}

Task<> PaymentServiceInitCommand::InitServices()
{
    // Comes first so that the database is filled, if it can be, before the payment service starts.
    // A catalogue that fails to load does not stop the steps below.
    LoadCatalogue();
    // These two listen before the store starts, which may finish purchases of an earlier run.
    Resolve<IPaymentEventGuarantor>().Init();
    Create<Analytics::PaymentAnalyticsService>().Init();

    co_await Resolve<IPaymentService>().Init();
    // Subscribes to configuration changes only after the payment service has finished its own
    // Init, so a change cannot make the updater refresh a service that is still starting.
    Create<PaymentServiceConfigAutoUpdater>().Init();
}

void PaymentServiceInitCommand::LoadCatalogue()
{
    // Startup goes on after a bad catalogue, and the updater is still subscribed, so a later
    // configuration change tries to load the products again. Only errors of type Exception are
    // handled here; others leave the method.
    try {
        Resolve<IPaymentDatabase>().Init(*Instantiate<PaymentDatabaseConfigLoader>());
    } catch (const Exception& error) {
        // With no products the store does not start, so it keeps what it owes for a run with a good catalogue.
        LoggerCreator::ForChannel("PaymentService")
            .Error(error, "Can't read the catalogue \"{0}\"; nothing is on sale",
                PaymentDatabaseConfigLoader::ConstPaymentsConfigKey);
    }
}

Task<> PaymentServiceInitCommand::InitSystems()
{
    // The payment system is awaited before the limit counter starts, so the counter's Init can
    // rely on a system that has finished its own.
    co_await Resolve<IPaymentSystem>().Init();
    Resolve<IPaymentLimitCounterService>().Init();
}

void PaymentServiceInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<LocalStoreDebugView>());
}

Task<> PaymentRewardsRestorationServiceInitCommand::InitServices()
{
    // Needs the IPaymentService binding made by PaymentServiceInitCommand, so that command has to
    // bind first. Rewards are not released here; that waits for the switch of reporting mode.
    Resolve<IPaymentRewardsRestorationService>().Init(Resolve<IPaymentService>());
    return {};
}

void PaymentRewardsRestorationServiceInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<PaymentRewardsRestorationServiceDebugView>());
}

Task<> PaymentRewardsRestorationServiceSwitchModeCommand::ExecuteInternal()
{
    // The mode changes before subscriptions start, so whatever their Init grants already meets the
    // propagation mode. In the reverse order those rewards would be reported under the earlier
    // mode.
    Resolve<IPaymentRewardsRestorationService>().SetReportingMode(
        PaymentRewardsRestorationServiceReportingMode::Propagation);
    // SubscriptionServiceInitCommand binds the service but does not start it, so this call is what
    // sets subscriptions going.
    Resolve<ISubscriptionService>().Init();
    return {};
}

void SubscriptionServiceInitCommand::BindDependencies()
{
    // A default subscriber bound earlier is kept, and then the logger for the built-in one is not
    // bound either.
    if (!GetContainer().HasBinding<ISubscriptionStateDefaultSubscriber>()) {
        BindLogger<SubscriptionStateDefaultSubscriber>("SubscriptionDefaultSubscriber");
        Bind<ISubscriptionStateDefaultSubscriber>().To<SubscriptionStateDefaultSubscriber>();
    }
    BindLogger<SubscriptionService>("SubscriptionService");
    BindUserModel<SubscriptionService, SubscriptionServiceStorage>();
    Bind<ISubscriptionService, ISubscriptionServiceDebugger>().To<SubscriptionService>();
}

void SubscriptionServiceInitCommand::InitDebug(IDebugService& debug)
{
    // The debug subscriber is attached whenever this stage runs, while the panel of actions is
    // added for dev users only.
    Resolve<ISubscriptionService>().SubscribeForUpdates(Create<SubscriptionStateDebugSubscriber>(), true);
    if (Resolve<UserData::IUserModelData>().IsDev())
        debug.AddOptionContainer(Instantiate<SubscriptionServiceDebuggerView>());
}

void PaymentUserAnalyticsServiceInitCommand::BindDependencies()
{
    BindUserModel<PaymentUserAnalyticsService, PaymentUserAnalyticsStorage>();
    Bind<IPaymentUserAnalyticsService, IPaymentUserAnalyticsServiceDebugger>().To<PaymentUserAnalyticsService>();
}

Task<> PaymentUserAnalyticsServiceInitCommand::InitServices()
{
    Resolve<IPaymentUserAnalyticsService>().Init();
    return {};
}

void PaymentUserAnalyticsServiceInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<PaymentUserAnalyticsDebugView>());
}

} // namespace Kestrel::Template::Features::Payments
