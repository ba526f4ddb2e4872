/*
 * Drives the running game through its tutorials and compares what the player sees with the stages
 * that reach the analytics. Most tests start at a level, wait for a named stage, tap or play on,
 * and then read the reported stages back as strings. Where a test needs a tutorial of its own,
 * Play loads it from JSON in place of the game's list and requests a start. The keyword test goes
 * another way: it builds its own provider over one stub object and compares the key strings that
 * come back.
 */
#include "engine/core/Resources.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggamebombtile/BombTileFeatureExtension.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/common/gametutorial/GameTutorialActiveTutorialProvider.h"
#include "game/features/common/gametutorial/TutorialLevelsConfigAsset.h"
#include "game/features/events/coinsrush/ICoinsRushSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeTutorialSystem.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "kestrel/platform/localization/views/Texts.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "kestrel/template/userstate/IUserStateSystem.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TutorialPlay.h"

namespace Testing {
namespace {

using namespace Features::GameTutorial;
using namespace Kestrel::Template::Features::Tutorial;
using Kestrel::Platform::Navigator::INavigator;
using testing::ElementsAre;

class TutorialJourney : public Journey {
protected:
    // Set in the constructor, so that the flag is on before a test body first starts the game.
    TutorialJourney() { ShowsTutorials = true; }

    // Taps the hand's own position and not a tile that the test looks up, so a hand that points at
    // the wrong place makes the caller fail. The wait comes first because the hand may still stand
    // where the stage before had it.
    void TapWhereTheHandPoints(std::string_view stage)
    {
        UntilTutorialStage(*this, "FirstBoard", stage);
        TapAt(Find("tutorialHand").WorldPosition());
    }

    // Joins each event's tutorial, stage number and stage name with spaces, as in "FirstBoard 1
    // SecondTile", so that a test can compare the order as well as the content.
    std::vector<std::string> Reported(std::string_view event)
    {
        std::vector<std::string> stages;
        for (const AnalyticsParams& params : Analytics(event))
            stages.push_back(
                Format("{0} {1} {2}", params.at("tutorial_name"), params.at("stage_num"), params.at("stage_name")));
        return stages;
    }

    /// Puts these tutorials in place of the game's, and asks for one.
    void Play(std::initializer_list<const char*> tutorials)
    {
        TutorialLevels levels;
        for (const char* json : tutorials)
            levels.push_back(Deserialize<TutorialLevelAsset>(json).GetLevelConfig());
        // The list is loaded before the start is requested, so that the request meets these
        // tutorials and not the game's.
        Resolve<ITutorialService>().LoadData(levels);
        Resolve<ITutorialSystem>().StartTutorial();
    }

    bool HasTutorial() { return Resolve<ITutorialSystem>().HasTutorial(); }

    // Leaves out bombs on tiles that are still locked, and is empty when none is left, so callers
    // must check before they take the front. The shared pointers let a test read the same bomb's
    // clock again later.
    std::vector<std::shared_ptr<Features::MahjongGameBombTile::BombTileFeatureExtension>> BombsOnTheBoard()
    {
        std::vector<std::shared_ptr<Features::MahjongGameBombTile::BombTileFeatureExtension>> bombs;
        for (const auto& tile : BoardTiles(*this)) {
            auto bomb = tile->TryGetExtension<Features::MahjongGameBombTile::BombTileFeatureExtension>();
            if (bomb && tile->Unlocked)
                bombs.push_back(std::move(bomb));
        }
        return bombs;
    }
};

TEST_F(TutorialJourney, ANewPlayerIsLedThroughTheFirstMatchOnce)
{
    Start();
    UntilTutorialStage(*this, "FirstBoard", "FirstTile");
    EXPECT_TRUE(Sees("Tap a tile to put it on your tray."));
    // Counted before the first pick, as the base for the check that exactly three tiles have left
    // the board.
    const auto tiles = BoardTiles(*this).size();
    TapAt(BoardView()->FindButton(TileAt(*this, 7, 6))->Object().WorldPosition());
    EXPECT_TRUE(HandTiles(*this).empty()) << "Only the tile that is pointed at can be picked";

    for (const char* stage : {"FirstTile", "SecondTile", "ThirdTile"})
        TapWhereTheHandPoints(stage);
    UntilTutorialStage(*this, "FirstBoard", "Tray");
    // The three picked tiles match and leave the tray, so the hand is empty although the board is
    // three tiles short.
    EXPECT_TRUE(HandTiles(*this).empty());
    EXPECT_EQ(BoardTiles(*this).size(), tiles - 3);
    TapAt({540, 900});
    UntilGone("tutorialDim");

    // Match is expected as stage 3 although the test neither waits for it nor taps for it: it
    // opens and completes between the third tap and the Tray stage.
    const auto stages = ElementsAre("FirstBoard 0 FirstTile", "FirstBoard 1 SecondTile", "FirstBoard 2 ThirdTile",
        "FirstBoard 3 Match", "FirstBoard 4 Tray");
    EXPECT_THAT(Reported("tutor_opened"), stages);
    EXPECT_THAT(Reported("tutor_completed"), stages);
    // With the tutorial over, a tile that no hand points at can be picked again.
    TapTile(*this, FreeTiles(*this).front());
    EXPECT_EQ(HandTiles(*this).size(), 1);

    // The next start finds no tutorial, so the finish must already be stored when the game is
    // killed.
    Kill();
    Start();
    UntilBoardReady(*this);
    EXPECT_FALSE(HasTutorial());
}

TEST_F(TutorialJourney, LeftInTheMiddleItStartsAgain)
{
    Start();
    TapWhereTheHandPoints("FirstTile");
    Kill();

    // Each attempt must deal the tiles that the tutorial points at.
    Start();
    TapWhereTheHandPoints("FirstTile");
    UntilTutorialStage(*this, "FirstBoard", "SecondTile");
    // Enters the board's view again from within the tutorial, which must go back to FirstTile and
    // not resume at SecondTile.
    Resolve<INavigator>().Navigate(Features::MahjongGameView::MahjongGameViewConstants::NavigationName);
    TapWhereTheHandPoints("FirstTile");

    UntilTutorialStage(*this, "FirstBoard", "SecondTile");
    // Asks for a new view of the board without navigating; this too must lead back to the first
    // stage.
    Resolve<Features::MahjongGame::IMahjongGameSystem>().NewGameViewCreationRequested.SafeInvoke();
    UntilTutorialStage(*this, "FirstBoard", "FirstTile");

    // Requests the reinitialization scene in the middle of a stage. Two frames later the dim must
    // be gone, and the scene must show as many tiles as the board holds, with none left over or
    // lost.
    Resolve<Kestrel::Template::UserState::IUserStateSystem>().NavigateToReinitializationScene.SafeInvoke();
    Frames(2);
    EXPECT_FALSE(Sees("tutorialDim"));
    EXPECT_EQ(FindAll("board > tile").size(), BoardTiles(*this).size());

    // Starts the tutorial by hand after that request and follows it to its end; the level must
    // still be winnable afterwards.
    Resolve<ITutorialSystem>().StartTutorial();
    FollowTutorial(*this);
    EXPECT_TRUE(HandTiles(*this).empty());
    WinLevel(*this);
}

TEST_F(TutorialJourney, TheWinStreakIsExplainedOnTheLevelThatStartsIt)
{
    StartAtLevel(*this, 6);
    UntilTutorialStage(*this, "WinStreak", "Multipliers");
    EXPECT_THAT(TextOf("winStreakTutorial"), testing::HasSubstr("x1 x1.5 x2 x2.5 x3"));
    // No tap closes this tutorial: the board is won with the stage still open, and the stage is
    // reported as completed by then.
    WinBoard(*this);
    EXPECT_THAT(Reported("tutor_completed"), ElementsAre("WinStreak 0 Multipliers"));
}

TEST_F(TutorialJourney, TheFirstGoldTilesAreExplainedAtTheirBar)
{
    StartAtLevel(*this, 8);
    UntilTutorialStage(*this, "GoldTiles", "FillTheBag");
    EXPECT_GT(Resolve<Features::GoldDominoesChest::IGoldDominoesChestService>().CurrentLevelGoldPlatesCount(), 0)
        << "The level that explains gold tiles must have some";
    // The y coordinate grows downwards, so the greater value means that the hint stands below the
    // bar.
    EXPECT_GT(Find("tutorialHint").WorldPosition().y(), Find("goldBar").WorldPosition().y());
    TapAt({540, 1500});
    UntilGone("tutorialDim");
    EXPECT_THAT(Reported("tutor_completed"), ElementsAre("GoldTiles 0 FillTheBag"));
}

TEST_F(TutorialJourney, BoxesSecretTilesAndBombsAreExplainedOnTheirFirstLevels)
{
    // Each row gives a level, the tutorial and stage expected there, and the key of the hint's
    // text. The second row, for example, must report "SecretTiles 0 FaceHidden" at level 16.
    const struct {
        int Level;
        const char* Tutorial;
        const char* Stage;
        const char* Text;
    } firsts[] = {
        {13, "BoxTiles", "BoxHoldsTiles", "boxTilesTutorial"},
        {16, "SecretTiles", "FaceHidden", "secretTilesTutorial"},
        {25, "BombTiles", "PickBeforeBoom", "bombTilesTutorial"},
    };
    for (const auto& first : firsts) {
        SCOPED_TRACE(first.Tutorial);
        // Nothing runs yet in the first round; in later ones the game must be quit before it can
        // start at another level.
        if (IsRunning())
            Quit();
        StartAtLevel(*this, first.Level);
        UntilTutorialStage(*this, first.Tutorial, first.Stage);
        EXPECT_THAT(TextOf("tutorialHint"), testing::StartsWith(Kestrel::Texts::Get(first.Text)));
        TapAt({540, 1500});
        UntilGone("tutorialDim");
        // Contains lets other completed stages stand beside this one, so the check doesn't depend
        // on what the rounds before reported.
        EXPECT_THAT(Reported("tutor_completed"), testing::Contains(Format("{0} 0 {1}", first.Tutorial, first.Stage)));
    }
}

TEST_F(TutorialJourney, TheBoxItExplainsGlowsAndABombWaitsWhileItIsRead)
{
    StartAtLevel(*this, 13);
    UntilTutorialStage(*this, "BoxTiles", "BoxHoldsTiles");
    EXPECT_EQ(TileAt(*this, 9, 15)->Type, "BoxTile") << "The tutorial's glow stands where level 13 has its box";

    Quit();
    StartAtLevel(*this, 25);
    UntilTutorialStage(*this, "BombTiles", "PickBeforeBoom");
    const auto bombs = BombsOnTheBoard();
    ASSERT_FALSE(bombs.empty());
    // The reading is the base for both later checks. It may be at most half a second below the
    // full duration: a bomb of 30 seconds would have to show 29.5 or more.
    const float before = bombs.front()->TimeLeft;
    // A bomb's clock starts half a second after its tile has fallen in, by when the board's entrance is nearly over.
    EXPECT_GE(before, static_cast<float>(bombs.front()->Duration) - 0.5f);
    Wait(20);
    // Exact equality of floats is right here, because a clock that stands still isn't written to
    // with a new value.
    EXPECT_EQ(bombs.front()->TimeLeft, before);
    TapAt({540, 1500});
    UntilGone("tutorialDim");
    Wait(2);
    // Two seconds of play must take more than one off the clock, which leaves some slack for the
    // moment at which it goes on.
    EXPECT_LT(bombs.front()->TimeLeft, before - 1);
}

TEST_F(TutorialJourney, SwapTilesAreExplainedOnTheLaterBoardThatBringsThem)
{
    StartAtLevel(*this, 20);
    UntilBoardReady(*this);
    // A missing tutorial can only be told from a late one after some time, hence the wait before
    // the check.
    Wait(2);
    EXPECT_FALSE(HasTutorial()) << "The first board of level 20 has no swap tiles";
    // Clears only the first board of the level, after which the next one comes with its swap
    // tiles.
    WinBoard(*this);
    UntilTutorialStage(*this, "SwapTiles", "TradePlaces");
    EXPECT_TRUE(std::ranges::any_of(BoardTiles(*this), [](const auto& tile) { return tile->Type == "SwapTile"; }));
    TapAt({540, 1500});
    UntilGone("tutorialDim");
    EXPECT_THAT(Reported("tutor_completed"), ElementsAre("SwapTiles 0 TradePlaces"));
}

TEST_F(TutorialJourney, RemoteSettingsMoveTutorialsAndDamagedOnesAreIgnored)
{
    Config("GameTutorial", R"({"Data": null})");
    // Announced before the start, since the error is logged while the game starts. The null list
    // must leave the game's own tutorials in force, so FirstBoard still comes.
    m_Log.ExpectError("The TutorialOverrides list of \"GameTutorial\" is null");
    Start();
    UntilTutorialStage(*this, "FirstBoard", "FirstTile");

    // One entry has no level, and two name the same tutorial. The player is on level 1 and
    // WinStreak must start there, so the later entry for level 2 must not displace the one for
    // level 1.
    Config(
        "GameTutorial", R"({"Data": [{"TutorialId": "FirstBoard"}, {"TutorialId": "WinStreak", "LevelId": "1|[field]"},
        {"TutorialId": "WinStreak", "LevelId": "2|[field]"}]})");
    // The change is announced first, so that the new start goes by the new settings. FirstBoard is
    // still running and has to be terminated before another tutorial can take its place.
    Resolve<Features::Levels::ILevelConfigUpdateService>().OnCurveChanged.SafeInvoke();
    Resolve<ITutorialSystem>().TerminateTutorial();
    Resolve<ITutorialSystem>().StartTutorial();
    UntilTutorialStage(*this, "WinStreak", "Multipliers");
}

TEST_F(TutorialJourney, TheBoardReportsItsMovesAndLooksForTheNextTutorial)
{
    StartAtLevel(*this, 2);
    PlayMaps(*this, {FlatMap("AAABBB"), FlatMap("AAA")});
    // One tap finishes two stages.
    const DominoPtr first = BoardTiles(*this).front();
    // The first stage ends with a click on exactly this tile, the second with one tile in the
    // hand, the third with three. The position is serialized from the live tile, so the tutorial
    // fits whatever the board dealt.
    const std::string counting =
        R"({"m_Id": "Counting", "m_AssignedLevelId": "*", "m_CheckNextTutorialOnFinish": true, "m_Stages": [
        {"m_Participants": [{"m_Id": "GameZone"}], "m_Decorations": [{"m_Decoration": "GameTutorial/Hand"}],
         "m_FinishCondition": {"m_FinishOnElementClick": true, "m_ElementToBeClicked": )"
        + Serialize(GameTutorialDominoPosition{first->LayerId, first->Position}) + R"(}},
        {"m_FinishCondition": {"m_DominoesInHandToPass": 1}},
        {"m_Description": "Three", "m_Participants": [{"m_Id": "GameZone"}], "m_FinishCondition": {"m_DominoesInHandToPass": 3}}]})";
    // Counting checks for a next tutorial when it finishes, which is how Clearing gets its turn
    // without another request. Clearing lets clicks through and ends on the event of a completed
    // map.
    Play({counting.c_str(), R"({"m_Id": "Clearing", "m_AssignedLevelId": "*", "m_Stages": [
        {"m_Description": "Clear", "m_AllowClicksThrough": true, "m_FinishCondition": {"m_FinishEvents": ["MapCompleted"]}}]})"});

    TapTile(*this, first);
    UntilTutorialStage(*this, "Counting", "Three");
    // The hand decorates only the first stage, so it must be gone by the third.
    EXPECT_FALSE(Sees("tutorialHand"));
    FollowTutorial(*this);
    UntilTutorialStage(*this, "Clearing", "Clear");
    // The first map has six tiles and Counting takes three of them, which leaves three for
    // Clearing.
    EXPECT_EQ(BoardTiles(*this).size(), 3);
    WinBoard(*this);
    EXPECT_TRUE(Resolve<ITutorialService>().IsTutorialPassed("Clearing"));
}

TEST_F(TutorialJourney, ElementsFindHandSlotsAndWatchTheGame)
{
    StartAtLevel(*this, 2);
    PlayMaps(*this, {FlatMap("ABCABCABC")});
    // Two picks fill the hand's positions 0 and 1, so position 2, which the decoration marks, is
    // where the next tile will land.
    for (int picks = 0; picks < 2; ++picks)
        TapTile(*this, BoardTiles(*this).front());
    Wait(1);
    const DominoPtr watched = BoardTiles(*this).front();
    // The decoration marks a slot in the hand, checks that the game isn't lost and watches one
    // tile on the board. The override must be in place before the tutorial that names it is
    // played.
    Resources::Override("Test/Slot.qml",
        R"(import QtQuick; import Wayfarer; Item {
        objectName: "slot"
        GameTutorialCenterTransformOnHand { positionInHand: 2 }
        GameTutorialNotLostTriggerChecker {}
        GameTutorialDominoPresenceChecker { positionToCheck: ()"
            + Serialize(GameTutorialDominoPosition{watched->LayerId, watched->Position}) + ") } }");

    // The settings are opened before the tutorial starts and hold it at the NotLost stage; closing
    // them lets it go on to Free.
    Tap("settings");
    Until("close");
    Play(
        {R"({"m_Id": "Watch", "m_AssignedLevelId": "*", "m_GeneralDecorations": [{"m_Decoration": "Test/Slot"}], "m_Stages": [
        {"m_Description": "NotLost", "m_FinishCondition": {"m_GameNotLost": true}},
        {"m_Description": "Free", "m_AllowClicksThrough": true}]})"});
    Wait(1);
    UntilTutorialStage(*this, "Watch", "NotLost");
    Tap("close");
    UntilTutorialStage(*this, "Watch", "Free");

    // Read before the tap, because the tap ends the tutorial and its decorations don't outlast it.
    const QPointF slot = Find("slot").WorldPosition();
    TapTile(*this, watched);
    Wait(1);
    EXPECT_LT((HandView()->DominoesInHand().at(2)->Object().WorldPosition() - slot).manhattanLength(), 1);
    EXPECT_FALSE(HasTutorial());
    // Free has no finish condition: the tutorial ends because the watched tile has left the board,
    // and an end of that kind doesn't count as passed.
    EXPECT_FALSE(Resolve<ITutorialService>().IsTutorialPassed("Watch"));
}

TEST_F(TutorialJourney, ABrokenTutorialDoesNotKeepComingBack)
{
    StartAtLevel(*this, 2);
    UntilBoardReady(*this);
    m_Log.ExpectError("Tutorial Broken failed");
    Play({R"({"m_Id": "Broken", "m_AssignedLevelId": "*", "m_CheckNextTutorialOnFinish": true,
        "m_Stages": [{"m_Decorations": [{"m_Decoration": "Missing"}]}]})"});
    Wait(1);
    // The tutorial asks for a next one when it finishes and is itself the only candidate, so it
    // could reopen without end. After the wait the count must have stopped at 2.
    EXPECT_EQ(Reported("tutor_opened").size(), 2);
    // The board must still take a tap after the failure.
    TapTile(*this, FreeTiles(*this).front());
}

TEST_F(TutorialJourney, TheLobbyStartsItsTutorialAndEndsItWhenItGoes)
{
    StartInLobby(*this, 2);
    Play({R"({"m_Id": "Play", "m_AssignedLevelId": "[lobby]",
        "m_GeneralDecorations": [{"m_Location": "GeneralFullscreen", "m_Decoration": "GameTutorial/Dim"}],
        "m_Stages": [{"m_Description": "Press", "m_Participants": [{"m_Id": "LobbyNextLevelButton"}],
            "m_Decorations": [{"m_Location": "LobbyNextLevelButton", "m_Decoration": "GameTutorial/Hand"}],
            "m_FinishCondition": {"m_FinishEvents": ["LobbyNextLevelClicked"]}}]})"});
    UntilTutorialStage(*this, "Play", "Press");
    // Leaves the lobby without pressing the button. The tutorial must end without being completed,
    // which is why it comes back in the lobby and why just one completion is reported at the end.
    Resolve<INavigator>().Navigate(Features::MahjongGameView::MahjongGameViewConstants::NavigationName);
    UntilBoardReady(*this);
    EXPECT_FALSE(HasTutorial());

    GoToLobby(*this);
    UntilTutorialStage(*this, "Play", "Press");
    FollowTutorial(*this);
    UntilBoardReady(*this);
    EXPECT_THAT(Reported("tutor_completed"), ElementsAre("Play 0 Press"));
}

using namespace Features::DailyWeeklyChallenge;

// One object stands in for four features and a provider of extra keywords, so a test changes what
// they all answer by setting a field. IsOpen answers two questions at once: whether the challenge
// popup is open and whether a tutorial can be shown.
struct OtherFeatures : EmptyDailyWeeklyChallengeService,
                       EmptyDailyWeeklyChallengeSystem,
                       EmptyDailyWeeklyChallengeTutorialSystem,
                       Features::CoinsRush::EmptyCoinsRushSystem,
                       IGameTutorialActiveTutorialKeysProvider {
    bool Enabled() const override { return true; }
    int MinLevel() const override { return FromLevel; }
    DailyWeeklyChallengeTutorialAccessType TutorialAccessType() const override { return Access; }
    bool IsFirstTutorialEntry() const override { return HasEntered; }
    void SetIsFirstTutorialEntry(bool value) override { HasEntered = value; }
    bool IsResourcesDownloaded() const override { return true; }
    bool IsChallengePopupOpened() const override { return IsOpen; }
    bool IsCanShowTutorial() const override { return IsOpen; }
    // Appends to the keywords already gathered and leaves them as they are; level 1 adds "[own1]".
    void AddKeys(int level, std::vector<std::string>& keywords) override
    {
        keywords.push_back(Format("[own{0}]", level));
    }

    int FromLevel = 1;
    DailyWeeklyChallengeTutorialAccessType Access = DailyWeeklyChallengeTutorialAccessType::GameEntry;
    bool HasEntered = false;
    bool IsOpen = false;
};

TEST_F(TutorialJourney, KeywordsTellWhereThePlayerIs)
{
    Start();
    OtherFeatures others;
    auto& popups = Resolve<Kestrel::Platform::PopupManager::IPopupManager>();
    GameTutorialActiveTutorialProvider provider(Resolve<Features::UserProgress::IUserProgressService>(),
        Resolve<INavigator>(), others, others, others, others, popups);
    EXPECT_EQ(provider.GetActiveLevelId(), "1|[field]|[daily-weekly-available]");
    // The same question gets a shorter answer the second time, because [daily-weekly-available]
    // was given out by the first call. The order of these calls therefore matters.
    EXPECT_EQ(provider.GetActiveLevelId(), "1|[field]");

    others.IsOpen = true;
    provider.AddKeysProvider(others);
    // Added twice on purpose of the check below: [own1] must still appear only once.
    provider.AddKeysProvider(others);
    EXPECT_EQ(provider.GetActiveLevelId(), "1|[field]|[daily-weekly]|[daily-weekly-available]|[CoinsRush]|[own1]");
    // The minimum level now lies above the player's level 1, which takes away
    // [daily-weekly-available] and leaves the other keys.
    others.FromLevel = 2;
    EXPECT_EQ(provider.GetActiveLevelId(), "1|[field]|[daily-weekly]|[CoinsRush]|[own1]");

    // The lobby counts only while no popup covers it.
    others.IsOpen = false;
    GoToLobby(*this);
    CloseDuePopups(*this);
    EXPECT_EQ(provider.GetActiveLevelId(), "1|[lobby]|[own1]");
    Tap("settings");
    Until("settingsPopup");
    EXPECT_EQ(provider.GetActiveLevelId(), "1|[own1]");
}

} // namespace
} // namespace Testing
