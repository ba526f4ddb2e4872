/*
 * Registers the commands that make up the features step of the start-up. Control comes from
 * FeaturesInitCommand through NestedPipelineCommand, which passes in an executor it has just
 * created, awaits it once the list is filled and then reports the commands' times. Nothing runs
 * while the list is built; the order of the lines is the order in which the executor receives the
 * commands. Shared services and the board come first, then the other features, then mostly
 * tutorials and analytics, and last the tools of debug builds. A feature's own command stands
 * above its tutorial and analytics commands, and that order has to survive when lines are moved.
 */
#include "game/editor/botresultssync/BotResultsSyncInitCommand.h"
#include "game/editor/firebaseauthorization/FirebaseAuthorizationInitCommand.h"
#include "game/editor/freelanceauthorization/FreelanceAuthorization.h"
#include "game/editor/freelancesync/FreelanceSyncInitCommand.h"
#include "game/editor/levelrunner/views/LevelRunnerInitCommand.h"
#include "game/editor/mapattemptssettings/MapAttemptsSettingsInitCommand.h"
#include "game/editor/mapbot/MapBotInitCommand.h"
#include "game/editor/mapbotsettings/MapBotSettingsInitCommand.h"
#include "game/editor/mapdifficultysettings/MapDifficultySettingsInitCommand.h"
#include "game/editor/mapeditor/MapEditorInitCommand.h"
#include "game/editor/mapexporter/MapExporterInitCommand.h"
#include "game/editor/mapgenerator/MapGeneratorViewInitCommand.h"
#include "game/editor/maplobby/MapLobbyInitCommand.h"
#include "game/editor/mapsettings/MapSettingsInitCommand.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestInitCommand.h"
#include "game/features/board/mahjonggame/MahjongGameInitCommand.h"
#include "game/features/board/mahjonggame/unlockicons/MahjongGameGraphicsFactoryUnlockIconsInitCommand.h"
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsInitCommand.h"
#include "game/features/board/mahjonggamebackgroundsoverrides/MahjongGameBackgroundsOverridesInitCommand.h"
#include "game/features/board/mahjonggamebombtile/BombTileInitCommand.h"
#include "game/features/board/mahjonggamebombtile/BombTilesTrackersInitCommand.h"
#include "game/features/board/mahjonggameboxtile/BoxTileInitCommand.h"
#include "game/features/board/mahjonggamecollecttoplayer/MahjongGameCollectTopLayerInitCommand.h"
#include "game/features/board/mahjonggamegraphicsfactoryiconsoverrides/MahjongGameGraphicsFactoryIconsOverridesInitCommand.h"
#include "game/features/board/mahjonggamelevelloader/MahjongGameLevelLoaderInitCommand.h"
#include "game/features/board/mahjonggamesecrettile/SecretTilesInitCommand.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesInitCommand.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesTutorial.h"
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingInitCommand.h"
#include "game/features/board/mahjonggametrackers/MahjongGameTrackersInitCommand.h"
#include "game/features/board/mahjonggamevibration/MahjongGameVibrationInitCommand.h"
#include "game/features/board/mahjonggameview/MahjongGameViewInitCommand.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorInitCommand.h"
#include "game/features/board/parallaxeffect/ParallaxEffectInitCommand.h"
#include "game/features/board/textwithicons/TextWithIconsSystemInitCommand.h"
#include "game/features/boosters/boosterads/BoosterAdsInitCommand.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellInitCommand.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellTutorialInitCommand.h"
#include "game/features/boosters/boostergift/BoosterGiftInitCommand.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetInitCommand.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetTutorialInitCommand.h"
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingInitCommand.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleInitCommand.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleTutorialInitCommand.h"
#include "game/features/boosters/boosterundo/BoosterUndoInitCommand.h"
#include "game/features/boosters/boosterundo/BoosterUndoTutorialInitCommand.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionInitCommand.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionTutorial.h"
#include "game/features/collection/papercutapplicationcollectionstaradspopup/PaperCutApplicationStarAdsPopupService.h"
#include "game/features/common/audiostate/AudioStateInitCommand.h"
#include "game/features/common/commandsenvironment/CommandsEnvironment.h"
#include "game/features/common/gameconfigupdater/GameConfigUpdaterInitCommand.h"
#include "game/features/common/gametutorial/GameTutorialInitCommand.h"
#include "game/features/common/gamevisualroutines/GameVisualRoutinesServiceInitCommand.h"
#include "game/features/common/localization/LocalizationAnalyticsInitCommand.h"
#include "game/features/common/rewardanimations/RewardAnimationInitCommand.h"
#include "game/features/economy/advertising/AdvertisingInitCommands.h"
#include "game/features/economy/coinscountervisual/CoinsCounterVisualInitCommand.h"
#include "game/features/economy/currencycoins/CurrencyCoinsInitCommand.h"
#include "game/features/economy/defaultcurrencycontainer/DefaultCurrencyContainerInitCommand.h"
#include "game/features/economy/emergencyrewards/EmergencyRewardsInitCommand.h"
#include "game/features/economy/endlessoffer/EndlessOfferSystem.h"
#include "game/features/economy/gameoffers/GameOffersSystem.h"
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentRewardsRestorationInitCommand.h"
#include "game/features/economy/shoppopup/ShopPopupInitCommand.h"
#include "game/features/economy/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingInitCommand.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupInitCommand.h"
#include "game/features/economy/startbalanceanalytics/StartBalanceAnalyticsInitCommand.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressInitCommand.h"
#include "game/features/events/coinsrush/CoinsRushInitCommand.h"
#include "game/features/events/dailytasks/DailyTasksInitCommand.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeInitCommand.h"
#include "game/features/events/dailyweeklychallenge/analytics/DailyWeeklyChallengeAnalyticsService.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerInitCommand.h"
#include "game/features/events/gameliveops/GameLiveOpsInitCommand.h"
#include "game/features/events/leagues/LeaguesHelpers.h"
#include "game/features/events/leagues/LeaguesInitCommand.h"
#include "game/features/events/timetask/TimeTaskInitCommand.h"
#include "game/features/events/tugmatch/TugMatchInitCommand.h"
#include "game/features/events/tugmatch/TugMatchTutorial.h"
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierInitCommand.h"
#include "game/features/levelend/levelrewards/LevelRewardsInitCommand.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupInitCommand.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/analytics/MahjongGameInterruptionAnalyticsInitCommand.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/MahjongGameInterruptionPopupTutorialInitCommand.h"
#include "game/features/levelend/mahjonggamerestartpopup/MahjongGameRestartPopupInitCommand.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupInitCommand.h"
#include "game/features/levelend/winstreak/WinStreakInitCommand.h"
#include "game/features/player/adjustgameevents/AdjustGameEvents.h"
#include "game/features/player/linkdialog/LinkDialogInitCommand.h"
#include "game/features/player/namegenerator/NameGeneratorInitCommand.h"
#include "game/features/player/notificationsrequest/NotificationsRequest.h"
#include "game/features/player/profile/ProfileAnalytics.h"
#include "game/features/player/profile/ProfileInitCommand.h"
#include "game/features/player/profile/ProfileTutorial.h"
#include "game/features/player/rateus/RateUsPopupSystem.h"
#include "game/features/player/reinitialization/ReinitializationSceneInitCommand.h"
#include "game/features/player/sharelink/ShareLink.h"
#include "game/features/player/socialfeatures/SocialFeaturesInitCommand.h"
#include "game/features/progress/gameconditions/GameConditionsInitializationCommand.h"
#include "game/features/progress/howtoplay/HowToPlayInitCommand.h"
#include "game/features/progress/levels/LevelsInitCommand.h"
#include "game/features/progress/lives/LivesInitCommand.h"
#include "game/features/progress/userprogress/UserProgressCommands.h"
#include "game/features/shell/backbutton/BackButtonInitCommand.h"
#include "game/features/shell/lobby/LobbyInitCommand.h"
#include "game/startup/Pipelines.h"

namespace Game::Initialization {

// Its address is stored as the Pipeline pointer of NestedPipelineCommand, so it has to stay a
// plain function that takes the executor and returns nothing. It cannot await or carry state; work
// that has to wait belongs inside a command. It is called when the features step executes, not
// when the main pipeline is put together.
void AddFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // The game's features; the tools of development builds come last, but their sign-in is always bound.
    executor.Add<Features::FirebaseAuthorization::FirebaseAuthorizationInitCommand>();
    executor.Add<Features::RewardAnimations::RewardAnimationInitCommand>();
    // Services that several features may share are added at the top, so that the commands below
    // can count on them.
    executor.Add<Features::AudioState::AudioStateInitCommand>();
    executor.Add<Features::MahjongGameVibration::MahjongGameVibrationInitCommand>();
    executor.Add<Features::GameVisualRoutines::GameVisualRoutinesServiceInitCommand>();
    executor.Add<Features::NameGenerator::NameGeneratorInitCommand>();
    // The lobby goes in before progress, currency and the board. Its command should therefore not
    // expect anything those steps bind while it is itself executing; such services have to be
    // looked up later.
    executor.Add<Features::Lobby::LobbyInitCommand>();
    // The first of two steps from the UserProgress namespace. The other updates the displayed
    // level and waits until the rest of the release features have been added.
    executor.Add<Features::UserProgress::UserProgressInitCommand>();
    // The report's shortening removes the text "InitCommand" only. This type's name has
    // "InitializationCommand" instead, so a report that carries the type's name keeps it whole.
    executor.Add<Features::GameConditions::GameConditionsInitializationCommand>();
    // The currency container precedes the coins, and both precede the board, the rewards and the
    // offers. Moving either one down would leave the steps in between to start without it.
    executor.Add<Features::DefaultCurrencyContainer::DefaultCurrencyContainerInitCommand>();
    executor.Add<Features::ShopPopup::ShopPopupInitCommand>();
    executor.Add<Features::CurrencyCoins::CurrencyCoinsInitCommand>();
    // The core of the board starts here: the game, the map generator, the view, the level loader
    // and the levels, in that order. The special tiles and the boosters are all added after these
    // five, and a new one should keep to that.
    executor.Add<Features::MahjongGame::MahjongGameInitCommand>();
    executor.Add<Features::MahjongMapGenerator::MahjongMapGeneratorInitCommand>();
    executor.Add<Features::MahjongGameView::MahjongGameViewInitCommand>();
    executor.Add<Features::MahjongGameLevelLoader::MahjongGameLevelLoaderInitCommand>();
    executor.Add<Features::Levels::LevelsInitCommand>();
    // The unlock icons are added before the icon overrides on the next line. Swapped, the
    // overrides would be set up while the unlock icons are still absent.
    executor.Add<Features::MahjongGameGraphicsFactoryUnlockIcons::MahjongGameGraphicsFactoryUnlockIconsInitCommand>();
    // Still a single Add, only wrapped because of the long type name. If the command's name is the
    // type's name, the report shows it as MahjongGameGraphicsFactoryIconsOverrides, without the
    // ending.
    executor
        .Add<Features::MahjongGameGraphicsFactoryIconsOverrides::MahjongGameGraphicsFactoryIconsOverridesInitCommand>();
    executor.Add<Features::TextWithIcons::TextWithIconsSystemInitCommand>();
    executor.Add<Features::MahjongGameBackgrounds::MahjongGameBackgroundsInitCommand>();
    // Same rule as for the icons: the overrides follow the backgrounds they apply to.
    executor.Add<Features::MahjongGameBackgroundsOverrides::MahjongGameBackgroundsOverridesInitCommand>();
    // The includes have no InitCommand header for this one; look in the header named after its
    // folder, NotificationsRequest.h. ShareLink, RateUs, AdjustGameEvents, CommandsEnvironment and
    // the two offer features are found the same way.
    executor.Add<Features::NotificationsRequest::NotificationsRequestInitCommand>();
    // The special tiles do not form one block. Box, bomb, secret and swap tiles are mixed with the
    // boosters, so check the whole stretch down to the swap tiles before adding or moving one.
    executor.Add<Features::MahjongGameBoxTile::BoxTileInitCommand>();
    executor.Add<Features::GoldDominoesChest::GoldDominoesChestInitCommand>();
    // Three booster steps are easy to confuse. This one is added above the boosters themselves,
    // while BoostersByAdvertising and BoosterGift come after all four of them, so this command
    // cannot count on a booster being set up when it executes.
    executor.Add<Features::BoosterAds::BoosterAdsInitCommand>();
    executor.Add<Features::AdsDailyProgress::AdsDailyProgressInitCommand>();
    // Adds the booster alone. Its tutorial is a separate command much further down, below
    // GameTutorial; shuffle, undo and eight cell are split in the same way.
    executor.Add<Features::BoosterMagnet::BoosterMagnetInitCommand>();
    executor.Add<Features::BoosterShuffle::BoosterShuffleInitCommand>();
    // Its counterpart, BombTilesTrackersInitCommand, is in a nested Analytics namespace and is
    // added with the other analytics steps.
    executor.Add<Features::MahjongGameBombTile::BombTileInitCommand>();
    executor.Add<Features::BoosterUndo::BoosterUndoInitCommand>();
    executor.Add<Features::MahjongGameSecretTile::SecretTilesInitCommand>();
    executor.Add<Features::MahjongGameTileCounting::MahjongGameTileCountingInitCommand>();
    executor.Add<Features::BoosterEightCell::BoosterEightCellInitCommand>();
    executor.Add<Features::MahjongGameSwapTile::SwapTilesInitCommand>();
    executor.Add<Features::Lives::LivesInitCommand>();
    executor.Add<Features::WinStreak::WinStreakInitCommand>();
    // The coins multiplier and the win popup are both added further down, so the level rewards are
    // already in place for them.
    executor.Add<Features::LevelRewards::LevelRewardsInitCommand>();
    executor.Add<Features::CommandsEnvironment::CommandsEnvironmentInitCommand>();
    // Despite the shared name, this popup is added before PaperCutApplicationCollection. Its
    // command should not resolve the collection's services while executing, unless the two lines
    // change places.
    executor.Add<Features::PaperCutApplicationCollectionStarAdsPopup::PaperCutApplicationStarAdsPopupInitCommand>();
    executor.Add<Features::DailyTasks::DailyTasksInitCommand>();
    // The events manager stands above CoinsRush, TugMatch, TimeTask, the daily and weekly
    // challenge and the leagues. AdsDailyProgress and DailyTasks are added before it, so their
    // commands cannot rely on it while they execute.
    executor.Add<Features::GameEventsManager::GameEventsManagerInitCommand>();
    executor.Add<Features::CoinsRush::CoinsRushInitCommand>();
    // The profile takes part three times: here, among the tutorials and among the analytics.
    // Removing the feature means removing all three lines.
    executor.Add<Features::Profile::ProfileInitCommand>();
    executor.Add<Features::ShareLink::ShareLinkInitCommand>();
    executor.Add<Features::TugMatch::TugMatchInitCommand>();
    executor.Add<Features::TimeTask::TimeTaskInitCommand>();
    // Follows the shop popup and the coins, which were added near the top.
    executor.Add<Features::ShopPurchasePopup::ShopPurchasePopupInitCommand>();
    executor.Add<Features::MahjongGameRestartPopup::MahjongGameRestartPopupInitCommand>();
    // Added after the shop popup but before AdvertisingInitCommand, so whatever that command binds
    // is not yet there when this one executes.
    executor.Add<Features::ShopPopupRelatedAdvertising::ShopPopupRelatedAdvertisingInitCommand>();
    executor.Add<Features::PaperCutApplicationCollection::PaperCutApplicationCollectionInitCommand>();
    executor.Add<Features::RateUs::RateUsPopupInitCommand>();
    executor.Add<Features::ParallaxEffect::ParallaxEffectInitCommand>();
    // BoosterAds, AdsDailyProgress, the star ads popup and the shop's advertising step all come
    // earlier than this. BoostersByAdvertising and the coins multiplier come later. A feature that
    // needs advertising during its own command belongs in the second group.
    executor.Add<Features::Advertising::AdvertisingInitCommand>();
    // The Adjust SDK itself is not started here. The main pipeline adds its steps, consent first,
    // before the features step.
    executor.Add<Features::AdjustGameEvents::AdjustGameEventsInitCommand>();
    executor.Add<Features::LevelRewardCoinsMultiplier::LevelRewardCoinsMultiplierInitCommand>();
    executor.Add<Features::MahjongGameCollectTopLayer::MahjongGameCollectTopLayerInitCommand>();
    executor.Add<Features::EmergencyRewards::EmergencyRewardsInitCommand>();
    executor.Add<Features::GameConfigUpdater::GameConfigUpdaterInitCommand>();
    // Stands below the currency and the purchase popup, so both are set up before this step.
    executor.Add<Features::GamePaymentRewardsRestoration::GamePaymentRewardsRestorationInitCommand>();
    executor.Add<Features::DailyWeeklyChallenge::DailyWeeklyChallengeInitCommand>();
    executor.Add<Features::BoostersByAdvertising::BoostersByAdvertisingInitCommand>();
    // The matching tutorial command comes from the same namespace and is added after GameTutorial.
    executor.Add<Features::Leagues::LeaguesInitCommand>();
    executor.Add<Features::GameOffers::GameOffersInitCommand>();
    // Follows the events and GameOffers, but precedes EndlessOffer, which is added a few lines
    // below.
    executor.Add<Features::GameLiveOps::GameLiveOpsInitCommand>();
    executor.Add<Features::BoosterGift::BoosterGiftInitCommand>();
    // The popups at the end of a level are added one by one: restart was added earlier,
    // interruption is here and win comes next. The tutorial and the analytics of the interruption
    // popup follow in their own blocks.
    executor.Add<Features::MahjongGameInterruptionPopup::MahjongGameInterruptionPopupInitCommand>();
    executor.Add<Features::MahjongGameWinPopup::MahjongGameWinPopupInitCommand>();
    executor.Add<Features::EndlessOffer::EndlessOfferInitCommand>();
    executor.Add<Features::HowToPlay::HowToPlayInitCommand>();
    executor.Add<Features::CoinsCounterVisual::CoinsCounterVisualInitCommand>();
    // Heads the tutorials. A new tutorial should go below this line and also below the command of
    // the feature it explains.
    executor.Add<Features::GameTutorial::GameTutorialInitCommand>();
    executor.Add<Features::BoosterMagnet::BoosterMagnetTutorialInitCommand>();
    // The boosters were added as magnet, shuffle, undo, eight cell, while their tutorials go
    // magnet, undo, shuffle, eight cell. What both lists keep is that a booster comes before its
    // own tutorial.
    executor.Add<Features::BoosterUndo::BoosterUndoTutorialInitCommand>();
    executor.Add<Features::BoosterShuffle::BoosterShuffleTutorialInitCommand>();
    executor.Add<Features::BoosterEightCell::BoosterEightCellTutorialInitCommand>();
    executor.Add<Features::Leagues::LeaguesTutorialInitCommand>();
    executor.Add<Features::PaperCutApplicationCollection::PaperCutApplicationCollectionTutorialInitCommand>();
    executor.Add<Features::Profile::ProfileTutorialInitCommand>();
    executor.Add<Features::MahjongGameInterruptionPopup::MahjongGameInterruptionPopupTutorialInitCommand>();
    // The swap tiles themselves were added with the board's special tiles, well above the general
    // tutorial step.
    executor.Add<Features::MahjongGameSwapTile::SwapTilesTutorialInitCommand>();
    executor.Add<Features::BackButton::BackButtonInitCommand>();
    executor.Add<Features::LinkDialog::LinkDialogInitCommand>();
    // This tutorial stands apart from the others, below the back button and the link dialog. Look
    // here too when changing something for all tutorials.
    executor.Add<Features::TugMatch::TugMatchTutorialInitCommand>();
    // From here to TimeTask the steps are analytics and trackers. They come after the features
    // they observe, and the main pipeline has added its own analytics step before this pipeline
    // starts.
    executor.Add<Features::StartBalanceAnalytics::StartBalanceAnalyticsInitCommand>();
    executor.Add<Features::MahjongGameTrackers::MahjongGameTrackersInitCommand>();
    // No command in this list sets up localization. The main pipeline does that with its
    // LocalizationInitCommand, ahead of the features step.
    executor.Add<Features::Localization::Analytics::LocalizationAnalyticsInitCommand>();
    executor.Add<Features::DailyWeeklyChallenge::DailyWeeklyChallengeAnalyticsInitCommand>();
    // In the report the tile and its trackers remain two entries, since dropping the ending leaves
    // BombTile and BombTilesTrackers.
    executor.Add<Features::MahjongGameBombTile::Analytics::BombTilesTrackersInitCommand>();
    executor.Add<Features::CoinsRush::CoinsRushAnalyticsInitCommand>();
    executor.Add<Features::Profile::ProfileAnalyticsInitCommand>();
    executor.Add<Features::DailyTasks::DailyTasksAnalyticsInitCommand>();
    // The type's name leaves out "Popup", unlike its namespace and the two other commands of this
    // feature, so a search for the full feature name in type names misses it.
    executor.Add<Features::MahjongGameInterruptionPopup::MahjongGameInterruptionAnalyticsInitCommand>();
    executor.Add<Features::TugMatch::TugMatchAnalyticsInitCommand>();
    executor.Add<Features::TimeTask::TimeTaskAnalyticsInitCommand>();
    executor.Add<Features::SocialFeatures::SocialFeaturesInitCommand>();
    // Not the same as ReinitializationInitCommand of the platform namespace, which the main
    // pipeline adds near its beginning. This one is the game's own scene step.
    executor.Add<Features::Reinitialization::ReinitializationSceneInitCommand>();
    // One command, despite the plural name, and the last one added for all builds. It comes after
    // the levels and the progress it works with, and its name has no "InitCommand" to drop.
    executor.Add<Features::UserProgress::UserProgressDisplayedLevelUpdateCommands>();
    // The choice by build is made inside the executor's method, not by the preprocessor. The types
    // are named and their headers included in every build, so the editor code has to compile for
    // release builds as well.
    executor.AddDebugBuildCommandToExecutor<Features::FreelanceAuthorization::FreelanceAuthorizationInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::MapLobby::MapLobbyInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::MapGenerator::MapGeneratorViewInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::MapEditor::MapEditorInitCommand>();
    // Follows FreelanceAuthorization, so the sign-in step precedes the sync.
    executor.AddDebugBuildCommandToExecutor<Features::FreelanceSync::FreelanceSyncInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::MapSettings::MapSettingsInitCommand>();
    // Comes after the general map settings; the attempts and bot settings follow further down.
    executor.AddDebugBuildCommandToExecutor<Features::MapDifficultySettings::MapDifficultySettingsInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::BotResultsSync::BotResultsSyncInitCommand>();
    // The bot is added after the sync of its results and before its settings. Its command should
    // therefore not look for the settings while it executes.
    executor.AddDebugBuildCommandToExecutor<Features::MapBot::MapBotInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::LevelRunner::LevelRunnerInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::MapAttemptsSettings::MapAttemptsSettingsInitCommand>();
    executor.AddDebugBuildCommandToExecutor<Features::MapBotSettings::MapBotSettingsInitCommand>();
    // Ends the list. PostFeaturesInitCommand is the next step of the main pipeline, so a command
    // that must follow every feature here belongs in that pipeline.
    executor.AddDebugBuildCommandToExecutor<Features::MapExporter::MapExporterInitCommand>();
}

} // namespace Game::Initialization
