/*
 * Lists the steps of the whole start-up in the order the executor receives them. AddMainPipeline
 * begins with preferences, logging and the debug console, goes on to user data, consent,
 * attribution, Firebase and analytics, and then adds four nested steps that each fill and await an
 * executor of their own. The group that lets saving begin comes after them. Three local helpers
 * hold steps that belong together, so moving a call to one moves its whole group. Nothing runs
 * here; the functions only fill the executor.
 */
#include "game/startup/DebugConsoleInitCommand.h"
#include "game/startup/PipelineCommands.h"
#include "game/startup/PlatformCommands.h"
#include "kestrel/platform/adjust/AdjustCommands.h"
#include "kestrel/platform/apptime/AppTimeInitCommand.h"
#include "kestrel/platform/backgroundstate/BackgroundStateMonitorInitCommand.h"
#include "kestrel/platform/reinitialization/ReinitializationInitCommand.h"
#include "kestrel/template/adjust/AdjustInstallRoutines.h"
#include "kestrel/template/adjust/AdjustTrackers.h"
#include "kestrel/template/analytics/AnalyticsInitCommand.h"
#include "kestrel/template/buildnumber/BuildNumberInitCommand.h"
#include "kestrel/template/campaignattribution/CampaignAttributionService.h"
#include "kestrel/template/crashreporting/CrashReportingCommands.h"
#include "kestrel/template/deeplinking/DeepLinkService.h"
#include "kestrel/template/devicelocale/DeviceLocaleServiceInitCommand.h"
#include "kestrel/template/firebasesourceupdater/FirebaseSourceUpdaterInitCommand.h"
#include "kestrel/template/gdpr/GdprAnalytics.h"
#include "kestrel/template/gdpr/GdprCommands.h"
#include "kestrel/template/installidentification/InstallIdentificationInitCommand.h"
#include "kestrel/template/installtime/InstallTimeCommands.h"
#include "kestrel/template/localization/LocalizationInitCommands.h"
#include "kestrel/template/preferenceswrapper/PreferencesWrapperInitializationCommand.h"
#include "kestrel/template/pushtoken/PushToken.h"
#include "kestrel/template/sessions/SessionInitCommands.h"
#include "kestrel/template/synchronization/SynchronizationCommands.h"
#include "kestrel/template/useranalytics/UserAnalyticsInitCommand.h"
#include "kestrel/template/userdata/UserInitCommand.h"
#include "kestrel/template/userstate/UserStateCommands.h"
#include "kestrel/template/userstate/UserStateSaveModelObserver.h"

namespace Game::Initialization {
namespace {

/// What lets a loaded state replace the saved one while the game runs.
void AddReinitializationAndSynchronizationCommands(InitializationCommandExecutor& executor)
{
    executor.Add<Kestrel::Platform::Reinitialization::ReinitializationInitCommand>();
    executor.Add<Kestrel::Template::UserState::UserStateSaveModelObserverInitCommand>();
    executor.Add<Kestrel::Template::Synchronization::SynchronizationBackupServiceInitCommand>();
    // The implementations go in before the service. Their filters are filled much later, by the
    // last group of the pipeline.
    executor.Add<Kestrel::Template::Synchronization::SynchronizationImplementationsInitCommand>();
    executor.Add<Kestrel::Template::Synchronization::SynchronizationServiceInitCommand>();
}

/// Once every feature has loaded its models: what a save leaves out, that it may begin, the start-up save and a
/// pending move into another state.
void AddSynchronizationReadinessCommands(InitializationCommandExecutor& executor)
{
    executor.Add<Kestrel::Template::Synchronization::SynchronizationImplementationsFillFiltersCommand>();
    // Has to follow the filters: marked ready first, the collector could start a save before it is
    // known what to leave out.
    executor.Add<Kestrel::Template::Synchronization::SynchronizationImplementationsMarkCollectorReady>();
    executor.Add<Kestrel::Template::UserState::UserStateAutoSyncTriggerInitializationCommand>();
    // The last command of the main pipeline, placed after the trigger of the start-up save.
    executor.Add<Kestrel::Template::UserState::UserStateProgressMigrationTriggerCommand>();
}

/// The player's consent, which may hold the start on its form, and then the attribution SDK's start.
void AddConsentAndAttributionCommands(InitializationCommandExecutor& executor)
{
    using namespace Kestrel::Template::Features::Adjust;
    executor.Add<Kestrel::Template::Features::Gdpr::GdprGoogleUmpInitCommand>();
    // Follows the Google UMP step, which deals with the consent form.
    executor.Add<Kestrel::Template::Features::Gdpr::GdprFeatureInitCommand>();
    executor.Add<Kestrel::Platform::Adjust::AdjustBindServicesCommand>();
    // Both sets of routines are bound before either is used. The pre-install step then stands
    // right above AdjustInitCommand and the post-install step right below it; keep the three
    // together.
    executor.Add<AdjustBindPreInstallRoutinesInitCommand>();
    executor.Add<AdjustBindPostInstallRoutinesInitCommand>();
    executor.Add<AdjustTrackerParamsModifierInitCommand>();
    executor.Add<AdjustPreInstallRoutinesInitCommand>();
    executor.Add<Kestrel::Platform::Adjust::AdjustInitCommand>();
    executor.Add<AdjustPostInstallRoutinesInitCommand>();
}

} // namespace

void AddMainPipeline(InitializationCommandExecutor& executor)
{
    executor.Add<Kestrel::Template::PreferencesWrapper::PreferencesWrapperInitializationCommand>();
    executor.Add<ApplicationsSettingsInitCommand>();
    executor.Add<Kestrel::Template::CrashReporting::LoggerInitCommand>();
    executor.Add<Kestrel::Template::BuildNumber::BuildNumberInitCommand>();
    // IDebugService is bound from this step on, so a step that resolves it while executing belongs
    // below this line.
    executor.Add<DebugConsoleInitCommand>();
    executor.Add<SignalsInitCommand>();
    executor.Add<TweeningInitCommand>();
    executor.Add<Kestrel::Template::InstallIdentification::InstallIdentificationInitCommand>();
    executor.Add<NavigatorInitCommand>();
    executor.Add<PopupManagerInitCommand>();
    AddReinitializationAndSynchronizationCommands(executor);
    executor.Add<Kestrel::Platform::AppTime::AppTimeInitCommand>();
    executor.Add<Kestrel::Template::InstallTime::InstallTimeInitCommand>();
    executor.Add<Kestrel::Template::UserData::UserInitCommand>();
    // Waits for both the install time and the user data, which are added above it.
    executor.Add<Kestrel::Template::InstallTime::InstallTimeMigrationCommand>();
    executor.Add<NativePopupInitCommand>();
    executor.Add<Kestrel::Template::Features::DeviceLocale::DeviceLocaleServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::PushToken::PushTokenNotifierInitCommand>();
    executor.Add<Kestrel::Template::Features::DeepLinking::DeepLinkingInitCommand>();
    executor.Add<Kestrel::Template::Features::CampaignAttribution::CampaignAttributionInitCommand>();
    executor.Add<Kestrel::Template::Features::Localization::LocalizationInitCommand>();
    // Stands above the Firebase and analytics steps, so that consent is dealt with before they
    // start.
    AddConsentAndAttributionCommands(executor);
    executor.Add<Kestrel::Template::Configs::FirebaseSourceUpdaterInitCommand>();
    executor.Add<FirebaseAppInitCommand>();
    executor.Add<Kestrel::Template::Analytics::AnalyticsInitCommand>();
    // The one step here added with arguments, a flag and the name of an async group. Do not count
    // on it being finished when the next step starts.
    executor.Add<Kestrel::Template::CrashReporting::FirebaseCrashlyticsInitCommand>(true, "FirebaseServicesAsyncGroup");
    executor.Add<Kestrel::Template::Features::Gdpr::GdprGoogleUmpAnalyticsInitCommand>();
    executor.Add<Kestrel::Template::Features::Gdpr::FirebaseAnalyticsGdprServiceInitCommand>();
    executor.Add<Kestrel::Platform::BackgroundState::BackgroundStateMonitorInitCommand>();
    executor.Add<Kestrel::Platform::BackgroundState::BackgroundStateMonitorAnalyticsInitCommand>();
    executor.Add<Kestrel::Template::Sessions::SessionCounterServiceInitCommand>();
    executor.Add<Kestrel::Template::Sessions::AnalyticsSessionNumberPreprocessorInitCommand>();
    executor.Add<Kestrel::Template::Features::UserAnalytics::UserAnalyticsInitCommand>();
    executor.Add<Kestrel::Platform::AppTime::AppTimeDebuggerInitCommand>();
    executor.Add<Kestrel::Template::Features::Adjust::AdjustAttTrackerInitCommand>();
    executor.Add<SpotSystemInitCommand>();
    // The first of four nested steps. When its commands are done, each resolves IAnalyticsManager
    // to send its report, so the manager has to be bound by then; keep them below the analytics
    // step.
    executor.Add<PreTemplateFeaturesInitCommand>();
    executor.Add<TemplateFeaturesInitCommand>();
    // AddFeaturesPipeline is called when this step executes, so its commands are not in this
    // executor and are timed in a report of their own.
    executor.Add<FeaturesInitCommand>();
    executor.Add<PostFeaturesInitCommand>();
    // Placed after the nested steps, so a feature added to one of their pipelines is set up before
    // a save may begin.
    AddSynchronizationReadinessCommands(executor);
}

} // namespace Game::Initialization
