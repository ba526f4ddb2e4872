#pragma once

#include "game/editor/mapbot/IMapBotService.h"
#include "game/editor/mapbot/MapBotTopPriorityCombination.h"

namespace Features::MapBot {

/// One play of one map. It listens to the board only while it lives, so a person's later game is left alone.
class MapBotPlay : public Owner {
public:
    using Booster = std::function<void(MapBotBoosterType type, Random& random)>;

    MapBotPlay(MahjongGame::IMahjongService& board, const MapBotConfig& config,
        const std::vector<std::string>& priorityTypes, Booster useBooster);

    MapBotResult Run(const MahjongGame::MahjongDominoMap& map);
    /// Counts a list of tiles that were collected together.
    void TrackAdditiveDominoes(const DominoList& tiles);

private:
    /// False when the bot is stuck.
    bool BotMakeOneIteration();
    DominoList TakeUrgentDominoes(const DominoGroups& freeGroups) const;
    DominoList TakeWhatFits(DominoList group) const;
    DominoList TakeDominoesFromHandOrField(const DominoGroups& freeGroups);
    DominoList FillHandWhenNoAvailableCombinations();
    /// False when no click was accepted.
    bool Collect(DominoList picks);
    void UseBooster();

    void BeforeClick(const DominoPtr& tile);
    void TrackSnapshotForDebug();
    void TrackEvent(std::string name);

    MahjongGame::IMahjongService& m_Board;
    const MapBotConfig& m_Config;
    const std::vector<std::string>& m_PriorityTypes;
    Booster m_UseBooster;
    Random m_Random;
    MapBotTopPriorityCombination m_Chooser;
    Vector2Int m_GridSize;
    MapBotResult m_Result;
};

} // namespace Features::MapBot
