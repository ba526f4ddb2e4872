/*
 * Lists the framework's feature commands on the executor that the caller passes in, in the order
 * they are to run. The function keeps no state and starts nothing itself: tests/PipelinesTest.cpp
 * calls it with a fresh executor and only reads the names back. In the main order this pipeline
 * stands after the pre-template one and before the game's features, so a command here can build on
 * the platform's services but not on what the game's features bind. Commands for debug builds are
 * added by a separate call and stand together at the end.
 */
#include "game/startup/Pipelines.h"
#include "kestrel/template/adjust/AdjustCampaignAttribution.h"
#include "kestrel/template/adjust/AdjustTrackers.h"
#include "kestrel/template/advertising/AdvertisingServiceInitCommand.h"
#include "kestrel/template/advertising/debugging/AdvertisingServiceDebuggingInitCommand.h"
#include "kestrel/template/anrsupervisor/AnrSupervisorInitCommand.h"
#include "kestrel/template/applicationupdater/ApplicationUpdaterInitCommand.h"
#include "kestrel/template/conditions/ConditionsInitCommands.h"
#include "kestrel/template/configs/ConfigServiceInitCommand.h"
#include "kestrel/template/configversions/ConfigVersionsAnalyticsInitCommand.h"
#include "kestrel/template/deleteuser/DeleteUserInitCommand.h"
#include "kestrel/template/devicefeedback/DeviceFeedbackInitCommand.h"
#include "kestrel/template/devuser/DevUserInitCommand.h"
#include "kestrel/template/downloading/DownloadingServiceInitCommand.h"
#include "kestrel/template/filestorage/FileStorageInitCommand.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsInitCommand.h"
#include "kestrel/template/internetconnection/InternetConnectionServiceInitCommand.h"
#include "kestrel/template/liveops/LiveOpsInitCommands.h"
#include "kestrel/template/localization/LocalizationInitCommands.h"
#include "kestrel/template/notifications/NotificationsInitCommand.h"
#include "kestrel/template/offers/OffersCommands.h"
#include "kestrel/template/offers/debugging/OffersDebuggingInitCommand.h"
#include "kestrel/template/payments/PaymentCommands.h"
#include "kestrel/template/payments/debugging/PaymentsDebuggingInitCommand.h"
#include "kestrel/template/performancemonitoring/PerformanceMonitoringInitCommand.h"
#include "kestrel/template/permanentnoads/PermanentNoAdsCommands.h"
#include "kestrel/template/pushtoken/PushToken.h"
#include "kestrel/template/rateus/RateUsService.h"
#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"
#include "kestrel/template/safezone/SafeZoneServiceInitCommand.h"
#include "kestrel/template/scenetransitionmonitoring/SceneTransitionMonitoringInitCommand.h"
#include "kestrel/template/sessions/SessionInitCommands.h"
#include "kestrel/template/socialauthentication/SocialAuthenticationInitCommand.h"
#include "kestrel/template/socialauthentication/debugging/SocialAuthenticationDebuggingInitCommand.h"
#include "kestrel/template/soundsystem/SoundSystemInitCommand.h"
#include "kestrel/template/support/SupportSystemInitCommand.h"
#include "kestrel/template/usergroupsanalytics/UserGroupsAnalyticsInitCommands.h"
#include "kestrel/template/userstate/UserStateCommands.h"
#include "kestrel/template/userstate/debugging/UserStateDebuggingInitCommand.h"
#include "kestrel/template/vibration/VibrationCommands.h"

namespace Game::Initialization {

void AddTemplateFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // A line that moves here has to move in the test's `TemplateFeaturesOrder` too. The test fails
    // on a changed place, and also on a new command whose name is not in that list.
    executor.Add<Kestrel::Template::UI::SafeZone::SafeZoneServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::RateUs::RateUsInitCommand>();
    executor.Add<Kestrel::Template::Features::DevUser::DevUserInitCommand>();
    executor.Add<Kestrel::Template::Features::InternetConnection::InternetConnectionServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::SocialAuthentication::SocialAuthenticationInitCommand>();
    executor.Add<Kestrel::Template::PerformanceMonitoring::PerformanceMonitoringInitCommand>();
    executor.Add<Kestrel::Template::Features::SceneTransitionMonitoring::SceneTransitionMonitoringInitCommand>();
    executor.Add<Kestrel::Template::Features::RewardsService::RewardsServiceInitCommand>();
    // Stands ahead of payments, live operations and offers, so those may resolve what it binds.
    // The lines above it may not.
    executor.Add<Kestrel::Template::Configs::ConfigServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::GooglePubSubAnalytics::GooglePubSubAnalyticsInitCommand>();
    executor.Add<Kestrel::Template::Features::PermanentNoAds::PermanentNoAdsInitCommand>();
    // An analytics command comes after the feature it reports on; the payment and offer analytics
    // below keep to the same order.
    executor.Add<Kestrel::Template::Features::PermanentNoAds::PermanentNoAdsUserAnalyticsInitCommand>();
    executor.Add<Kestrel::Template::Features::Notifications::NotificationsInitCommand>();
    // The main pipeline's `PushTokenNotifierInitCommand` has already run by this point.
    executor.Add<Kestrel::Template::Features::PushToken::FirebaseNotificationsInitCommand>();
    executor.Add<Kestrel::Template::Features::FileStorage::FileStorageInitCommand>();
    // Placed after both the config service and the file storage, so it may use either.
    executor.Add<Kestrel::Template::Configs::ConfigVersionsAnalyticsInitCommand>();
    // The restoration service takes two commands, with the payment service between them. What this
    // one binds can be used by `PaymentServiceInitCommand`, and the later init command can in turn
    // use the payment service. Merged into one, they would come too late for the first need or too
    // early for the second.
    executor.Add<Kestrel::Template::Features::Payments::PaymentRewardsRestorationServiceBindCommand>();
    executor.Add<Kestrel::Template::Features::Payments::PaymentServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::Payments::PaymentRewardsRestorationServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::Payments::SubscriptionServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::Payments::PaymentUserAnalyticsServiceInitCommand>();
    executor.Add<Kestrel::Template::SoundSystem::SoundSystemInitCommand>();
    executor.Add<Kestrel::Template::DeviceFeedback::DeviceFeedbackInitCommand>();
    // The service goes before its base providers, and both go before `AdjustConditionsInitCommand`
    // further down.
    executor.Add<Kestrel::Template::Conditions::ConditionsServiceInitCommand>();
    executor.Add<Kestrel::Template::Conditions::ConditionsBaseProvidersInitCommand>();
    // `AdvertisingPreInitCommand`, the one command of the pre-template pipeline, has supplied the
    // game's part by now. The ad trackers, the session interaction and the advertising debug
    // command all have to stay below this line.
    executor.Add<Kestrel::Template::Advertising::AdvertisingServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::AnrSupervisor::AnrSupervisorInitCommand>();
    executor.Add<Kestrel::Template::Features::DeleteUser::DeleteUserFeatureInitCommand>();
    executor.Add<Kestrel::Template::Features::Support::SupportSystemInitCommand>();
    // Adjust itself is started in the main pipeline by `AdjustInitCommand`; this group adds to it.
    // Each tracker stands after the feature it follows: ad revenue and rewarded ads after
    // advertising, payments after `PaymentServiceInitCommand`, user deletion after
    // `DeleteUserFeatureInitCommand`.
    executor.Add<Kestrel::Template::Features::Adjust::AdjustConditionsInitCommand>();
    executor.Add<Kestrel::Template::Features::Adjust::AdjustAdRevenueTrackerInitCommand>();
    executor.Add<Kestrel::Template::Features::Adjust::AdjustRewardedAdTrackerInitCommand>();
    executor.Add<Kestrel::Template::Features::Adjust::AdjustPaymentTrackerInitCommand>();
    executor.Add<Kestrel::Template::Features::Adjust::AdjustDeleteUserTrackerInitCommand>();
    executor.Add<Kestrel::Template::Features::Adjust::AdjustCampaignAttributionTrackerInitCommand>();
    executor.Add<Kestrel::Template::Features::Adjust::AdjustSessionTrackerServiceInitCommand>();
    // Comes from the sessions namespace, but it needs a place after advertising. The session
    // counter was set up earlier, in the main pipeline.
    executor.Add<Kestrel::Template::Sessions::AdvertisingSessionInteractionInitCommand>();
    executor.Add<Kestrel::Template::Features::Downloading::DownloadingServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::Vibration::VibrationInitCommand>();
    // The live operations commands go from the supporting services, through resources, timer and
    // activation, to automatic display, views and tools. `LiveOpsResourcesDeleteCommand` is left
    // for the post-features pipeline, when the game's own live operations command has run.
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsConditionalProductsServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsDefinedVariablesServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsTriggersServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsConfigsAutoUpdateServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsResourcesInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsTimerServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsActivationServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsAutomaticDisplayInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsViewsSystemInitCommand>();
    executor.Add<Kestrel::Template::Features::LiveOps::LiveOpsToolsInitCommand>();
    executor.Add<Kestrel::Template::Features::Offers::OffersInitCommand>();
    executor.Add<Kestrel::Template::Features::Offers::OffersAnalyticsInitCommand>();
    // Works on top of localization, which the main pipeline set up with `LocalizationInitCommand`.
    executor.Add<Kestrel::Template::Features::Localization::LocalizationOverrideProcessorInitCommand>();
    executor.Add<Kestrel::Template::ApplicationUpdater::ApplicationUpdaterInitCommand>();
    // The main order starts the automatic sync of the user state only after all four feature
    // pipelines, so this service is there before `UserStateAutoSyncTriggerInitializationCommand`.
    executor.Add<Kestrel::Template::UserState::UserStateServiceInitCommand>();
    // Only the set-up happens here; the login trigger waits in the post-features pipeline until
    // every feature is there.
    executor.Add<Kestrel::Template::Features::UserGroupsAnalytics::UserGroupsAnalyticsInitCommand>();
    // The debug commands follow the whole list, so each finds its feature already set up. No
    // ordinary command may depend on one of them, as they are meant for debug builds alone. A
    // nested pipeline's timing report leaves them out.
    executor.AddDebugBuildCommandToExecutor<Kestrel::Template::Advertising::AdvertisingServiceDebuggingInitCommand>();
    executor.AddDebugBuildCommandToExecutor<
        Kestrel::Template::Features::Payments::Debugging::PaymentsDebuggingInitCommand>();
    executor
        .AddDebugBuildCommandToExecutor<Kestrel::Template::Features::Offers::Debugging::OffersDebuggingInitCommand>();
    executor
        .AddDebugBuildCommandToExecutor<Kestrel::Template::Features::Localization::LocalizationDebuggingInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Kestrel::Template::Features::Vibration::VibrationDebuggingInitCommand>();
    executor.AddDebugBuildCommandToExecutor<
        Kestrel::Template::Features::SocialAuthentication::Debugging::SocialAuthenticationDebuggingInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Kestrel::Template::UserState::Debugging::UserStateDebuggingInitCommand>();
}

} // namespace Game::Initialization
