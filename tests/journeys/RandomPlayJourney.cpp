/*
 * Plays generated boards with random taps and boosters and checks the game's rules after each
 * move. Layout() lays out places and boxes, the game's generator fills them, and Move() then acts
 * without waiting for animations. After a move the tile counts and the locks are checked, and
 * after every fifteenth the board is left to settle and its views are compared with the rules. One
 * random generator, seeded by the test parameter, feeds both the boards and the moves, so an added
 * or removed draw changes all that follow it.
 */
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/utils/CollectionsUtils.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/SpecialTiles.h"

#include <QRectF>

namespace Testing {
namespace {

using namespace Features;
using namespace Features::MahjongGame;
using Game::Utils::CollectionsUtils::GetRandomElement;
using TileCounts = OrderedMap<DominoKeyStruct, int>;

constexpr int MaxMoves = 3000;

DominoPtr Place(int x, int y, int layer)
{
    return Tile(MahjongDomino::PlaceholderId, x, y, layer, "None");
}

// Sets only how many tiles the box queues; which tiles they are is left to the generator.
DominoPtr EmptyBox(int x, int y, int layer, const DominoList& places, int queued)
{
    const DominoPtr box = BoxTile(x, y, layer, places, "");
    box->BoxTileExtension->SetDominoesCount(queued);
    return box;
}

/// 48 places in three layers and three boxes. One box is open from the start, and one is inside another.
MahjongDominoMap Layout()
{
    // Built first, because the outer box takes it into its list.
    const DominoPtr inner = EmptyBox(5, 7, 1, {Place(4, 4, 0), Place(6, 4, 0)}, 3);
    DominoList tiles{
        EmptyBox(5, 5, 1, {Place(7, 5, 1), inner}, 3), EmptyBox(10, 8, 2, {Place(8, 8, 2), Place(11, 9, 1)}, 6)};
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer starts one further in and ends one earlier. The grid gives 20, 11 and 5
        // places, 36 in all, and the boxes queue 3, 3 and 6 more, which makes the 48.
        for (int y = 4 + layer; y <= 10 - layer; y += 2) {
            for (int x = 4 + layer; x <= 12 - layer; x += 2) {
                // The first box needs no layer check, as 5, 5 occurs only in the odd layer. The
                // second does: 10, 8 is also a place in layer 0, which has to stay.
                const auto isHere = [&](const DominoPtr& box) { return box->Position == Vector2Int{x, y}; };
                if (!isHere(tiles[0]) && !(layer == 2 && isHere(tiles[1])))
                    tiles.push_back(Place(x, y, layer));
            }
        }
    }
    return MapOf(tiles);
}

// The layer is left out, so tiles on different layers can overlap. Rectangles that only share an
// edge do not intersect, so neighbours don't count as covering each other.
QRectF Footprint(const MahjongDomino& tile)
{
    return QRectF(tile.Position.x, tile.Position.y, tile.Size.x, tile.Size.y);
}

/// A hasty player who taps tiles and boosters without waiting for anything.
class RandomPlayJourney : public Journey, public testing::WithParamInterface<int> {
protected:
    IMahjongService& Board() { return Resolve<IMahjongService>(); }
    bool HasPopup() { return Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups(); }

    MahjongDominoMap GenerateBoard()
    {
        // The seed is drawn from the player's own generator, so two boards of one test get
        // separate draws and still repeat for the same parameter.
        MahjongMapGenerator::MahjongMapGeneratorConfig config{.Map = Layout(), .Seed = m_Chance.Next()};
        config.GoldPlatesRule.emplace().LayerCount = {{-1, 3}};
        config.Rules.emplace().SecretTilesRule = {.Count = 8};
        // The numbers are sets, not tiles: 9 + 2 + 1 + 2 + 1 + 1 = 16 sets, which at three tiles a
        // set fill the 48 places exactly.
        for (const auto& [type, sets] : OrderedMap<std::string, int>{
                 {"Normal", 9}, {"Simple", 2}, {"Hard", 1}, {"SwapTile", 2}, {"RedBombTile", 1}, {"BlueBombTile", 1}}) {
            config.Rules->Rules[type].CombinationCount = sets;
            config.UniqIdsMapGenerator[type] = type == "Normal" ? 7 : 1;
        }
        return Resolve<MahjongMapGenerator::IMahjongMapGeneratorService>().Generate(config);
    }

    void Move()
    {
        if (HasPopup()) {
            // All three names are tried, since the kind of popup isn't known here; those that
            // can't be tapped are passed over.
            for (const char* button : {"disarm", "revive", "closeAd"})
                TapIfThere(button);
        } else if (m_Chance.Next(5) == 0) {
            // Undo is listed twice and so is drawn half the time, and the other two a quarter
            // each.
            TapIfThere(GetRandomElement(std::vector{"undo", "undo", "shuffle", "magnet"}, m_Chance));
        } else if (const DominoList free = FreeTiles(*this); !free.empty()) {
            TapTileNow(ChooseTile(free));
        }
        Frames(m_Chance.Next(3, 14));
    }

    // Needs at least one free tile. About half the time it prefers tiles like those in the hand,
    // which makes sets and lets the game be won; otherwise, or when nothing matches, it takes any
    // free tile.
    DominoPtr ChooseTile(const DominoList& free)
    {
        DominoList matching = free;
        std::erase_if(
            matching, [this](const DominoPtr& tile) { return !Board().MahjongHand().ContainsSimilarDomino(*tile); });
        return GetRandomElement(matching.empty() || m_Chance.Next(2) == 0 ? free : matching, m_Chance);
    }

    // Does not wait for the view: a tile that has no button at the moment is simply not tapped.
    void TapTileNow(const DominoPtr& tile)
    {
        if (const DominoButtonRef button = BoardView()->FindButton(tile))
            TapAt(button->Object().WorldPosition());
    }

    void TapIfThere(std::string_view name)
    {
        if (CanTap(name))
            TapAt(Find(name).WorldPosition());
    }

    /// Tiles only ever leave in whole sets.
    void ExpectNoTileLostOrDoubled()
    {
        DominoList tiles = MahjongGameBoxTile::BoxTileHelper::GetPlayableDominoes(Board().Dominoes());
        // Board and hand are counted together, so a tap or an undo that moves a tile between them
        // leaves the count as it was.
        std::ranges::copy(HandTiles(*this), std::back_inserter(tiles));
        TileCounts counts;
        for (const DominoPtr& tile : tiles)
            ++counts[tile->Key()];

        for (const auto& [kind, count] : counts) {
            // With sets of three, a kind may go from 6 to 3, but a count of 5 means that a tile
            // was lost or doubled.
            EXPECT_EQ(count % Board().GetDominoTypeDestructionCount(kind.Type), 0) << kind.Type << kind.Id;
            if (m_LastCounts)
                EXPECT_LE(count, m_LastCounts->GetOr(kind)) << kind.Type << kind.Id;
        }
        m_LastCounts = counts;
    }

    void ExpectLocksFollowThePlaces()
    {
        for (const DominoPtr& tile : Board().Dominoes()) {
            bool isCovered = false;
            for (const DominoPtr& other : Board().Dominoes()) {
                if (other == tile || !Footprint(*other).intersects(Footprint(*tile)))
                    continue;
                // Overlapping tiles must lie on different layers, or neither would cover the
                // other.
                EXPECT_NE(other->LayerId, tile->LayerId) << "two tiles at " << tile->Position.ToString();
                isCovered |= other->LayerId > tile->LayerId;
            }
            // Two booleans that must differ: a tile is unlocked exactly when nothing above
            // overlaps it.
            EXPECT_NE(tile->Unlocked, isCovered) << tile->Position.ToString();
        }
    }

    void PauseAndCompareViews()
    {
        const auto& system = Resolve<IMahjongGameSystem>();
        const auto isAtRest = [&] {
            return !Board().IsBusy() && !system.HandAnimationsInProgress() && !system.IsGameHandFirePaused()
                && !Resolve<BoosterMagnet::IBoosterMagnetSystem>().MagnetInProgress()
                && !Resolve<GameVisualRoutines::IGameVisualRoutinesService>().IsAnyRoutineRunning();
        };
        Until(isAtRest, 10, "the board to come to rest");
        Wait(1.5);
        // Asked after the waits, because the win or a popup may come during them. Such a pause is
        // not counted as a comparison.
        if (m_HasWon || HasPopup())
            return;
        CheckViewsEqualRules(*this);
        ++m_Comparisons;
    }

    Random m_Chance{GetParam()};
    // Empty before the first count and after a new map has loaded, when there is nothing to
    // compare with.
    std::optional<TileCounts> m_LastCounts;
    int m_Comparisons = 0;
    bool m_HasWon = false;
};

TEST_P(RandomPlayJourney, TapsBoostersAndSpecialTilesKeepTheBoardWhole)
{
    Seed = GetParam();
    StartAtLevel(*this, 9);
    Config("BombTilesConfig", R"({"RedBombDuration": 2, "BlueBombDuration": 6, "TimeToPulsation": 3})");
    Config("BoostersForAds", "{}");
    // Large stocks, so that the random boosters don't run out during a long game.
    Resolve<IRewardsService>().Collect(
        "test", {{"Coins", 400'000}, {"Undo", 500}, {"Shuffle", 500}, {"Magnet", 500}, {"EightCell", 2}});
    PlayMaps(*this, {GenerateBoard(), GenerateBoard()});
    // The second board brings its own tiles, which would look like doubled ones against the last
    // count of the first.
    Board().OnMapLoaded.Subscribe(this, [this] { m_LastCounts.reset(); });
    Resolve<Levels::ILevelsService>().OnWinLevel.Subscribe(this, [this] { m_HasWon = true; });

    for (int move = 1; move <= MaxMoves && !m_HasWon; ++move) {
        Move();
        ExpectNoTileLostOrDoubled();
        ExpectLocksFollowThePlaces();
        if (move % 15 == 0)
            PauseAndCompareViews();
        // Stops at the first move that breaks a rule, while the printed board still shows how it
        // happened.
        ASSERT_FALSE(HasFailure()) << "after move " << move << "\n" << DescribeBoard(*this);
    }
    EXPECT_TRUE(m_HasWon) << DescribeBoard(*this);
    // At one pause in 15 moves, the four comparisons needed take at least 60 moves, so a very
    // short game fails here.
    EXPECT_GT(m_Comparisons, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayJourney, testing::Values(2, 3, 7, 11, 13));

} // namespace
} // namespace Testing
