/*
 * Holds the data of a sub-level's start, click and end reports and turns it into JSON. A `RECORD`
 * line pairs each field with the short key it is sent under, so a new field name leaves the sent
 * data alone while a new key changes it. The small records nest in three actions, whose
 * `ToDictionary` writes the whole tree. The tracker service fills the actions, subscribers may
 * then amend the start and end ones, and only after that is the JSON made.
 */
#pragma once

#include "game/features/board/mahjonggametrackers/MahjongGameTrackersConstants.h"

/// The wire form of the sub-level reports.
namespace Features::MahjongGameTrackers {

struct MahjongGameTrackerMapInfo {
    std::string MapName;
    std::string SettingName;
    // Highest layer among the tiles the map was loaded with; 0 for a map without tiles.
    int MaxLayer = 0;

    RECORD(As("map", MapName), As("set", SettingName), As("max_layer", MaxLayer))
};

struct MahjongGameTrackersSubLevelInfo {
    int SeedId = 0;
    // Belongs to the whole level, so its sub-levels share one value.
    int DifficultyType = 0;
    OrderedMap<std::string, int> QueueIndex;
    // Position in the level's list, from 0: the third sub-level has 2.
    int SubLevelId = 0;

    RECORD(As("seed_id", SeedId), As("diff_type", DifficultyType), As("queue_index", QueueIndex),
        As("sub_lvl_id", SubLevelId))
};

struct MahjongGameTrackerTilesCount {
    /// By the code of the tile type.
    OrderedMap<std::string, int> Type;
    /// By "(x, y)".
    std::optional<OrderedMap<std::string, int>> Size = {};

    RECORD(As("type", Type), As("size", Size))
};

struct MahjongGameTrackerTilesLevel {
    int TilesStartCount = 0;
    // Start count less the tiles still on the board: 144 at the start and 130 left give 14.
    int TilesCollected = 0;
    // What `TilesCollected` was when a booster first recorded it in this sub-level; 0 until then.
    int TilesCollectedBeforeFirstBooster = 0;

    RECORD(As("ls", TilesStartCount), As("lc", TilesCollected), As("lcbb", TilesCollectedBeforeFirstBooster))
};

// The service fills the collected number alone; the other two go out as 0 unless a subscriber sets
// them.
struct MahjongGameTrackerGoldTilesLevel {
    int TotalGoldPlatesLeft = 0;
    int TotalGoldPlatesCollected = 0;
    int TotalGoldPlatesWasted = 0;

    RECORD(As("lgc", TotalGoldPlatesLeft), As("lgcd", TotalGoldPlatesCollected), As("lgw", TotalGoldPlatesWasted))
};

// A game mode may replace the next three with derived records, which override `ToJson`.

struct MahjongGameTrackerSubLevelResult {
    /// 1 won, 0 not won; features set codes of their own.
    int Result = 0;
    /// Percent of the whole level's tiles.
    int TotalProgress = 0;

    RECORD(As("res", Result), As("progr", TotalProgress))
    virtual ~MahjongGameTrackerSubLevelResult() = default;
    // Writes `*this` as the base type, so a derived record that adds fields has to override this
    // to get them into the JSON.
    virtual Json ToJson() const { return RecordMapper::Write(*this); }
};

/// In whole seconds of game time.
struct MahjongGameTrackerTimeSpent {
    int TimeSinceLevelStarted = 0;
    int TimeSinceSubLevelStarted = 0;

    RECORD(As("tsl", TimeSinceLevelStarted), As("tssl", TimeSinceSubLevelStarted))
    virtual ~MahjongGameTrackerTimeSpent() = default;
    virtual Json ToJson() const { return RecordMapper::Write(*this); }
};

// Used in two senses: as a status it holds what the player owns, as `BoostersUsed` what was spent
// since the counters were last cleared.
struct MahjongGameTrackerBoosters {
    int Undo = 0;
    int Magnet = 0;
    int Shuffle = 0;
    int EightCell = 0;
    // `PlayerStatusReader` leaves this and `BombDisarm` at 0, so they carry a number of its own
    // only among the used boosters.
    int Revive = 0;
    int BombDisarm = 0;

    // Resets these six counters only; a derived record with more of them has to reset those
    // itself.
    void Clear() { Undo = Magnet = Shuffle = EightCell = Revive = BombDisarm = 0; }

    RECORD(As("u", Undo), As("m", Magnet), As("s", Shuffle), As("ec", EightCell), As("r", Revive), As("d", BombDisarm))
    virtual ~MahjongGameTrackerBoosters() = default;
    virtual Json ToJson() const { return RecordMapper::Write(*this); }
};

struct MahjongGameTrackerCurrencies {
    int Lives = 0;
    /// Seconds left.
    int EndlessLives = 0;
    std::int64_t Coins = 0;
    std::int64_t ApplicationPoints = 0;

    RECORD(As("l", Lives), As("el", EndlessLives), As("c", Coins), As("ap", ApplicationPoints))
};

struct MahjongGameTrackerGameMode {
    int StreakCount = 0;

    RECORD(As("str", StreakCount))
};

struct EventSubLevelModel {
    int SeqId = 0;
    int Attempted = 0;
    std::int64_t TimeLeft = 0;

    RECORD(As("seq_id", SeqId), As("att", Attempted), As("t_left", TimeLeft))
};

struct EventSubLevelModelWithStage {
    int SeqId = 0;
    int Attempted = 0;
    /// From 1.
    int Stage = 0;
    std::int64_t TimeLeft = 0;

    RECORD(As("seq_id", SeqId), As("att", Attempted), As("stg", Stage), As("t_left", TimeLeft))
};

/// Each event fills its own part while it runs.
struct MahjongGameTrackerEvents {
    // Set by the service before subscribers run; the optional parts below are left empty for them.
    std::string LocalDateTime;
    std::optional<EventSubLevelModelWithStage> CoinsRush = {};
    std::optional<EventSubLevelModelWithStage> TugMatch = {};
    std::optional<EventSubLevelModel> TimeTask = {};

    RECORD(As("day", LocalDateTime), As("cr", CoinsRush), As("tm", TugMatch), As("tt", TimeTask))
};

struct MahjongGameTrackersGameAction {
    static constexpr std::string_view EventName = MahjongGameTrackersConstants::GameActionEvent;

    MahjongGameTrackersSubLevelInfo SubLevelInfo;

    RECORD(As("sub_level_info", SubLevelInfo))
    Json ToDictionary() const { return ToJson(*this); }
};

struct MahjongGameTrackersSubLevelStartAction {
    static constexpr std::string_view EventName = MahjongGameTrackersConstants::SubLevelStartedEvent;

    // Sent as a number: 1 for the last sub-level of the level, otherwise 0.
    int IsSubLvlLast = 0;
    MahjongGameTrackerMapInfo MapInfo;
    /// Whole sets, where `TilesCountMech` has single tiles.
    MahjongGameTrackerTilesCount TilesUniqMech;
    MahjongGameTrackersSubLevelInfo SubLevelInfo;
    MahjongGameTrackerTilesCount TilesCountMech;
    int GoldTilesCount = 0;
    // Held by pointer because a derived record stored by value would lose its own fields.
    std::shared_ptr<MahjongGameTrackerBoosters> BoostersStatus;
    MahjongGameTrackerCurrencies CurrenciesStatus;
    MahjongGameTrackerEvents ActiveEvents;

    RECORD(As("is_sub_lvl_last", IsSubLvlLast), As("map_info", MapInfo), As("tiles_uniq_mech", TilesUniqMech),
        As("sub_level_info", SubLevelInfo), As("tiles_count_mech", TilesCountMech),
        As("gold_tiles_count", GoldTilesCount), As("boosters_status", BoostersStatus),
        As("currencies_status", CurrenciesStatus), As("active_events", ActiveEvents))
    Json ToDictionary() const { return ToJson(*this); }
};

/// Its sender names the event.
struct MahjongGameTrackerSubLevelEndAction {
    int IsSubLvlLast = 0;
    MahjongGameTrackerMapInfo MapInfo;
    MahjongGameTrackerTilesCount TilesUniqMech;
    MahjongGameTrackersSubLevelInfo SubLevelInfo;
    MahjongGameTrackerTilesLevel TilesLvl;
    MahjongGameTrackerTilesCount TilesCountMech;
    MahjongGameTrackerGoldTilesLevel GoldTilesLvl;
    // `ReportEnd` creates this and `TimeSpent` before it hands the action to subscribers, so they
    // can write through both pointers.
    std::shared_ptr<MahjongGameTrackerSubLevelResult> SubLvlResult;
    std::shared_ptr<MahjongGameTrackerTimeSpent> TimeSpent;
    /// How often each weight of the hand was reached.
    OrderedMap<int, int> HandStatus;
    // A copy of the running counters: clearing those afterwards leaves the report as it was.
    std::shared_ptr<MahjongGameTrackerBoosters> BoostersUsed;
    std::shared_ptr<MahjongGameTrackerBoosters> BoostersStatus;
    MahjongGameTrackerCurrencies CurrenciesStatus;
    MahjongGameTrackerEvents ActiveEvents;

    RECORD(As("is_sub_lvl_last", IsSubLvlLast), As("map_info", MapInfo), As("tiles_uniq_mech", TilesUniqMech),
        As("sub_level_info", SubLevelInfo), As("tiles_lvl", TilesLvl), As("tiles_count_mech", TilesCountMech),
        As("gold_tiles_lvl", GoldTilesLvl), As("sub_lvl_result", SubLvlResult), As("time_spent", TimeSpent),
        As("hand_status", HandStatus), As("boosters_used", BoostersUsed), As("boosters_status", BoostersStatus),
        As("currencies_status", CurrenciesStatus), As("active_events", ActiveEvents))
    Json ToDictionary() const { return ToJson(*this); }
};

} // namespace Features::MahjongGameTrackers
