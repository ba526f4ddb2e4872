/*
 * Runs the undo, shuffle, magnet and eighth-slot boosters together on a real board and checks what
 * they do to tiles, counts, coins and analytics. The fixture binds fakes for boxes and the gold
 * chest, starts the levels and then the four boosters, so settings and stored models must be
 * written before `StartBoosters`. Tiles are named by letters, with A for id 0. Most tests lay out
 * a map, tap tiles with `Pick`, use a booster, and compare the hand, the board or a whole
 * `Snapshot()`.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggameboxtile/IBoxTileService.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellInitCommand.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellUserModel.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetInitCommand.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleInitCommand.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boosterundo/BoosterUndoInitCommand.h"
#include "game/features/boosters/boosterundo/BoosterUndoUserModel.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/progress/userprogress/UserProgressUserModel.h"
#include "game/utils/CollectionsUtils.h"
#include "support/BoosterTest.h"

namespace Features::BoostersComponents {
namespace {

using namespace Testing;
using GoldDominoesChest::GoldDominoesChestDominoFeatureExtension;
using MahjongGameBoxTile::BoxTileExtension;

/// Boxes that never open by themselves.
struct ClosedBoxes : MahjongGameBoxTile::IBoxTileService {
    void Init() override {}
    void CollectAndDestroyAllDominoesInBox(const DominoPtr& box, const DominoList& tiles) override
    {
        // Tiles that are not in this box are passed over, so the same list can be handed down to
        // the nested boxes.
        for (const DominoPtr& tile : tiles)
            std::erase(box->BoxTileExtension->Dominoes(), tile);
        for (const DominoPtr& inner : box->BoxTileExtension->Boxes())
            CollectAndDestroyAllDominoesInBox(inner, tiles);
    }
};

// Reports no progress and no rewards; a test raises the chest's events itself when it needs them.
struct IdleGoldChest : GoldDominoesChest::IGoldDominoesChestService {
    int CollectedExpiredCount() const override { return 0; }
    int CurrentGoldProgress() const override { return 0; }
    int CurrentLevelGoldPlatesCount() const override { return 0; }
    std::optional<std::string> CurrentBagType() const override { return {}; }
    std::optional<BagCounts> BagOpenCount() const override { return {}; }
    std::optional<RewardsList> LastCollectedRewards() const override { return {}; }
};

// `queue` holds the tiles inside the box. Their own positions do not matter to the tests, which
// give them as 0, 0.
DominoPtr Box(int x, int y, int layer, DominoList queue, DominoList innerBoxes = {})
{
    const DominoPtr box = Tile(201, x, y, layer, "BoxTile");
    box->BoxTileExtension = std::make_shared<BoxTileExtension>();
    box->BoxTileExtension->Dominoes() = std::move(queue);
    box->BoxTileExtension->Boxes() = std::move(innerBoxes);
    return box;
}

class BoardBoosters : public BoosterTest {
protected:
    // The bindings come before the boosters' start, which may need them. Level 20 is above the
    // levels where the tests see boosters unlock: 3 for the undo and 9 for the eighth slot.
    void StartBoosters(int level = 20)
    {
        m_Container.Bind<MahjongGameBoxTile::IBoxTileService>().FromReference(m_Boxes);
        m_Container.Bind<GoldDominoesChest::IGoldDominoesChestService>().FromReference(m_Gold);
        StartLevels(level);
        Start<BoosterMagnet::BoosterMagnetInitCommand, BoosterShuffle::BoosterShuffleInitCommand,
            BoosterUndo::BoosterUndoInitCommand, BoosterEightCell::BoosterEightCellInitCommand>();
    }

    void Play(const MahjongDominoMap& map) { Board().StartGame(map); }
    // The board in full, followed by the letters in the hand, so a change of place, layer or saved
    // extension state shows as well as a missing tile.
    std::string Snapshot() { return ToJson(Board().Dominoes()).Dump() + Hand(); }
    auto LastChange() { return m_Analytics.Last("balance_changed"); }

    BoosterUndo::IBoosterUndoService& Undo() { return m_Container.Resolve<BoosterUndo::IBoosterUndoService>(); }
    BoosterMagnet::IBoosterMagnetService& Magnet()
    {
        return m_Container.Resolve<BoosterMagnet::IBoosterMagnetService>();
    }
    BoosterShuffle::IBoosterShuffleService& Shuffle()
    {
        return m_Container.Resolve<BoosterShuffle::IBoosterShuffleService>();
    }
    BoosterEightCell::IBoosterEightCellService& EightCell()
    {
        return m_Container.Resolve<BoosterEightCell::IBoosterEightCellService>();
    }

    ClosedBoxes& m_Boxes = m_Container.Create<ClosedBoxes>();
    IdleGoldChest& m_Gold = m_Container.Create<IdleGoldChest>();
};

TEST_F(BoardBoosters, TheStartingAmountIsGrantedOnceAndRewardsAddToIt)
{
    m_Log.ExpectError("The stored count of BoosterEightCellUserModel is negative (-3)");
    m_Log.ExpectError("A change of 5000000000 Shuffle (Test_reward) would leave 0 out of range");
    // The two models save their count under different names, `Amount` and `m_Amount`. Both must be
    // recognised as stored, or the starting amount would be granted again.
    Store<BoosterUndo::BoosterUndoUserModel>(R"({"Amount":0})");
    Store<BoosterEightCell::BoosterEightCellUserModel>(R"({"m_Amount":-3})");
    m_Config.Remove("BoosterShuffle");
    m_Config.Set("BoosterMagnet", R"({"InitialAmount": 2})");
    m_Config.Set("BoosterEightCell", R"({"InitialAmount": 2})");
    StartBoosters();

    // The stored -3 counts as 0 and is not replaced by the starting 2. The undo's stored 0 also
    // stays, the shuffle has no settings and so starts with 0, and only the magnet, with nothing
    // stored, is granted its 2.
    EXPECT_EQ(EightCell().EightCellCount(), 0);
    EXPECT_EQ(Undo().UndoCount(), 0);
    EXPECT_EQ(Shuffle().ShuffleCount(), 0);
    EXPECT_EQ(Magnet().MagnetCount(), 2);
    EXPECT_EQ(LastChange().at("reason"), "InitialAmount_reward");

    Rewards().Collect("Test_reward", {{"Undo", 4}, {"Shuffle", 5'000'000'000}});
    EXPECT_EQ(Stored<BoosterUndo::BoosterUndoUserModel>(), R"({"Amount":4})");
    // 0 plus 5000000000 does not fit an `int`, so the count stops at the largest one and the error
    // expected above is logged.
    EXPECT_EQ(Shuffle().ShuffleCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(LastChange().at("model"), "BoosterShuffleUserModel");
}

TEST_F(BoardBoosters, AUseIsPaidFromTheCountThenWithCoinsOrAnAdvertisement)
{
    struct Booster {
        std::string Name;
        std::function<void()> Use;
        std::function<void()> UseByAds;
    };
    const Booster boosters[] = {
        {"Undo", [this] { Undo().UseUndo(); }, [this] { Undo().UseUndoByAds(); }},
        {"Shuffle", [this] { Shuffle().UseShuffle(); }, [this] { Shuffle().UseShuffleByAds(); }},
        {"Magnet", [this] { Magnet().UseMagnet(); }, [this] { Magnet().UseMagnetByAds(); }},
    };
    // One use in stock and a price of 40, so the first use takes the count and the next one needs
    // coins.
    for (const Booster& booster : boosters)
        m_Config.Set("Booster" + booster.Name, R"({"InitialAmount": 1, "CoinsPrice": 40})");
    StartBoosters();
    int uses = 0;
    int refusedCharges = 0;
    Board().OnBoardUpdated.Subscribe(this, [&] { ++uses; });
    Coins().OnCoinsNotEnough.Subscribe(this, [&] { ++refusedCharges; });

    for (const Booster& booster : boosters) {
        SCOPED_TRACE(booster.Name);
        uses = refusedCharges = 0;
        m_Ads.Shown.clear();
        Play(FlatMap("AAABBBCCCDDDEEEFFF"));
        Pick("ABCD");
        // Brings the coins to exactly 79 whatever the round before left: enough for one use at 40,
        // and one coin short of two.
        Coins().AddCoins("test", 79 - Coins().CoinsAmount());

        // A busy board refuses both ways of use before payment, so not even an advertisement is
        // shown.
        Board().SetIsBusy(true);
        booster.Use();
        booster.UseByAds();
        Board().SetIsBusy(false);
        EXPECT_EQ(uses, 0);
        EXPECT_TRUE(m_Ads.Shown.empty());

        // The first use empties the count and leaves 79 coins, the second pays 40 and leaves 39,
        // and the third is refused with one notice of missing coins.
        booster.Use();
        EXPECT_EQ(Coins().CoinsAmount(), 79);
        booster.Use();
        EXPECT_EQ(Coins().CoinsAmount(), 39);
        EXPECT_EQ(LastChange().at("reason"), booster.Name + "_used");
        booster.Use();
        EXPECT_EQ(uses, 2);
        EXPECT_EQ(refusedCharges, 1);

        // With an empty count and no price, the plain use does nothing. The other one opens an
        // advertisement, but the board stays as it is until that ends.
        m_Config.Patch("Booster" + booster.Name, R"({"CoinsPrice": 0})");
        m_Config.Update();
        booster.Use();
        booster.UseByAds();
        EXPECT_EQ(uses, 2);

        // Clears the earlier reports, so that the two left are the booster earned and the same
        // booster spent.
        m_Analytics.Clear();
        m_Ads.Finish();
        EXPECT_EQ(uses, 3);
        const auto changes = m_Analytics.Events("balance_changed");
        ASSERT_EQ(changes.size(), 2);
        EXPECT_EQ(changes[0].at("reason"), "Advertising");
        EXPECT_EQ(changes[1].at("reason"), booster.Name + "_used");
        // The use carries the place of the advertisement that paid for it.
        EXPECT_THAT(changes[1].at("extraParams"), testing::HasSubstr("get_booster"));
    }
}

TEST_F(BoardBoosters, EachUndoTakesBackOneTap)
{
    StartBoosters();
    // The first tile lies one layer up and covers a corner of the second, so taking it frees the
    // second and its undo must lock that again.
    Play(MapOf({Tile(0, 4, 4, 1), Tile(1, 5, 5), Tile(2, 9, 9), Tile(3, 12, 12)}));
    std::vector<std::string> before;
    for (const char* letter : {"A", "B", "C"}) {
        before.push_back(Snapshot());
        Pick(letter);
    }

    for (; !before.empty(); before.pop_back()) {
        Undo().UseUndo();
        EXPECT_EQ(Snapshot(), before.back());
    }
    // The history is empty after three undos, so a fourth is not paid for and the count stays at
    // 2.
    Undo().UseUndo();
    EXPECT_EQ(Undo().UndoCount(), 2);
}

// A cleared group forgets the history, whose copies the next taps' points are made in: each still gives back its own
// board, a gold tile's extension included, and none keeps a part of the tile it was a copy of before.
TEST_F(BoardBoosters, UndoAfterAClearedGroupGivesBackTheBoardsOfItsOwnTaps)
{
    StartBoosters();
    const auto gold = [](DominoPtr tile) {
        tile->FeatureExtensions.push_back(std::make_shared<GoldDominoesChestDominoFeatureExtension>());
        // A state other than the initial one, so that an extension lost or mixed up by an undo
        // shows in the snapshot.
        tile->TryGetExtension<GoldDominoesChestDominoFeatureExtension>()->ProgressState = 3;
        return tile;
    };
    Play(MapOf({gold(Tile(0, 3, 3)), Tile(0, 5, 3), Tile(0, 7, 3), Tile(1, 9, 3), gold(Tile(2, 11, 3)),
        Tile(3, 13, 3, 0, "Other"), Tile(3, 15, 3, 0, "Other")}));
    // Leaves A, A and B in the hand. The next A completes the group, which clears it and ends the
    // history while B stays.
    Pick("AAB");
    Pick("A");
    ASSERT_FALSE(Undo().CanBeUsed());

    std::vector<std::string> before;
    // C carries the gold extension and the two D tiles do not, so a reused copy that kept its old
    // extension would differ from the snapshot.
    for (const char* letter : {"C", "D", "D"}) {
        before.push_back(Snapshot());
        Pick(letter);
    }
    for (; !before.empty(); before.pop_back()) {
        Undo().UseUndo();
        EXPECT_EQ(Snapshot(), before.back());
    }
    EXPECT_FALSE(Undo().CanBeUsed());
}

TEST_F(BoardBoosters, UndoReachesBackOnlyToWhenTilesLastLeftOrMoved)
{
    StartBoosters();
    // Each of these makes the board before it unreachable: tiles have left, moved or been replaced
    // since the tap.
    const std::pair<const char*, std::function<void()>> barriers[] = {
        {"a match", [this] { Pick("AA"); }},
        {"a shuffle", [this] { Shuffle().UseShuffle(); }},
        {"a magnet", [this] { Magnet().UseMagnet(); }},
        {"a box", [this] { m_Boxes.OnNewDominoesCreated.SafeInvoke({}, {}); }},
        {"a new map", [this] { Play(FlatMap("AAA")); }},
    };
    for (const auto& [name, barrier] : barriers) {
        Play(FlatMap("AAABBB"));
        Pick("A");
        const int count = Undo().UndoCount();
        // The advertisement starts while an undo is still possible and ends after the barrier. The
        // booster it earns is then kept instead of spent, hence one more than before.
        Undo().UseUndoByAds();
        barrier();
        m_Ads.Finish();
        EXPECT_FALSE(Undo().CanBeUsed()) << name;
        EXPECT_EQ(Undo().UndoCount(), count + 1) << name;
    }
}

/// Another service that runs levels on the same board, as the challenge's does.
struct OtherLevels : Levels::ILevelsService, Owner {
    bool IsInLevel() const override { return true; }
    void Init() override {}
    Task<> StartLevel(std::optional<Levels::LevelServiceLoadMapsResult>) override { return {}; }
    // Only raises the event, which is how the undo learns that the level was left.
    void InterruptLevel() override { OnLevelInterrupted.SafeInvoke(); }
    Task<std::optional<std::string>> GetDifficultLevelName(int) override { co_return std::nullopt; }
    int ClampLevel(int level) const override { return level; }
};

// The rules keep the board of a level that was left, while the next screen shows none of it yet: an undo there would
// be paid for and would hand that screen tiles of a board it never had.
TEST_F(BoardBoosters, ALevelLeftUnwonTakesItsHistoryAlong)
{
    StartBoosters();
    OtherLevels challenge;
    // The undo has to be told of this service, or leaving its level would not clear the history.
    Undo().RegisterLevelService(challenge);
    Levels::ILevelsService* const services[] = {&Levels(), &challenge};
    for (Levels::ILevelsService* const levels : services) {
        SCOPED_TRACE(levels == &challenge ? "the challenge's" : "the player's");
        Await(levels->StartLevel(Levels::LevelServiceLoadMapsResult{.Levels = {{.Map = FlatMap("AAABBB")}}}));
        // The stand-in lays out no board of its own.
        Play(FlatMap("AAABBB"));
        Pick("AB");
        ASSERT_TRUE(Undo().CanBeUsed());
        levels->InterruptLevel();
        EXPECT_FALSE(Undo().CanBeUsed());

        const std::string left = Snapshot();
        // The refused undo must change neither the tiles nor the count.
        const int count = Undo().UndoCount();
        Undo().UseUndo();
        EXPECT_EQ(Snapshot(), left);
        EXPECT_EQ(Undo().UndoCount(), count);
    }
}

TEST_F(BoardBoosters, ACountedGoldTileStaysCountedAfterAnUndo)
{
    StartBoosters();
    const DominoPtr gold = Tile(1, 8, 8);
    gold->FeatureExtensions.push_back(std::make_shared<GoldDominoesChestDominoFeatureExtension>());
    Play(MapOf({gold, Tile(0, 4, 4), Tile(2, 12, 12)}));
    Pick("A");
    // The chest counts the tile after the tap, so the history holds a copy from before that. The
    // undo must not bring back the uncounted state, or the same tile could be counted twice.
    m_Gold.OnGoldDominoCollected.SafeInvoke(gold);

    Undo().UseUndo();
    EXPECT_TRUE(Board().Dominoes().front()->TryGetExtension<GoldDominoesChestDominoFeatureExtension>()->Collected);
}

TEST_F(BoardBoosters, AnUndoGivesBackWhatOtherFeaturesChangedAtTheTap)
{
    // As the bombs and the gold chest do, from before the undo is unlocked.
    StartBoosters(2);
    Owner tapListener;
    // Subscribed at level 2, while the undo is still locked, and so ahead of the unlocking at
    // level 3. The undo must still give back state 4, from before the listener wrote -1.
    Board().OnBeforeClick.Subscribe(&tapListener, [](const DominoPtr& tile) {
        if (const auto gold = tile->TryGetExtension<GoldDominoesChestDominoFeatureExtension>())
            gold->ProgressState = -1;
    });
    Progress().ChangeLevel("test", 3);
    const DominoPtr gold = Tile(0, 4, 4);
    gold->FeatureExtensions.push_back(std::make_shared<GoldDominoesChestDominoFeatureExtension>());
    gold->TryGetExtension<GoldDominoesChestDominoFeatureExtension>()->ProgressState = 4;
    Play(MapOf({gold, Tile(1, 8, 8)}));
    const std::string before = Snapshot();

    Pick("A");
    Undo().UseUndo();
    EXPECT_EQ(Snapshot(), before);
}

// The parameter names the way in which the undo becomes available in the middle of a level.
class UndoUnlocking : public BoardBoosters, public testing::WithParamInterface<std::string> {};

TEST_P(UndoUnlocking, StartsTheHistory)
{
    // Level 2 is still locked, so the tap on A leaves nothing to undo.
    StartBoosters(2);
    Play(FlatMap("ABCD"));
    Pick("A");
    EXPECT_FALSE(Undo().CanBeUsed());

    if (GetParam() == "NextLevel") {
        Progress().ChangeLevel("test", 3);
    } else if (GetParam() == "LoadedState") {
        // The new level is written to the store and reaches the running services through
        // `Reinitialize()`, without a level change of the usual kind.
        Store<UserProgress::UserProgressUserModel>(R"({"Level":30})");
        Reinitialize();
    } else {
        // The player stays on level 2, which lies above the lowered minimum of 1.
        m_Config.Patch("BoosterUndo", R"({"MinLevel": 1})");
        m_Config.Update();
    }
    Pick("B");
    EXPECT_TRUE(Undo().CanBeUsed());

    // An update while the undo is already unlocked must neither drop the history nor record taps
    // twice. In both cases two undos would leave B in the hand; here they take back C and B, and
    // only A, tapped before the unlocking, remains.
    m_Config.Update();
    Pick("C");
    Undo().UseUndo();
    Undo().UseUndo();
    EXPECT_EQ(Hand(), "A");
}

INSTANTIATE_TEST_SUITE_P(BoardBoosters, UndoUnlocking, testing::Values("NextLevel", "LoadedState", "LowerMinLevel"),
    [](const auto& info) { return info.param; });

TEST_F(BoardBoosters, AShuffleTradesPlacesWithinEachSizeByTheGivenDraws)
{
    StartBoosters();
    const DominoPtr wide = Tile(9, 4, 12);
    wide->Size = {4, 2};
    // The tile at 5, 5 on layer 1 covers the one at 4, 4, so whichever tile is moved to the place
    // with index 2 ends up locked.
    const DominoList start{Box(12, 12, 0, {}), wide, Tile(0, 4, 4), Tile(1, 5, 5, 1), Tile(2, 8, 4), Tile(3, 12, 4)};
    Play(MapOf(start));
    int countWhenAnnounced = 0;
    Shuffle().OnBeforeShuffle.Subscribe(this, [&] { countWhenAnnounced = Shuffle().ShuffleCount(); });

    Random random(7);
    Shuffle().UseShuffle(&random);

    Random replay(7);
    // The four ordinary tiles are shuffled among themselves. The box and the wide tile, at 0 and
    // 1, keep their places: the box takes no part and the wide tile has no other of its size to
    // trade with.
    std::vector<std::size_t> order{2, 3, 4, 5};
    Game::Utils::CollectionsUtils::Shuffle(order, replay);
    order.insert(order.begin(), {0, 1});
    for (std::size_t i = 0; i < start.size(); ++i) {
        const auto& tile = *Board().Dominoes()[i];
        EXPECT_EQ(tile.Position, start[order[i]]->Position);
        EXPECT_EQ(tile.LayerId, start[order[i]]->LayerId);
        EXPECT_EQ(tile.Unlocked, order[i] != 2);
    }
    // Equal next values show that the shuffle drew exactly as many numbers as the replay, with
    // none spent on the box or the wide tile.
    EXPECT_EQ(random.Next(), replay.Next());
    // The announcement comes before the payment, so its listener still saw the booster that was
    // about to be spent.
    EXPECT_EQ(countWhenAnnounced, Shuffle().ShuffleCount() + 1);
}

TEST_F(BoardBoosters, TheMagnetCompletesTheLastGroupFromTheHighestTilesEvenCovered)
{
    StartBoosters();
    Play(
        MapOf({Tile(1, 4, 12), Tile(0, 8, 12), Tile(0, 12, 12), Tile(0, 4, 4, 0), Tile(0, 8, 4, 2), Tile(2, 8, 4, 3)}));
    // A is the last group in the hand and lacks one tile. Of the two left on the board, the one on
    // layer 2 is taken although C covers it, and the one on layer 0 stays.
    Pick("BAA");

    Magnet().UseMagnet();
    EXPECT_EQ(Hand(), "B");
    EXPECT_EQ(Letters(Board().Dominoes()), "AC");
    EXPECT_EQ(Board().Dominoes().front()->LayerId, 0);
}

TEST_F(BoardBoosters, WithAnEmptyHandTheMagnetDrawsItsKeyAndThenItsTiles)
{
    StartBoosters();
    Play(FlatMap("AAAABBBBCCCC"));
    DominoList keys = Board().Dominoes();
    Random replay(11);
    // The first draw shuffles the whole board and takes the id of the front tile as the key. The
    // copy keeps the board's own order untouched for the second draw.
    const int id = Game::Utils::CollectionsUtils::Shuffle(keys, replay).front()->Id;
    DominoList expected = Board().Dominoes();
    std::erase_if(expected, [id](const DominoPtr& tile) { return tile->Id != id; });
    // Four tiles have the chosen id and a set needs three, so the last one after the second
    // shuffle is left out.
    Game::Utils::CollectionsUtils::Shuffle(expected, replay).pop_back();
    DominoList taken;
    Magnet().OnBeforeCollect.Subscribe(this, [&](const DominoList& tiles, bool) { taken = tiles; });

    Random random(11);
    Magnet().UseMagnet(&random);
    // Compares the order of the tiles too, which depends on the same draws.
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(random.Next(), replay.Next());
}

TEST_F(BoardBoosters, TheMagnetLooksUnderBoxesAndInsideThem)
{
    StartBoosters();
    const DominoPtr inner = Box(0, 0, 0, {Tile(0, 0, 0), Tile(0, 0, 0)});
    // A is the only letter with enough tiles: one under the box, one directly in it and two in the
    // box within. B occurs once and cannot be chosen.
    Play(MapOf({Box(8, 8, 1, {Tile(1, 0, 0), Tile(0, 0, 0)}, {inner}), Tile(0, 8, 8)}));

    Magnet().UseMagnet();
    ASSERT_EQ(Board().Dominoes().size(), 1);
    const BoxTileExtension& box = *Board().Dominoes().front()->BoxTileExtension;
    EXPECT_EQ(Letters(box.Dominoes()), "B");
    const DominoList& unneeded = box.Boxes().front()->BoxTileExtension->Dominoes();
    ASSERT_EQ(unneeded.size(), 1);
    // Of the four A tiles one is left over in the inner box, and it now has the place and layer of
    // the outer box instead of its own 0, 0.
    EXPECT_EQ(unneeded.front()->Position, Vector2Int(8, 8));
    EXPECT_EQ(unneeded.front()->LayerId, 1);
}

TEST_F(BoardBoosters, WithoutAWholeSetTheMagnetIsNeitherPaidNorStarted)
{
    StartBoosters();
    Magnet().OnMagnetUsedBeforeBoardUpdate.Subscribe(this, [] { ADD_FAILURE(); });
    // Three boards without a set: two A tiles and one B, a single tile in a box, and a lone tile
    // of another type.
    for (const auto& map : {FlatMap("AAB"), MapOf({Box(8, 8, 0, {Tile(0, 0, 0)})}), MapOf({Tile(0, 4, 4, 0, "Odd")})}) {
        Play(map);
        Magnet().UseMagnet();
        Magnet().UseMagnetByAds();
    }
    // The A in the hand needs two more and the board has one. The three B tiles do not help,
    // because the hand decides which group is completed.
    Play(FlatMap("AABBB"));
    Pick("A");
    Magnet().UseMagnet();

    EXPECT_EQ(Magnet().MagnetCount(), 3);
    EXPECT_TRUE(m_Ads.Shown.empty());
}

TEST_F(BoardBoosters, AReviveTakesTwoSetsForNothingAndSkipsOneThatIsNotThere)
{
    // At level 1 the boosters are still locked, which does not hold back a revive.
    StartBoosters(1);
    std::vector<std::string> reports;
    Magnet().OnBeforeCollect.Subscribe(this, [&](const DominoList& tiles, bool) { reports.push_back(Letters(tiles)); });
    Magnet().OnMagnetUsed.Subscribe(this, [&](const DominoList& board, const DominoList& hand, bool isRevive) {
        reports.push_back(Format("{0} {1} {2}", Letters(board), Letters(hand), isRevive ? "revive" : "paid"));
    });
    Play(FlatMap("AAABBCCCDDD"));
    Pick("AABBCCD");

    // The hand ends in D, so two D tiles come from the board, and then one C for the pair before
    // it. The second report holds the tiles of both sets, and A, A, B, B remain.
    Magnet().UseMagnetRevive();
    EXPECT_EQ(Hand(), "AABB");
    // The last group is now B, and the board has no third one. Nothing is taken, not even for the
    // pair of A tiles, yet the use is still reported, with empty lists.
    Magnet().UseMagnetRevive();
    EXPECT_THAT(reports, testing::ElementsAre("DD", "DDC", "DDC DCC revive", "  revive"));
    EXPECT_EQ(Magnet().MagnetCount(), 3);
}

TEST_F(BoardBoosters, TheEighthSlotIsSpentWhenItFillsAndGivenBackOnOverflow)
{
    struct Case {
        int Count;
        const char* LastPick;
        int CountAfter;
        int SizeAfter;
        const char* Reason;
    };
    // The hand already holds seven tiles. An eighth that completes the A group spends a booster,
    // and the hand shrinks to 7 if that was the last. With E nothing clears, the hand overflows
    // and the booster comes back: 1 goes to 0 and returns to 1.
    const Case cases[] = {
        {1, "A", 0, 7, "EightCell_used"},
        {2, "A", 1, 8, "EightCell_used"},
        {1, "E", 1, 8, "EightCellHandOverflowReturn_reward"},
        {2, "E", 2, 8, "EightCellHandOverflowReturn_reward"},
    };
    StartBoosters(9);
    int uses = 0;
    EightCell().OnEightCellUsed.Subscribe(this, [&] { ++uses; });

    for (const Case& test : cases) {
        SCOPED_TRACE(Format("{0} {1}", test.Count, test.LastPick));
        // Adds the difference, which may be negative, so each case starts with exactly its own
        // count.
        EightCell().AddBooster("test", test.Count - EightCell().EightCellCount());
        Play(FlatMap("AAABBCCDEF"));
        Pick("AABBCCD");
        uses = 0;
        Pick(test.LastPick);

        // The use is announced once even when the booster is given back afterwards.
        EXPECT_EQ(uses, 1);
        EXPECT_EQ(EightCell().EightCellCount(), test.CountAfter);
        EXPECT_EQ(Board().MahjongHand().Size, test.SizeAfter);
        EXPECT_EQ(LastChange().at("reason"), test.Reason);
    }
}

TEST_F(BoardBoosters, TheHandWidensOnlyAboveTheMinimumLevel)
{
    // Level 8 equals the minimum and is not above it: the reward is collected, but the hand keeps
    // its 7 slots. On level 9 the next reward widens it to 8.
    StartBoosters(8);
    Play(FlatMap("ABC"));
    Rewards().Collect("Test_reward", {{"EightCell", 1}});
    EXPECT_EQ(Board().MahjongHand().Size, 7);

    Progress().ChangeLevel("test", 9);
    Rewards().Collect("Test_reward", {{"EightCell", 1}});
    EXPECT_EQ(Board().MahjongHand().Size, 8);
}

} // namespace
} // namespace Features::BoostersComponents
