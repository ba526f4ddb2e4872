/*
 * Plays small made-up boards through taps and service calls and checks what the board, the hand
 * and the effects show. A board is built from a string of letters or from placed tiles, where
 * equal letters are equal tiles and three of them clear in the hand. Tiles fly for a while after a
 * tap, so most checks first let the hand come to rest. Those about a state in mid-flight pause the
 * hand's matching or look after a few frames instead. Several tests count tiles over the whole
 * scene, which also reveals leftovers of a replaced board.
 */
#include "engine/console/IDebugService.h"
#include "engine/core/Resources.h"
#include "engine/device/Vibrator.h"
#include "engine/device/audio/AudioMixer.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "engine/scene/effects/ParticleEffect.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesAnimationData.h"
#include "game/features/board/mahjonggameview/IMahjongGameViewSystem.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/board/mahjonggameview/views/EntranceAnimations.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

#include <QQuickItem>

#include <map>
#include <ranges>
#include <set>

namespace Testing {
namespace {

using namespace Features::MahjongGame;
using namespace Features::MahjongGameView;
using Features::UserProgress::IUserProgressService;

// Keeps the order of the given list, so the same helper can spell out a hand from left to right or
// the order in which an entrance sorts its tiles.
std::string LettersOf(const DominoButtonList& buttons)
{
    DominoList tiles;
    for (const DominoButtonRef& button : buttons)
        tiles.push_back(button->Model());
    return Letters(tiles);
}

class BoardJourney : public Journey {
protected:
    /// Far enough in that no first-level tutorial takes the taps.
    void Play(const std::vector<MahjongDominoMap>& maps)
    {
        // A game that already runs is kept, and with it its level and progress. A test can
        // therefore start at level 9 first, or call this again to replace the board in the middle
        // of play.
        if (!IsRunning())
            StartAtLevel(*this, 2);
        PlayMaps(*this, maps);
    }

    void TapFirst(int count)
    {
        // The board's tiles are read again for each tap, since a taken tile is no longer among
        // them. Three taps on "ABAAC" take A, B and A.
        for (int i = 0; i < count; ++i)
            TapTile(*this, BoardTiles(*this).front());
    }

    /// What the player sees in the hand once it is still, from left to right.
    std::string SettledHand()
    {
        UntilHandSettled(*this);
        Wait(0.6);
        DominoButtonList shown = Find("hand").GetAllInChildren<MahjongGameDominoButton>();
        // The order of the children in the scene need not be the order on screen, so the tiles are
        // sorted by where they are.
        std::ranges::sort(shown, {}, [](const DominoButtonRef& button) { return button->Object()->x(); });
        // Each tile must also rest exactly on its slot, so a call whose result isn't used still
        // checks the places.
        for (const DominoButtonRef& button : shown)
            EXPECT_EQ(button->Object().WorldPosition(), HandView()->GetWorldTargetPositionOfButton(button));
        return LettersOf(shown);
    }

    static DominoButtonRef ButtonOf(const DominoPtr& tile) { return BoardView()->FindButton(tile); }

    /// The tiles that show, each of which must be in its own layer, where each layer draws its lower rows, then its
    /// columns to the right, later: the lip of a tile hangs over the one below it.
    static std::size_t CountShownInLayerOrder()
    {
        // Pairs of row and column for each layer, gathered in drawing order. Pairs compare by
        // their first part and then the second, so (3, 9), (5, 3), (5, 7) counts as sorted and (5,
        // 7), (5, 3) doesn't.
        std::map<int, std::vector<std::pair<int, int>>> shown;
        for (const DominoButtonRef& button : BoardView()->Object().GetAllInChildren<MahjongGameDominoButton>()) {
            const DominoPtr& tile = button->Model();
            // Tiles that are held back are inactive and belong to no count yet.
            if (!button->Object().IsActive())
                continue;
            EXPECT_EQ(button->Object().Parent().Name(), Format("layer {0}", tile->LayerId));
            shown[tile->LayerId].emplace_back(tile->Position.y, tile->Position.x);
        }
        std::size_t count = 0;
        for (const auto& [layer, ranks] : shown) {
            EXPECT_TRUE(std::ranges::is_sorted(ranks)) << "layer " << layer;
            count += ranks.size();
        }
        return count;
    }
    static bool IsDimmed(const DominoPtr& tile) { return ButtonOf(tile)->Icon()->Image()->Color() != Qt::white; }
    IMahjongGameSystem& System() { return Resolve<IMahjongGameSystem>(); }
};

TEST_F(BoardJourney, AFreshInstallOpensLevelOneWhichCanBeWon)
{
    Start();
    UntilBoardReady(*this);
    Snap("board-level1.png");
    EXPECT_EQ(TextOf("levelTitle"), "Level 1");

    WinLevel(*this);
    EXPECT_EQ(Resolve<IUserProgressService>().GetLevel(), 2);
    // The hand must still be in sight 0.8 seconds after the win and only then leave downwards,
    // within one more second.
    Wait(0.8);
    EXPECT_LT(Find("hand").WorldPosition().y(), 1920);
    Until([this] { return Find("hand").WorldPosition().y() > 1920; }, 1);
}

TEST_F(BoardJourney, ACoveredTileDoesNothingUntilItIsFreed)
{
    // A lies at 5, 5 and B one layer higher at 6, 6. With tiles two cells wide, B covers just a
    // corner of A, which is enough to block it, while C lies apart.
    Play({MapOf({Tile(0, 5, 5), Tile(1, 6, 6, 1), Tile(2, 11, 5)})});
    const DominoList tiles = BoardTiles(*this);
    int pulses = 0;
    Vibrator::Current().Pulsed.Subscribe(this, [&] { ++pulses; });
    Wait(0.5);
    EXPECT_TRUE(IsDimmed(tiles[0]));

    TapTile(*this, tiles[0]);
    // Neither number can be negative, so a sum of zero means that no tile was taken and the device
    // didn't vibrate.
    EXPECT_EQ(HandTiles(*this).size() + pulses, 0u);

    TapTile(*this, tiles[1]);
    EXPECT_FALSE(IsDimmed(tiles[0]));
    TapTile(*this, tiles[0]);
    EXPECT_EQ(SettledHand(), "BA");
    // One pulse for each of the two tiles taken; the tap on the covered tile added none.
    EXPECT_EQ(pulses, 2);
}

TEST_F(BoardJourney, APressAnswersAtOnceAndCanBeTakenBack)
{
    Play({FlatMap("ABC")});
    const DominoButtonRef button = ButtonOf(BoardTiles(*this).front());
    const SceneObject face = button->Icon()->Object();

    Press(button->Object().WorldPosition());
    Frames();
    EXPECT_LT(face->scale(), 1);
    // The finger leaves the tile before it lifts, which takes the press back: the hand stays empty
    // and the face returns to its full size.
    MoveTo({5, 5});
    Release({5, 5});
    EXPECT_EQ(SettledHand(), "");
    EXPECT_DOUBLE_EQ(face->scale(), 1);

    System().PauseHand(true, 1);
    TapAt(button->Object().WorldPosition());
    EXPECT_EQ(SettledHand(), "");
}

TEST_F(BoardJourney, EqualTilesGatherAndTheThirdClearsThemAfterLanding)
{
    Play({FlatMap("ABAAC")});
    // Takes A, B and A. The second A moves in beside the first rather than behind B, which gives
    // "AAB".
    TapFirst(3);
    EXPECT_EQ(SettledHand(), "AAB");

    // With matching paused, the third A can land and stay, so the full group can be looked at
    // before it clears. The waiting match still counts as an animation in progress.
    System().SetIsGameHandFirePaused(true);
    TapFirst(1);
    Wait(2);
    EXPECT_EQ(LettersOf(HandView()->DominoesInHand()), "AAAB");
    EXPECT_TRUE(System().HandAnimationsInProgress());

    System().SetIsGameHandFirePaused(false);
    // Only a few frames, since the sound and the burst have to be caught while they last.
    Frames(3);
    EXPECT_THAT(AudioMixer::Current().PlayingClips(), testing::Contains("Match"));
    const std::vector<SceneObject> bursts = FindAll("matchBurst");
    ASSERT_EQ(bursts.size(), 1u) << "one effect for the three tiles";
    EXPECT_EQ(bursts.front().Get<ParticleEffect>()->ParticleCount(), 30);
    EXPECT_EQ(SettledHand(), "B");
}

TEST_F(BoardJourney, AFlyingTileShrinksOnItsWayAndLandsAtItsSlotsSize)
{
    // A wide tile has another shape in the hand than on the board.
    const DominoPtr wide = Tile(1, 3, 3, 0, "Simple");
    wide->Size = {4, 2};
    Play({MapOf({Tile(0, 9, 3), wide, Tile(0, 3, 7), Tile(0, 7, 7)})});
    // The kinds taken are 0, 1 and 0, so no match forms and each tile stays in the hand to be
    // measured.
    for (const auto& [x, y] : {std::pair{9, 3}, {3, 3}, {7, 7}}) {
        const DominoPtr tile = TileAt(*this, x, y);
        const SceneObject object = ButtonOf(tile)->Object();
        const QSizeF before = object.WorldRect().size();
        // The size of the object itself must stay the same during the flight. Only its size in the
        // world, which includes the scale, may shrink.
        const QSizeF own = object.Size();
        TapTile(*this, tile);
        Frames(4);
        const QSizeF flying = object.WorldRect().size();
        EXPECT_EQ(object.Size(), own) << x << ": drawn smaller, its insides not laid out again at each step";
        UntilHandSettled(*this);
        const QSizeF landed = object.WorldRect().size();
        const QSizeF inHand = HandView()->SizeInHand(*tile);
        // SizeInHand is in the coordinates of the tile's parent, so two opposite corners are taken
        // to the world to compare it with the landed tile.
        const QSizeF slot =
            QRectF(object.Parent().ToWorld({}), object.Parent().ToWorld({inHand.width(), inHand.height()})).size();
        EXPECT_LT(flying.width(), before.width()) << x;
        EXPECT_GE(flying.width(), landed.width()) << x;
        // Only for tiles of the usual width is the difference after four frames required to be
        // more than one unit; the wide one just mustn't be narrower than it will be when landed.
        if (tile->Size.x == 2)
            EXPECT_GT(flying.width(), landed.width() + 1) << "still on its way";
        EXPECT_NEAR(landed.width(), slot.width(), 0.01) << x;
        EXPECT_NEAR(landed.height(), slot.height(), 0.01) << x;
    }
    CheckViewsEqualRules(*this);
}

TEST_F(BoardJourney, TilesPickedWhileAMatchWaitsDoNotSplitAGroup)
{
    Play({FlatMap("AABABCD")});
    System().SetIsGameHandFirePaused(true);
    // Takes A, A, B, A, B and C. The third A has to join its group before B, and the second B has
    // to go behind the waiting group, not into it. Once the As clear, "BBC" is left.
    TapFirst(6);
    EXPECT_EQ(LettersOf(HandView()->DominoesInHand()), "AAABBC");

    System().SetIsGameHandFirePaused(false);
    EXPECT_EQ(SettledHand(), "BBC");
}

TEST_F(BoardJourney, QuickTapsAreNeitherLostNorDoubled)
{
    // Fifteen taps take all but the G. The third A clears and leaves BBC, the next B leaves C, the
    // third D leaves CCE, the next C leaves E, and F and E then make it "EEF". A lost or doubled
    // tap would end in another hand.
    const std::string letters = "ABABCABDDCEDCFEG";
    // Without a frame in between, the taps come faster than the screen is updated; with 17,
    // flights and matches are under way as the next tap comes.
    for (const int framesBetween : {0, 3, 17}) {
        Play({FlatMap(letters)});
        Wait(0.5);
        int taken = 0;
        Subscription counting = Resolve<IMahjongService>().OnAfterClick.Subscribe(this, [&] { ++taken; });

        for (int i = 0; i < 15; ++i) {
            const QPointF place = ButtonOf(BoardTiles(*this).front())->Object().WorldPosition();
            // The second press hits the same place at once, as a bouncing finger would, and must
            // not take another tile.
            for (int bounce = 0; bounce < 2; ++bounce) {
                Press(place);
                Release(place);
            }
            Frames(framesBetween);
        }
        EXPECT_EQ(taken, 15);
        EXPECT_EQ(SettledHand(), "EEF") << framesBetween;
        // The callback counts into a variable of this pass, so it must not outlive it.
        counting.Cancel();
    }
}

TEST_F(BoardJourney, ANearlyFullHandWarnsAndAFullOneOverflows)
{
    Play({FlatMap("AABCDAEFGHI")});
    // A, A, B and C leave three of the seven slots free, and no warning shows. D is the fifth tile
    // and leaves two, and two warnings show. The next A clears its group, and with "BCD" the
    // warnings are gone.
    TapFirst(4);
    SettledHand();
    EXPECT_EQ(FindAll("handWarning").size(), 0u);
    TapFirst(1);
    SettledHand();
    EXPECT_EQ(FindAll("handWarning").size(), 2u);
    Snap("board-hand-warning.png");
    TapFirst(1);
    EXPECT_EQ(SettledHand(), "BCD");
    EXPECT_EQ(FindAll("handWarning").size(), 0u);

    FillHand(*this);
    EXPECT_EQ(SettledHand(), "BCDEFGH");
}

TEST_F(BoardJourney, TheEighthSlotWarnsToo)
{
    StartAtLevel(*this, 9);
    Play({FlatMap("ABCDEFGH")});
    // At this level the hand has eight slots, so seven tiles leave one free. Its single glow must
    // begin where the last tile ends.
    TapFirst(7);
    SettledHand();

    const auto glows = FindAll("handWarning");
    ASSERT_EQ(glows.size(), 1u);
    const qreal lastTile = HandView()->DominoesInHand().back()->Object().WorldRect().right();
    EXPECT_NEAR(glows.front().WorldRect().left(), lastTile, 10);
}

TEST_F(BoardJourney, AnEmptyBoardStartsTheNextWithAFreshHandAndTheLastWins)
{
    // The single B has no partners to clear with, so the empty hand on the second board shows that
    // nothing was carried over.
    Play({FlatMap("AAAB"), FlatMap("CCC")});
    WinBoard(*this);
    EXPECT_TRUE(BoardView()->Object().Require<Animator>()->IsPlaying("next"));
    EXPECT_EQ(LettersOf(BoardView()->DominoButtons()), "CCC");
    EXPECT_EQ(SettledHand(), "");
    // Winning a board in the middle of a level doesn't raise the level; only the last one does.
    EXPECT_EQ(Resolve<IUserProgressService>().GetLevel(), 2);

    WinBoard(*this);
    EXPECT_EQ(Resolve<IUserProgressService>().GetLevel(), 3);
}

TEST_F(BoardJourney, AHeldBoardIsReplacedOnceByTheLatestMap)
{
    Play({FlatMap("AAA")});
    const auto isHeld = std::make_shared<bool>(true);
    // The load waits as long as this returns true. The flag is shared with the callback, so it
    // stays valid for as long as the board keeps the callback.
    BoardView()->AddMapLoadAwaiter([isHeld] { return *isHeld; });
    Resolve<IMahjongService>().StartGame(FlatMap("AA"));
    Resolve<IMahjongService>().StartGame(MapOf({Tile(0, 3, 5), Tile(0, 6, 4)}));
    Wait(0.5);
    EXPECT_EQ(FindAll("tile").size(), 3u);

    *isHeld = false;
    Frames(3);
    // Both maps that waited have two tiles, so four would mean that both had been put out, and
    // five that the old board had stayed as well.
    EXPECT_EQ(FindAll("tile").size(), 2u);
    // This tile comes first in the map but second among its siblings, because row 5 is below row
    // 4.
    EXPECT_EQ(ButtonOf(TileAt(*this, 3, 5))->Object().SiblingIndex(), 1) << "the lower row is drawn later";
    const auto cells = BoardView()->BoardHolder().Children();
    EXPECT_EQ(cells.size(), 14u * 14u);
    EXPECT_TRUE(std::ranges::none_of(cells, &SceneObject::IsActive)) << "a cell draws nothing, so it is not walked";
}

TEST_F(BoardJourney, ABoardPutOutAcrossFramesShowsNoTileUntilItIsWhole)
{
    using namespace MahjongGameViewConstants;
    StartAtLevel(*this, 2);
    // As on the real clock, where a large board's tiles are put out a share of each frame.
    Stage::Current().Incubator().SetSharesFrames(true);
    // Looks the board up from the canvas and skips inactive ones, so a screen that is still being
    // made ahead isn't found. The result is empty while no board shows.
    const auto shownZone = [] {
        return SceneObject(&Stage::Current().Canvas()).GetInChildren<MahjongGameZone>(Inactive::Skip);
    };
    // The board screen that is left shows until the new one, made ahead with its first rasters, replaces it.
    const auto watch = [&](std::string_view what, const Ref<MahjongGameZone>& left = {}) {
        bool isPartly = false;
        bool isSeenEarly = false;
        // The condition is also the probe. It runs again and again until the board is ready and
        // remembers whether it ever saw a board with some but not all of its tiles, and whether
        // one of those already showed.
        Until([&] {
            const auto zone = shownZone();
            if (left && zone == left)
                return false;
            const DominoButtonList made = zone ? zone->DominoButtons() : DominoButtonList();
            const std::size_t all = BoardTiles(*this).size();
            isPartly |= !made.empty() && made.size() < all;
            isSeenEarly |= made.size() < all
                && std::ranges::any_of(made, [](const DominoButtonRef& button) { return button->Object().IsActive(); });
            return IsBoardReady(Services(), zone);
        });
        EXPECT_TRUE(isPartly) << what << " came out in one frame";
        EXPECT_FALSE(isSeenEarly) << what;
        EXPECT_EQ(FindAll("tile").size(), BoardTiles(*this).size()) << what;
    };
    // The level's first board falls in once its tiles are all out; a later one shows them then.
    Features::Levels::LevelServiceLoadMapsResult level;
    for (const auto& map : {HeapMap(150, 7), HeapMap(150, 7, 2)})
        level.Levels.push_back({.Map = map});
    // Taken before navigating, so that the watch can tell the old screen from the new one and
    // leave it out.
    const Ref<MahjongGameZone> left = shownZone();
    Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate(
        NavigationName, {{EnterToGameCustomLoadMapsResultParam, level}});
    watch("the first board", left);
    WinBoard(*this);
    watch("the second board");

    // One that replaces a board still being put out leaves only its own tiles.
    Resolve<IMahjongService>().StartGame(HeapMap(150, 7, 3));
    // Waits for the first tiles of the 150, so that the 90 arrive while that board is still being
    // put out. The count at the end of the watch then finds tiles of the first if they were left
    // behind.
    Until([] { return !BoardView()->DominoButtons().empty(); });
    Resolve<IMahjongService>().StartGame(HeapMap(90, 7, 4));
    watch("the replacing board");
}

TEST_F(BoardJourney, EachTileOfTheEntranceShowsAsItFallsAndLandsInItsLayerInDrawingOrder)
{
    using namespace MahjongGameViewConstants;
    StartAtLevel(*this, 2);
    Features::Levels::LevelServiceLoadMapsResult level;
    level.Levels.push_back({.Map = HeapMap(60, 6)});
    bool isStarted = false;
    // Subscribed before navigating, so the start can't be missed. Until it comes, the board that
    // is being left could pass for the new one.
    Resolve<Features::Levels::ILevelsService>().OnLevelStarted.Subscribe(this, [&](auto&&...) { isStarted = true; });
    Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate(
        NavigationName, {{EnterToGameCustomLoadMapsResultParam, level}});
    Until([&] { return isStarted; });

    // Different numbers of tiles seen over the frames. Had they all appeared together, there would
    // be just none and all, so more than five shows that they came one after another. Each look
    // also checks the drawing order.
    std::set<std::size_t> counts;
    while (!IsBoardReady(Services())) {
        Frames(1);
        counts.insert(CountShownInLayerOrder());
    }
    EXPECT_GT(counts.size(), 5u) << "the tiles came in all at once";
    EXPECT_EQ(CountShownInLayerOrder(), BoardTiles(*this).size());
}

TEST_F(BoardJourney, TilesPutOutTogetherLandInTheirLayersInDrawingOrder)
{
    // As the challenge's board shows all its tiles at once; here they come out in an order of their own, beside one
    // that stayed in its layer.
    Play({MapOf({Tile(0, 7, 9), Tile(0, 3, 9), Tile(1, 5, 5), Tile(1, 9, 5), Tile(2, 7, 5), Tile(2, 6, 6, 1),
        Tile(3, 4, 6, 1), Tile(3, 4, 10, 1), Tile(4, 8, 6, 1)})});
    DominoButtonList buttons = BoardView()->DominoButtons();
    ASSERT_EQ(buttons.size(), 9u);
    // The first button stays in its layer while the others are held back. Reversing the list then
    // makes sure that the order comes from the tiles' places and not from the order of the call.
    for (const DominoButtonRef& button : buttons | std::views::drop(1))
        BoardView()->HoldBack(button);
    std::ranges::reverse(buttons);
    BoardView()->PutOut(buttons);
    EXPECT_TRUE(std::ranges::none_of(buttons, [](const auto& button) { return BoardView()->IsHeldBack(button); }));
    EXPECT_EQ(CountShownInLayerOrder(), buttons.size());
}

TEST_F(BoardJourney, ANewGameInMidFlightOrMidEntranceLeavesAPlayableBoard)
{
    Play({FlatMap("ABCDEFG")});
    int prepared = 0;
    Resolve<IMahjongGameViewSystem>().LevelPrepared.Subscribe(this, [&] { ++prepared; });
    TapFirst(6);
    System().RequestNewGameViewCreation();
    // Clicks are blocked while the entrance runs, so this is the sign that the second request will
    // fall into it. Together the two requests must prepare one level, not two.
    Until([this] { return System().PreventClicks(); });
    Wait(0.2);
    EXPECT_TRUE(Sees("clickBlocker"));
    System().RequestNewGameViewCreation();

    Wait(3);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(SettledHand(), "");
    EXPECT_FALSE(Sees("clickBlocker") || Sees("handWarning"));
    EXPECT_EQ(FindAll("tile").size(), BoardTiles(*this).size());
    WinBoard(*this);
}

TEST_F(BoardJourney, LeavingInMidFlightOrMidEntranceBlocksNothingOnTheNextScreen)
{
    Play({FlatMap("AAAB")});
    // The three As form a match that can't clear, so the board is left with its hand still busy.
    // Nothing of that may count as in progress afterwards.
    System().SetIsGameHandFirePaused(true);
    TapFirst(3);
    Play({FlatMap("AAA")});
    System().SetIsGameHandFirePaused(false);
    EXPECT_FALSE(System().HandAnimationsInProgress());

    System().RequestNewGameViewCreation();
    Until([this] { return System().PreventClicks(); });
    // Climbs from the board to the screen that holds it and destroys that in the middle of the
    // entrance, so the block on clicks has to end along with the screen.
    BoardView()
        ->Object()
        .GetInParents<Kestrel::Platform::Navigator::INavigatedView>()
        .As<Component>()
        ->Object()
        .Destroy();
    Frames(2);
    EXPECT_FALSE(System().PreventClicks());
}

TEST_F(BoardJourney, AnErrorInTheEntranceLeavesThePlayerAPlayableBoard)
{
    Play({FlatMap("AAA")});
    // A tile without a layer can't work out where to fall from.
    BoardView()->OnAllDominoesSpawned.Subscribe(
        this, [](const DominoButtonList& buttons) { buttons.front()->Object().SetParent({}); });
    m_Log.ExpectError("scene object");
    System().RequestNewGameViewCreation();

    // The old board has three tiles, so more than three is a second sign that the new one has
    // come, in case the broken entrance has already stopped blocking clicks.
    Until([this] { return System().PreventClicks() || BoardTiles(*this).size() > 3; });
    UntilBoardReady(*this);
    TapTile(*this, FreeTiles(*this).back());
    EXPECT_EQ(HandTiles(*this).size(), 1u);
}

TEST_F(BoardJourney, ADamagedLevelLeadsToTheLobbyAndCostsNoLife)
{
    Play({FlatMap("AAA")});
    WinLevel(*this);
    const auto& lives = Resolve<Features::Lives::ILivesService>();
    const int livesAfterTheWin = lives.LivesCount();
    // Every map is replaced, so it doesn't matter which level comes next. A tile at 19, 19 lies
    // outside the board's 14 by 14 cells.
    for (const std::string& path : Resources::List("Maps/v1")) {
        if (path.ends_with("/map.json"))
            Resources::Override(path, Serialize(MapOf({Tile(0, 19, 19)})));
    }

    const auto closeNotice = [this] {
        Until("Level not loaded");
        Snap("board-level-not-loaded.png");
        Tap("Close");
        UntilGone("Level not loaded");
    };
    m_Log.ExpectError("InvalidMapException");
    System().RequestNewGameViewCreation();
    UntilLobbyReady(*this);
    closeNotice();

    m_Log.ExpectError("Error while navigating");
    Tap("play");
    // The lobby is still there right after the tap and would count as ready at once, so the error
    // is awaited first.
    Until([this] { return m_Log.Contains("Error while navigating"); });
    UntilLobbyReady(*this);
    closeNotice();
    Until([this] { return CanTap("play"); });
    EXPECT_EQ(lives.LivesCount(), livesAfterTheWin);
}

TEST_F(BoardJourney, DamagedRemoteValuesAreReportedAndTheBoardStillPlays)
{
    for (const std::string key : {"GraphicsFetchingRemoteConfig", "GraphicsFactoryIconsSelection",
             "GraphicsFactoryIconsSelectionOverride", "GraphicsFactoryIcons", "GraphicsFactoryIconsOverride",
             "MahjongGameBackgrounds", "MahjongGameBackgroundsOverride", "HandOverflowAnimatonConfig"}) {
        // Each value is a whole JSON string whose content is JSON that breaks off. They are set
        // before Play, which starts the game here.
        Config(key, R"("{ cut short")");
        m_Log.ExpectError("Can't read \"" + key + '"');
    }
    Play({FlatMap("AAAB")});
    TapFirst(3);
    EXPECT_EQ(SettledHand(), "");
}

TEST_F(BoardJourney, TheFiveEntrancesHaveTheirOrdersAndTakeUnderASecond)
{
    // A B C     and F on top of them
    // D E
    Play({MapOf({Tile(5, 4, 4, 1), Tile(0, 3, 3), Tile(1, 5, 3), Tile(2, 7, 3), Tile(3, 3, 5), Tile(4, 5, 5)})});
    const DominoButtonList buttons = BoardView()->DominoButtons();
    const auto streams = [&](const AnimationFieldViewTwo& entrance) {
        const auto [first, second] = entrance.Sort(buttons);
        return LettersOf(first) + " " + LettersOf(second);
    };
    // The first goes by rows from the bottom, each from right to left: E D, then C B A. The third
    // goes by columns from the right, each from the bottom up: C, then E B, then D A. F is listed
    // first in the map but comes last in its stream in all five, after the tiles of the layer
    // below.
    EXPECT_EQ(LettersOf(AnimationFieldViewOne().Sort(buttons)), "EDCBAF");
    EXPECT_EQ(LettersOf(AnimationFieldViewThree().Sort(buttons)), "CEBDAF");
    EXPECT_EQ(streams(AnimationFieldViewTwo()), "AB EDCF");
    EXPECT_EQ(streams(AnimationFieldViewFour()), "EBCF DA");
    EXPECT_EQ(streams(AnimationFieldViewFive()), "CE DABF");

    Play({HeapMap(120, 7)});
    // Runs an entrance on the board that is already out and gives its length in game time. The
    // tile must end where it began, which also lets the next entrance use the same board.
    const auto secondsOf = [this](IAnimationMahjongView&& entrance) {
        const SceneObject last = BoardView()->DominoButtons().back()->Object();
        const QPointF place = last.Position();
        const double start = Time::Now();
        Await(entrance.ShowAnimation(BoardView()->DominoButtons()));
        EXPECT_EQ(last.Position(), place);
        return Time::Now() - start;
    };
    EXPECT_NEAR(secondsOf(AnimationFieldViewOne()), 0.9, 0.05);
    EXPECT_NEAR(secondsOf(AnimationFieldViewTwo()), 0.8, 0.05);
}

TEST_F(BoardJourney, TilesCanSwapPlacesAndBeDestroyedOnTheBoard)
{
    Play({FlatMap("ABC")});
    const DominoList tiles = BoardTiles(*this);
    const DominoButtonRef button = ButtonOf(tiles[0]);

    const Features::MahjongGameSwapTile::SwapTilesAnimationData swap{.FlyPosition = {500, 400}};
    HandView()->PlayDominoAnimation(button, "Swap", {{"SwapAnimationParams", swap}});
    EXPECT_EQ(FindAll("tile").size(), 4u) << "with its ghost";
    UntilHandSettled(*this);
    EXPECT_EQ(button->Object().WorldPosition(), QPointF(500, 400));

    Await(BoardView()->DestroyDomino(tiles[1]));
    Wait(0.5);
    EXPECT_EQ(LettersOf(BoardView()->DominoButtons()), "AC");
    // Three tiles and a ghost make four during the swap; two at the end means that both the ghost
    // and B are gone.
    EXPECT_EQ(FindAll("tile").size(), 2u);
}

TEST_F(BoardJourney, TheConsoleSkipsTheMap)
{
    Play({FlatMap("ABAB")});
    // A tile already lies in the hand, so the skip has to end a game that is under way. It counts
    // as a win: level 2 becomes 3.
    TapFirst(1);
    Resolve<IDebugService>().Options().Find("Skip Current Map").Apply();
    EXPECT_EQ(Resolve<IUserProgressService>().GetLevel(), 3);
}

} // namespace
} // namespace Testing
