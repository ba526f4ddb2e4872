/*
 * Wires the cloud save parts into the container and prepares them for use, in separate commands.
 * The backup service has to be bound before the implementations command, which resolves it to add
 * the backup processor. That command also creates the model registry that the filter command later
 * uses to match remotely configured names to models. The service command loads the settings
 * asynchronously before it starts the service, and the last command opens the collector for
 * snapshots.
 */
#include "kestrel/template/synchronization/SynchronizationCommands.h"

#include "hosted/documentdatabase/DocumentDatabase.h"
#include "kestrel/platform/synchronization/SynchronizationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationBackupProcessor.h"
#include "kestrel/template/synchronization/SaveModelTypes.h"

namespace Kestrel::Template::Synchronization {

using namespace Platform::Synchronization;
using namespace Platform::Synchronization::Backup;

namespace {

/// The models that stay on the device, whoever builds them.
constexpr std::string_view DeviceOnlyModels[] = {"AdvertisingDailyViewsData", "AdvertisingTimeoutData",
    "AdvertisingSessionViewsData", "AppTimeData", "PushTokenNotifierStorage", "FirebaseSourceUpdaterStorage",
    "UserLocalizationModel", "GdprUserModel", "NotificationsUserModel", "LiveOpsResourcesServiceStorage",
    "ProcessingPaymentStorage", "SessionCounterInteractionData", "LiveOpsAutomaticDisplayServiceStorage",
    "UserDeviceFeedbackModel"};

// Names of saved models, short or qualified, whose whole entries stay out of the cloud; the other
// remote setting holds back single fields.
struct SaveModelSynchronizationDataCollectorFiltersRemoteConfig {
    std::vector<std::string> Filters;
    RECORD(Filters)
};

} // namespace

Task<> SynchronizationBackupServiceInitCommand::ExecuteInternal()
{
    BindLogger<SynchronizationBackupService>("SyncBackupService");
    BindUserModel<SynchronizationBackupService, SynchronizationBackupServiceStorage>();
    Bind<ISynchronizationBackupService>().To<SynchronizationBackupService>();
    return {};
}

Task<> SynchronizationImplementationsInitCommand::ExecuteInternal()
{
    Hosted::DocumentDatabase::Serve();
    Bind<ISaveModelSynchronizationDataCollectorFilter>().To<SaveModelSynchronizationDataCollectorFilter>();
    BindUserModel<SaveModelSynchronizationDataCollector, SaveModelSynchronizationDataCollectorStorage>();
    BindUserModel<SaveModelSynchronizationDataCollector, SaveModelSynchronizationDataCollectorTrackOnceStorage>();
    BindUserModel<SaveModelSynchronizationDataCollector, SaveModelSynchronizationDataCollectorSyncNumberStorage>();
    BindLogger<SaveModelSynchronizationDataCollector>("SyncDataCollector");
    Bind<ISynchronizationDataCollector, ISaveModelSynchronizationDataCollector>()
        .To<SaveModelSynchronizationDataCollector>();

    BindLogger<FirebaseAndSaveModelSynchronizationDataProcessorFilter>("SyncDataProcessorFilter");
    Bind<IFirebaseAndSaveModelSynchronizationDataProcessorFilter>()
        .To<FirebaseAndSaveModelSynchronizationDataProcessorFilter>();
    BindLogger<FirebaseAndSaveModelSynchronizationDataProcessor>("SyncDataProcessor");
    Bind<ISynchronizationDataProcessor>().To<FirebaseAndSaveModelSynchronizationDataProcessor>();

    BindLogger<SaveModelSynchronizationBackupProcessor>("BackupProcessor");
    Resolve<ISynchronizationBackupService>().AddBackupProcessor(Create<SaveModelSynchronizationBackupProcessor>());
    // From here on, so that the filters can name every model that a feature loads.
    Bind<SaveModelTypes>().ToSelf();
    // Resolved at once because the constructor is what subscribes to ModelCreated: a model made
    // before this line is unknown to Find.
    Resolve<SaveModelTypes>();
    return {};
}

Task<> SynchronizationServiceInitCommand::ExecuteInternal()
{
    BindLogger<SynchronizationService>("SyncService");
    Bind<ISynchronizationService, ISynchronizationServiceExtended>().To<SynchronizationService>();
    const SynchronizationServiceSettings settings = co_await SynchronizationServiceSettingsAsset::GetSettings();
    // The settings live in this coroutine's frame, so the pointer is valid only until the command
    // ends.
    Resolve<ISynchronizationService>().Init(&settings);
}

Task<> SynchronizationImplementationsFillFiltersCommand::InitServices()
{
    auto& config = Resolve<Configs::IConfigService>();
    auto& keys = Resolve<ISaveModelSynchronizationDataCollectorFilter>();
    auto& fields = Resolve<IFirebaseAndSaveModelSynchronizationDataProcessorFilter>();
    const auto& types = Resolve<SaveModelTypes>();

    // Added by name without a lookup, so these are filtered even when no such model has been made
    // in this run.
    for (const auto name : DeviceOnlyModels)
        keys.AddFilteredSaveModelKey(name);
    // A name that no model of this run has is left out without a word, as is one that no code has any more.
    const auto collectorFilters = config.GetDataOrDefault<SaveModelSynchronizationDataCollectorFiltersRemoteConfig>(
        "SynchronizationCollectorFilter");
    for (const auto& name : collectorFilters.Filters) {
        // A setting may give the qualified name, while the store key uses the short one, so the
        // key is built from the model found and not from the setting's text. The registry holds
        // weak references, so a type whose models have all been destroyed is not found either.
        if (const auto model = types.Find(name))
            keys.AddFilteredSaveModelKey(model->ModelName());
    }
    const auto processorFilters =
        config.GetDataOrDefault<FirebaseAndSaveModelSynchronizationDataProcessorFiltersRemoteConfig>(
            std::string(FirebaseAndSaveModelSynchronizationConstants::FilterRemoteConfigKey));
    for (const auto& [typeName, path] : processorFilters.Filters) {
        // The model itself is passed because the path gives members as the code names them; true
        // asks for their stored names.
        if (const auto model = types.Find(typeName))
            fields.AddFilteredSaveModelField(*model, path, true);
    }
    return {};
}

Task<> SynchronizationImplementationsMarkCollectorReady::InitServices()
{
    // Until this has run, CreateSnapshot logs an error and returns an empty any. Filters are
    // applied as each snapshot is taken, so they need to be filled before this opens the way. The
    // cast finds the second interface on the bound collector; one that lacks it is left as it is.
    if (auto* collector =
            dynamic_cast<ISaveModelSynchronizationDataCollector*>(&Resolve<ISynchronizationDataCollector>()))
        collector->MarkCollectorAsReadyForSynchronization();
    return {};
}

} // namespace Kestrel::Template::Synchronization
