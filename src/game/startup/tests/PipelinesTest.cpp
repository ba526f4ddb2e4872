/*
 * Checks the order of the start-up pipelines and the timing report of a nested one. The tables
 * hold one list of names for each pipeline, and the first test compares them with what the
 * `Add...Pipeline` functions put on an executor, without running any command. The second test does
 * run commands: a small sample pipeline with a slow, a failing and a debug command, on a clock
 * that moves only when it is told to. Its results are read from the analytics and the log that the
 * fixture records.
 */
#include "game/startup/PipelineCommands.h"
#include "support/FeatureTest.h"

#include <sstream>

namespace Testing {
namespace {

using namespace Game::Initialization;
using Game::InitializationCommand;

// The place of every command, built or not.

constexpr char MainOrder[] = R"(
    PreferencesWrapperInitializationCommand ApplicationsSettingsInitCommand LoggerInitCommand BuildNumberInitCommand
    DebugConsoleInitCommand SignalsInitCommand TweeningInitCommand InstallIdentificationInitCommand
    NavigatorInitCommand PopupManagerInitCommand ReinitializationInitCommand UserStateSaveModelObserverInitCommand
    SynchronizationBackupServiceInitCommand SynchronizationImplementationsInitCommand
    SynchronizationServiceInitCommand AppTimeInitCommand InstallTimeInitCommand UserInitCommand
    InstallTimeMigrationCommand NativePopupInitCommand DeviceLocaleServiceInitCommand PushTokenNotifierInitCommand
    DeepLinkingInitCommand CampaignAttributionInitCommand LocalizationInitCommand GdprGoogleUmpInitCommand
    GdprFeatureInitCommand AdjustBindServicesCommand AdjustBindPreInstallRoutinesInitCommand
    AdjustBindPostInstallRoutinesInitCommand AdjustTrackerParamsModifierInitCommand
    AdjustPreInstallRoutinesInitCommand AdjustInitCommand AdjustPostInstallRoutinesInitCommand
    FirebaseSourceUpdaterInitCommand FirebaseAppInitCommand AnalyticsInitCommand FirebaseCrashlyticsInitCommand
    GdprGoogleUmpAnalyticsInitCommand FirebaseAnalyticsGdprServiceInitCommand BackgroundStateMonitorInitCommand
    BackgroundStateMonitorAnalyticsInitCommand SessionCounterServiceInitCommand
    AnalyticsSessionNumberPreprocessorInitCommand UserAnalyticsInitCommand AppTimeDebuggerInitCommand
    AdjustAttTrackerInitCommand SpotSystemInitCommand PreTemplateFeaturesInitCommand TemplateFeaturesInitCommand
    FeaturesInitCommand PostFeaturesInitCommand SynchronizationImplementationsFillFiltersCommand
    SynchronizationImplementationsMarkCollectorReady UserStateAutoSyncTriggerInitializationCommand
    UserStateProgressMigrationTriggerCommand)";

// A table of one name goes through the same comparison as the long ones.
constexpr char PreTemplateFeaturesOrder[] = R"(
    AdvertisingPreInitCommand)";

// The last seven names are the debug commands, which the pipeline adds with
// `AddDebugBuildCommandToExecutor`. Names stand without their namespaces, as the executor reports
// them.
constexpr char TemplateFeaturesOrder[] = R"(
    SafeZoneServiceInitCommand RateUsInitCommand DevUserInitCommand InternetConnectionServiceInitCommand
    SocialAuthenticationInitCommand PerformanceMonitoringInitCommand SceneTransitionMonitoringInitCommand
    RewardsServiceInitCommand ConfigServiceInitCommand GooglePubSubAnalyticsInitCommand PermanentNoAdsInitCommand
    PermanentNoAdsUserAnalyticsInitCommand NotificationsInitCommand FirebaseNotificationsInitCommand
    FileStorageInitCommand ConfigVersionsAnalyticsInitCommand PaymentRewardsRestorationServiceBindCommand
    PaymentServiceInitCommand PaymentRewardsRestorationServiceInitCommand SubscriptionServiceInitCommand
    PaymentUserAnalyticsServiceInitCommand SoundSystemInitCommand DeviceFeedbackInitCommand
    ConditionsServiceInitCommand ConditionsBaseProvidersInitCommand AdvertisingServiceInitCommand
    AnrSupervisorInitCommand DeleteUserFeatureInitCommand SupportSystemInitCommand AdjustConditionsInitCommand
    AdjustAdRevenueTrackerInitCommand AdjustRewardedAdTrackerInitCommand AdjustPaymentTrackerInitCommand
    AdjustDeleteUserTrackerInitCommand AdjustCampaignAttributionTrackerInitCommand
    AdjustSessionTrackerServiceInitCommand AdvertisingSessionInteractionInitCommand DownloadingServiceInitCommand
    VibrationInitCommand LiveOpsConditionalProductsServiceInitCommand LiveOpsDefinedVariablesServiceInitCommand
    LiveOpsTriggersServiceInitCommand LiveOpsConfigsAutoUpdateServiceInitCommand LiveOpsResourcesInitCommand
    LiveOpsTimerServiceInitCommand LiveOpsActivationServiceInitCommand LiveOpsAutomaticDisplayInitCommand
    LiveOpsViewsSystemInitCommand LiveOpsToolsInitCommand OffersInitCommand OffersAnalyticsInitCommand
    LocalizationOverrideProcessorInitCommand ApplicationUpdaterInitCommand UserStateServiceInitCommand
    UserGroupsAnalyticsInitCommand AdvertisingServiceDebuggingInitCommand PaymentsDebuggingInitCommand
    OffersDebuggingInitCommand LocalizationDebuggingInitCommand VibrationDebuggingInitCommand
    SocialAuthenticationDebuggingInitCommand UserStateDebuggingInitCommand)";

// A feature's own command comes first, its tutorial later and its analytics later still:
// `TugMatchInitCommand`, then `TugMatchTutorialInitCommand`, then `TugMatchAnalyticsInitCommand`.
// The map editor, bot and level runner commands close the list.
constexpr char FeaturesOrder[] = R"(
    FirebaseAuthorizationInitCommand RewardAnimationInitCommand AudioStateInitCommand
    MahjongGameVibrationInitCommand GameVisualRoutinesServiceInitCommand NameGeneratorInitCommand LobbyInitCommand
    UserProgressInitCommand GameConditionsInitializationCommand DefaultCurrencyContainerInitCommand
    ShopPopupInitCommand CurrencyCoinsInitCommand MahjongGameInitCommand MahjongMapGeneratorInitCommand
    MahjongGameViewInitCommand MahjongGameLevelLoaderInitCommand LevelsInitCommand
    MahjongGameGraphicsFactoryUnlockIconsInitCommand MahjongGameGraphicsFactoryIconsOverridesInitCommand
    TextWithIconsSystemInitCommand MahjongGameBackgroundsInitCommand MahjongGameBackgroundsOverridesInitCommand
    NotificationsRequestInitCommand BoxTileInitCommand GoldDominoesChestInitCommand BoosterAdsInitCommand
    AdsDailyProgressInitCommand BoosterMagnetInitCommand BoosterShuffleInitCommand BombTileInitCommand
    BoosterUndoInitCommand SecretTilesInitCommand MahjongGameTileCountingInitCommand BoosterEightCellInitCommand
    SwapTilesInitCommand LivesInitCommand WinStreakInitCommand LevelRewardsInitCommand
    CommandsEnvironmentInitCommand PaperCutApplicationStarAdsPopupInitCommand DailyTasksInitCommand
    GameEventsManagerInitCommand CoinsRushInitCommand ProfileInitCommand ShareLinkInitCommand TugMatchInitCommand
    TimeTaskInitCommand ShopPurchasePopupInitCommand MahjongGameRestartPopupInitCommand
    ShopPopupRelatedAdvertisingInitCommand PaperCutApplicationCollectionInitCommand RateUsPopupInitCommand
    ParallaxEffectInitCommand AdvertisingInitCommand AdjustGameEventsInitCommand
    LevelRewardCoinsMultiplierInitCommand MahjongGameCollectTopLayerInitCommand EmergencyRewardsInitCommand
    GameConfigUpdaterInitCommand GamePaymentRewardsRestorationInitCommand DailyWeeklyChallengeInitCommand
    BoostersByAdvertisingInitCommand LeaguesInitCommand GameOffersInitCommand GameLiveOpsInitCommand
    BoosterGiftInitCommand MahjongGameInterruptionPopupInitCommand MahjongGameWinPopupInitCommand
    EndlessOfferInitCommand HowToPlayInitCommand CoinsCounterVisualInitCommand GameTutorialInitCommand
    BoosterMagnetTutorialInitCommand BoosterUndoTutorialInitCommand BoosterShuffleTutorialInitCommand
    BoosterEightCellTutorialInitCommand LeaguesTutorialInitCommand PaperCutApplicationCollectionTutorialInitCommand
    ProfileTutorialInitCommand MahjongGameInterruptionPopupTutorialInitCommand SwapTilesTutorialInitCommand
    BackButtonInitCommand LinkDialogInitCommand TugMatchTutorialInitCommand
    StartBalanceAnalyticsInitCommand MahjongGameTrackersInitCommand LocalizationAnalyticsInitCommand
    DailyWeeklyChallengeAnalyticsInitCommand BombTilesTrackersInitCommand CoinsRushAnalyticsInitCommand
    ProfileAnalyticsInitCommand DailyTasksAnalyticsInitCommand MahjongGameInterruptionAnalyticsInitCommand
    TugMatchAnalyticsInitCommand TimeTaskAnalyticsInitCommand SocialFeaturesInitCommand
    ReinitializationSceneInitCommand UserProgressDisplayedLevelUpdateCommands FreelanceAuthorizationInitCommand
    MapLobbyInitCommand MapGeneratorViewInitCommand MapEditorInitCommand FreelanceSyncInitCommand
    MapSettingsInitCommand MapDifficultySettingsInitCommand BotResultsSyncInitCommand MapBotInitCommand
    LevelRunnerInitCommand MapAttemptsSettingsInitCommand MapBotSettingsInitCommand MapExporterInitCommand)";

// These run after the game's features, though their services come from the framework's pipeline.
constexpr char PostFeaturesOrder[] = R"(
    UserGroupsAnalyticsLoginTriggerCommand PaymentRewardsRestorationServiceSwitchModeCommand
    LiveOpsResourcesDeleteCommand)";

using PipelinesTest = FeatureTest;

TEST_F(PipelinesTest, CommandsStandInTheirOrder)
{
    // Pairs each function with its table. A new pipeline needs a row here, or its order goes
    // unchecked.
    const std::pair<void (*)(InitializationCommandExecutor&), const char*> pipelines[] = {
        {AddMainPipeline, MainOrder},
        {AddPreTemplateFeaturesPipeline, PreTemplateFeaturesOrder},
        {AddTemplateFeaturesPipeline, TemplateFeaturesOrder},
        {AddFeaturesPipeline, FeaturesOrder},
        {AddPostFeaturesPipeline, PostFeaturesOrder},
    };
    // Set before the pipelines are filled, so that the debug commands are added and their places
    // compared too.
    AppInfo::SetDevelopment(true);

    for (const auto& [addPipeline, order] : pipelines) {
        // A fresh executor for each pipeline keeps the names of one out of the next.
        InitializationCommandExecutor executor(m_Container);
        addPipeline(executor);
        const auto added = executor.GetCommandNames();

        std::vector<std::string> expected;
        std::istringstream names(order);
        // Splits at any white space, so line breaks and indents in the tables have no meaning.
        for (std::string name; names >> name;) {
            // Keeps the listed names that were really added, in the table's order. With "A B C"
            // listed, adding A and C expects "A C" and passes, so a table may name a command that
            // is not built yet. Adding C before A gives "C A" and fails. Adding A and an unlisted
            // X expects only "A" and fails, and so does adding A twice, as the table names it
            // once.
            if (std::ranges::count(added, name) > 0)
                expected.push_back(name);
        }
        // Joined with line breaks, so that a failure shows the two orders one name to a line.
        EXPECT_EQ(Strings::Join("\n", added), Strings::Join("\n", expected));
    }
}

struct SlowInitCommand : InitializationCommand {
    Task<> ExecuteInternal() override
    {
        // 0.0625 is 1/16, which a binary floating-point number holds exactly, so the sums and the
        // rounding below come out the same on every run. The cast relies on the fixture having
        // installed a `ManualClock`.
        static_cast<ManualClock&>(Time::Clock()).Advance(0.0625);
        return {};
    }
};

// Fails without moving the clock, so its time is exactly zero. Its name does not end in
// "InitCommand", which matters for the report below.
struct BrokenBindCommand : InitializationCommand {
    Task<> ExecuteInternal() override { throw Exception("broken"); }
};

struct SampleInitCommand : NestedPipelineCommand {
    // `AddPipeline` is static because it is handed to the base constructor, when this object is
    // not yet complete.
    SampleInitCommand() : NestedPipelineCommand(AddPipeline, "Sample", {"sample_init_completed"}) {}

    static void AddPipeline(InitializationCommandExecutor& executor)
    {
        executor.Add<SlowInitCommand>();
        executor.Add<BrokenBindCommand>();
        // The same slow command again, this time as a debug one: if it were counted, the total
        // would double.
        executor.AddDebugBuildCommandToExecutor<SlowInitCommand>();
    }
};

TEST_F(PipelinesTest, ANestedPipelineReportsItsTimesWithFailuresAndWithoutDebugCommands)
{
    // Comes before `Start`, because the error is logged while the pipeline runs.
    m_Log.ExpectError("broken");
    Start<SampleInitCommand>();

    const auto report = m_Analytics.Last("sample_init_completed");
    // The slow command's 0.0625 plus nothing for the broken one. The value lies halfway between
    // 0.062 and 0.063 and goes to the even digit. With the debug command counted, it would be
    // 0.125.
    EXPECT_EQ(report.at("init_time"), "0.062");
    // "SlowInitCommand" is shortened to "Slow", while "BrokenBindCommand" lacks that ending and
    // stays whole. The failed command is still listed, with its zero written as 0.0, and there is
    // no second entry for the debug command.
    EXPECT_EQ(report.at("detailed_info"), "{\n  \"Slow\": 0.062,\n  \"BrokenBindCommand\": 0.0\n}");
    // The log gives the time with three decimals even for zero, unlike the report.
    EXPECT_TRUE(m_Log.Contains("BrokenBindCommand Failed in 0.000 sec"));
}

} // namespace
} // namespace Testing
