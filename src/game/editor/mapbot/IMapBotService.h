#pragma once

#include "game/editor/mapbot/MapBotConfig.h"
#include "game/features/board/mahjonggame/MahjongDominoMap.h"

namespace Features::MapBot {

/// What the caller says about the tested map. The bot only carries it into the result.
struct MapBotInfo {
    std::string MapName;
    std::string MapSettingsName;
    std::string MapBotConfigName;
    int MapSeed = 0;
    int TotalMapDominoesCount = 0;
    int TotalGoldDominoesCount = 0;
    int MaxLayerId = 0;
    OrderedMap<std::string, int> UniqIdsMapGenerator;
    OrderedMap<std::string, int> DominoesCountByType;
    OrderedMap<int, int> DominoesCountByLayer;
};

/// What is counted during a play.
struct MapBotCounters {
    /// Gold tiles picked in time, and too late.
    int GoldDominoesCollected = 0;
    int GoldDominoesWasted = 0;
    /// For each k, how many collected lists held k tiles unlike their last one.
    OrderedMap<int, int> AdditiveDominoes;
    /// For each n, how many picks brought the hand to n tiles.
    OrderedMap<int, int> HandsStatus;
    std::vector<MapBotBoosterType> UsedBoosterTypes;
    OrderedMap<MapBotBoosterType, int> UsedBoostersByType;
};

struct MapBotResult : MapBotCounters {
    enum class StatusType { Passed, Failed };

    /// The play at one moment: "start", "booster_used" or "completed".
    struct MapBotEvent : MapBotCounters {
        std::string Name;
        int CurrentMapDominoesCount = 0;
        int CurrentGoldDominoesCount = 0;
        int CurrentGoldDominoesExpiredCount = 0;
    };

    MapBot::MapBotInfo MapBotInfo;
    MapBot::MapBotConfig MapBotConfig;
    StatusType Status = StatusType::Failed;
    /// With `Debug`: the board and the hand after each pick.
    std::vector<MahjongGame::MahjongDominoMap> DebugSteps;
    std::vector<MahjongGame::DominoList> DebugHands;
    std::vector<MapBotEvent> Events;

    bool IsCleanWin() const { return Status == StatusType::Passed && UsedBoosterTypes.empty(); }
};

class IMapBotService {
public:
    virtual ~IMapBotService() = default;

    /// Plays a generated map to its end, within the call, on the game's own board. So call it away from the board
    /// screen. When stuck it uses one booster and stops. The player loses any eighth slots they own.
    virtual MapBotResult PassMap(
        const MahjongGame::MahjongDominoMap& map, const MapBotConfig& config, const MapBotInfo& info = {}) = 0;
};

} // namespace Features::MapBot
