#include "kestrel/template/userstate/UserStateCommands.h"

#include "engine/device/Preferences.h"
#include "hosted/userstateserver/UserStateServerProtocol.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationDataCollector.h"
#include "kestrel/template/userstate/UserStateAnalyticsService.h"
#include "kestrel/template/userstate/UserStateProgressMigration.h"
#include "kestrel/template/userstate/UserStateSettingsAssets.h"
#include "kestrel/template/userstate/UserStateSystem.h"
#include "kestrel/template/userstate/UserStateUserDeletionService.h"

namespace Kestrel::Template::UserState {

namespace {

/// A fresh install without an account: no network's account was ever joined, the server never gave the device a state
/// and the device never began a save nor loaded a state. Its save goes into the state of its own new user, which no
/// other device can have saved into, so the cloud has no save of another's to refuse it with. The snapshots' number
/// tells a device that saved before it kept a note of its saves once the server has logged it out, as a failed load
/// does: the cloud may hold a reload or a move for its state.
bool IsFreshInstall(IUserStateService& userState, IUserStateServiceInternal& internal,
    const Synchronization::ISaveModelSynchronizationDataCollector& collector)
{
    return !userState.HasEverConnectedToNetwork() && !internal.GetServer().HoldsServerState()
        && !collector.HasTakenASnapshot()
        && !Preferences::HasKey(
            std::string(Synchronization::FirebaseAndSaveModelSynchronizationConstants::LastContactKey));
}

} // namespace

void UserStateServiceInitCommand::BindDependencies()
{
    const UserStateServerSettings settings = UserStateServerSettingsAsset::Instance().ToSettings();
    // The stand-in of the server answers its endpoints with the same secrets.
    Hosted::UserStateServer::Serve(
        {settings.RequestPassword, settings.Salt, settings.CryptNoParams, settings.CryptValues});
    Bind<UserStateServerSettings>().FromValue(settings).WhenInjectedInto<UserStateServer>();
    BindLogger<UserStateServer>("UserStateServer");
    BindUserModel<UserStateServer, UserStateServerStorage>();
    Bind<IUserStateServer>().To<UserStateServer>().WhenInjectedInto<UserStateService>();

    BindLogger<UserStateService>("UserStateService");
    BindUserModel<UserStateService, UserStateServiceStorage>();
    Bind<IUserStateService, IUserStateServiceInternal>().To<UserStateService>();

    BindLogger<UserStateSystem>("UserStateSystem");
    Bind<IUserStateSystem>().To<UserStateSystem>();

    BindLogger<UserStateAutoSyncService>("UserStateAutoSync");
    BindUserModel<UserStateAutoSyncService, UserStateAutoSyncServiceStorage>();
    Bind<IUserStateAutoSyncService>().To<UserStateAutoSyncService>();

    BindLogger<UserStateProgressMigrationService>("UserStateProgressMigration");
    BindUserModel<UserStateProgressMigrationService, UserStateProgressMigrationServiceStorage>();
    Bind<IUserStateProgressMigrationService>().To<UserStateProgressMigrationService>();
    Bind<IUserStateProgressMigrationSystem>().To<UserStateProgressMigrationSystem>();

    Bind<IUserStateUserDeletionService>().To<UserStateUserDeletionService>();

    BindUserModel<UserStateAnalyticsService, UserStateAnalyticsStorage>();
    Bind<IUserStateAnalyticsService>().To<UserStateAnalyticsService>();
}

Task<> UserStateServiceInitCommand::InitServices()
{
    Resolve<IUserStateService>().Init();
    Resolve<IUserStateAutoSyncService>().Init();
    Resolve<IUserStateProgressMigrationService>().Init();
    Resolve<IUserStateUserDeletionService>().Init();
    Resolve<IUserStateAnalyticsService>().Init();
    return {};
}

Task<> UserStateServiceInitCommand::InitSystems()
{
    const UserStateSystemConfig config = UserStateSystemConfigAsset::Instance().ToSettings();
    Resolve<IUserStateSystem>().Init(&config);
    Resolve<IUserStateProgressMigrationSystem>().Init();
    return {};
}

Task<> UserStateAutoSyncTriggerInitializationCommand::InitServices()
{
    if (Resolve<IUserStateProgressMigrationService>().HasPendingProgressMigration())
        co_return;
    // A save that the cloud refuses, as another device has saved the state since, leaves a migration pending: answered
    // before the start's last command, it is loaded behind the title screen at this start, before the player has
    // played on a state that the next start would replace. The cloud refuses a save as it reads the state's document,
    // before the save's first write: a save that it has taken, as one that takes longer, goes on beside the game, and
    // so does a fresh install's, which nothing can refuse.
    const bool isFresh = IsFreshInstall(Resolve<IUserStateService>(), Resolve<IUserStateServiceInternal>(),
        Resolve<Synchronization::ISaveModelSynchronizationDataCollector>());
    auto& synchronization = Resolve<Platform::Synchronization::ISynchronizationService>();
    Owner listener;
    // Shared with the watch, which outlives this command when the save ends first.
    const auto begun = std::make_shared<bool>(false);
    const auto taken = std::make_shared<bool>(false);
    synchronization.StateWillBeSaved.Subscribe(&listener, [begun] { *begun = true; });
    synchronization.SaveAccepted.Subscribe(&listener, [begun, taken] { *taken = *begun; });
    const Task<> save = Resolve<IUserStateAutoSyncService>().TriggerInitializationSync();
    if (!isFresh)
        co_await WhenAny(save, Wait::Until([taken] { return *taken; }),
            Wait::Seconds(UserStateAutoSyncServiceConstants::InitializationSyncWaitSeconds));
    *taken = true;
}

Task<> UserStateProgressMigrationTriggerCommand::InitServices()
{
    co_await Resolve<IUserStateProgressMigrationService>().TryMigrateProgress();
}

} // namespace Kestrel::Template::UserState
