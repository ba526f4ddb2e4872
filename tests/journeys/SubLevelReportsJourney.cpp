/*
 * Plays whole boards through the game and checks the analytics events sent when a board starts,
 * completes, overflows or is interrupted. Each test loads hand-made maps, plays them with taps and
 * boosters, then compares parameters of the latest event with exact JSON text. Because only the
 * latest event is read, the checks must stand right after the step that sends it. The expected
 * numbers follow from the tiles in the maps, so a changed map needs new numbers.
 */
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"
#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LosePlay.h"
#include "support/SpecialTiles.h"
#include "support/TestBoards.h"

namespace Testing {
namespace {

using namespace Features;
using namespace Features::MahjongGameTrackers;

class SubLevelReportsJourney : public Journey {
protected:
    IMahjongGameTrackersService& Trackers() { return Resolve<IMahjongGameTrackersService>(); }

    /// A parameter of the last event of that name, without white space.
    std::string Last(std::string_view event, const std::string& key) const
    {
        const auto events = Analytics(event);
        return events.empty() ? "no event" : Json::Parse(events.back().at(key)).Dump();
    }

    // Reads one number out of a parameter that is a JSON object. The whole object is parsed as a
    // map of integers, so this suits neither nested objects nor nulls. With no event, Last returns
    // text that is not such an object.
    int Member(std::string_view event, const std::string& key, const std::string& member) const
    {
        return Deserialize<OrderedMap<std::string, int>>(Last(event, key)).at(member);
    }

    std::size_t Count(std::string_view event) const { return Analytics(event).size(); }

    // Asks for the free tiles again before each tap, since taking a tile changes which are free.
    // The hand is waited for once, after the last tap. At least one tile must be free at each tap.
    void TapTiles(int count)
    {
        for (int tap = 0; tap < count; ++tap)
            TapTile(*this, FreeTiles(*this).front());
        UntilHandSettled(*this);
    }
};

TEST_F(SubLevelReportsJourney, EachBoardOfALevelIsReportedAtItsStartAndItsEnd)
{
    // Set before the game starts, because the day in active_events is compared with this clock.
    Clock.Utc = DateTime(2027, 3, 7, 12, 0, 0, DateTimeKind::Utc);
    StartAtLevel(*this, 5);
    UntilBoardReady(*this);
    // Both subscribers must be in place before PlayMaps, as the first board's start already
    // reports the time task: {4, 2, 90} comes out as seq_id 4, att 2 and t_left 90. The extra
    // member is looked for in the completed event.
    Trackers().SubLevelEventsParametersCollected.Subscribe(
        this, [](MahjongGameTrackerEvents& events) { events.TimeTask = {4, 2, 90}; });
    Trackers().SubLevelEndParametersDictionaryCreated.Subscribe(
        this, [](Json& parameters) { parameters.Members().push_back({"extra", 1}); });

    // Three plain tiles and two "Simple" ones on layers 0 and 1, which gives the expected
    // max_layer of 1.
    auto first =
        MapOf({Tile(0, 3, 3), Tile(0, 5, 3), Tile(0, 7, 3), Tile(1, 3, 7, 1, "Simple"), Tile(1, 9, 7, 0, "Simple")});
    // Indexes 3 and 4 are the "Simple" tiles. Making them wider splits the size counts into three
    // of (2, 2) and two of (4, 2).
    first.Dominoes[3]->Size = first.Dominoes[4]->Size = {4, 2};
    first.Dominoes[0]->FeatureExtensions.push_back(
        std::make_shared<MahjongGameSecretTile::SecretTileFeatureExtension>());
    // Two maps make one level of two boards, so is_sub_lvl_last is 0 for the first and 1 for the
    // second.
    PlayMaps(*this, {first, FlatMap("AAAAAA")});

    constexpr auto Started = "sublevel_started";
    EXPECT_EQ(Last(Started, "is_sub_lvl_last"), "0");
    EXPECT_EQ(Last(Started, "map_info"), R"({"map":"","set":"","max_layer":1})");
    EXPECT_EQ(Last(Started, "tiles_uniq_mech"), R"({"type":{"N":1,"S":1,"SE":1},"size":null})");
    EXPECT_EQ(Last(Started, "tiles_count_mech"), R"x({"type":{"N":3,"S":2,"SE":1},"size":{"(2, 2)":3,"(4, 2)":2}})x");
    EXPECT_EQ(Last(Started, "gold_tiles_count"), "0");
    EXPECT_EQ(Last(Started, "currencies_status"), R"({"l":3,"el":0,"c":300,"ap":5})");
    EXPECT_EQ(Last(Started, "active_events"),
        R"({"day":"2027-03-07","cr":null,"tm":null,"tt":{"seq_id":4,"att":2,"t_left":90}})");
    // Compared with the service's own count, so the player's starting stock can change without
    // breaking this.
    EXPECT_EQ(Member(Started, "boosters_status", "u"), Resolve<BoosterUndo::IBoosterUndoService>().UndoCount());
    EXPECT_THAT(Last(Started, "game_mode"), testing::HasSubstr(R"("core")"));

    Wait(3);
    WinBoard(*this);
    constexpr auto Completed = "sublevel_completed";
    EXPECT_EQ(Count("game_action"), 5);
    // Progress runs over the whole level: 5 tiles cleared of 5 + 6 is 45 percent, rounded down.
    EXPECT_EQ(Last(Completed, "sub_lvl_result"), R"({"res":1,"progr":45})");
    EXPECT_EQ(Last(Completed, "tiles_lvl"), R"({"ls":5,"lc":5,"lcbb":0})");
    EXPECT_EQ(Last(Completed, "extra"), "1");
    // The latest start event now belongs to the second board, which has begun by the time the
    // first win is through.
    EXPECT_EQ(Last(Started, "is_sub_lvl_last"), "1");
    EXPECT_EQ(Last(Started, "sub_level_info"), R"({"seed_id":0,"diff_type":1,"queue_index":{},"sub_lvl_id":1})");
    EXPECT_EQ(Last(Started, "sub_lvl"), "0");

    WinBoard(*this);
    EXPECT_EQ(Last(Completed, "sub_lvl"), "1");
    EXPECT_EQ(Last(Completed, "sub_lvl_result"), R"({"res":1,"progr":100})");
    // Six equal tiles make two triples, so the hand holds one, two and three tiles twice each. The
    // first board's taps are not in it.
    EXPECT_EQ(Last(Completed, "hand_status"), R"({"1":2,"2":2,"3":2})");
    // The level's time includes the three seconds waited on the first board, while the second
    // board's own time does not.
    EXPECT_GE(Member(Completed, "time_spent", "tsl") - Member(Completed, "time_spent", "tssl"), 3);
}

TEST_F(SubLevelReportsJourney, CountersLastThroughAnOverflowAndAReviveUntilThePlayerGivesUp)
{
    StartAtLevel(*this, 7);
    // Nine kinds, three of each, leave enough different tiles to fill the hand without a match.
    const auto map = FlatMap("ABCDEFGHIABCDEFGHIABCDEFGHI");
    PlayMaps(*this, {map});
    TapTiles(2);
    Tap("undo");
    Wait(1.5);

    constexpr auto Overflow = "sublevel_hand_overflow";
    LoseLevel(*this);
    EXPECT_EQ(Count("game_action"), 1);
    EXPECT_EQ(Member(Overflow, "sub_lvl_result", "res"), 0);
    // Two taps less one undone, then six more, leave 7 tiles taken of 27.
    EXPECT_EQ(Last(Overflow, "tiles_lvl"), R"({"ls":27,"lc":7,"lcbb":2})");
    // The types still count all 27 tiles, but the sizes count just the 20 left on the board: 27 -
    // 7.
    EXPECT_EQ(Last(Overflow, "tiles_count_mech"), R"x({"type":{"N":27},"size":{"(2, 2)":20}})x");

    Revive(*this);
    // An overflow that ends in a revive does not complete the board, so its counters go on to the
    // second loss, where both the undo and the revive show up.
    EXPECT_EQ(Count("sublevel_completed"), 0);
    LoseLevel(*this);
    GiveUp(*this);
    EXPECT_EQ(Member("sublevel_completed", "sub_lvl_result", "res"), 0);
    EXPECT_EQ(Last("sublevel_completed", "boosters_used"), R"({"u":1,"m":0,"s":0,"ec":0,"r":1,"d":0})");

    // Sent after the completed event to show that the booster and hand counters have been cleared
    // by then.
    Trackers().CustomLevelInterruptionHappened("sublevel_out_of_time");
    EXPECT_EQ(Last("sublevel_out_of_time", "boosters_used"), R"({"u":0,"m":0,"s":0,"ec":0,"r":0,"d":0})");
    EXPECT_EQ(Last("sublevel_out_of_time", "hand_status"), "{}");
}

TEST_F(SubLevelReportsJourney, ADisarmAMagnetAndTheEighthSlotHaveTheirOwnCounters)
{
    StartAtLevel(*this, 9);
    DominoList tiles = FlatMap("ABCDEFGHIJABCDEFGHIJABCDEFGHIJ").Dominoes;
    for (const int x : {3, 5, 7})
        tiles.push_back(BombTile(2, x, 14));
    PlayMaps(*this, {MapOf(tiles)});
    TapTiles(1);

    Tap("disarm");
    Tap("magnet");
    Wait(3);
    LoseLevel(*this);

    EXPECT_EQ(Last("sublevel_hand_overflow", "boosters_used"), R"({"u":0,"m":1,"s":0,"ec":1,"r":0,"d":1})");
}

TEST_F(SubLevelReportsJourney, APauseSilencesAllButTheMilestonesAndTheHandStatusOutlivesItsLevel)
{
    StartAtLevel(*this, 7);
    UntilBoardReady(*this);
    // Taken before the pause, as the level's own board has already been reported.
    const auto starts = Count("sublevel_started");

    Trackers().SetPaused(true);
    PlayMaps(*this, {FlatMap("ABABAB")});
    TapTiles(2);
    Tap("shuffle");
    Wait(2);
    Trackers().CustomLevelInterruptionHappened("sublevel_out_of_time");
    // The level goes to 35, past it to 36, over 50 to 51, then back to 7. Each milestone is
    // expected once, so the jump must not lose one and the way back must not repeat one.
    for (const int level : {35, 36, 51, 7})
        Resolve<UserProgress::IUserProgressService>().ChangeLevel("test", level);
    EXPECT_EQ(Count("sublevel_started"), starts);
    EXPECT_EQ(Count("game_action") + Count("sublevel_out_of_time"), 0);
    EXPECT_EQ(Count("lvl_35_completed"), 1);
    EXPECT_EQ(Count("lvl_50_completed"), 1);

    Trackers().SetPaused(false);
    Trackers().CustomLevelInterruptionHappened("sublevel_out_of_time");
    // The shuffle was used during the pause and is not counted afterwards.
    EXPECT_EQ(Member("sublevel_out_of_time", "boosters_used", "s"), 0);

    PlayMaps(*this, {FlatMap("AAA")});
    WinLevel(*this);
    // The two taps made during the pause still count: they add one each to sizes 1 and 2, and the
    // AAA board adds one each to 1, 2 and 3.
    EXPECT_EQ(Last("sublevel_completed", "hand_status"), R"({"1":2,"2":2,"3":1})");
}

} // namespace
} // namespace Testing
