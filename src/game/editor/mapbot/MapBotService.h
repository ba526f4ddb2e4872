/*
 * Implements the bot service on references to the board, booster and tracker services, which must
 * outlive it, plus a priority list that it owns. PassMap lends a play the board, that list and
 * UseBooster as a callback, so the play asks for boosters but they are granted and spent here.
 */
#pragma once

#include "engine/core/Random.h"
#include "game/editor/mapbot/IMapBotService.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggametrackers/IMahjongGameTrackersService.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetUserModel.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleUserModel.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"

namespace Features::MapBot {

class MapBotService final : public IMapBotService {
public:
    MapBotService(MahjongGame::IMahjongService& board, BoosterMagnet::IBoosterMagnetService& magnet,
        BoosterShuffle::IBoosterShuffleService& shuffle, BoosterMagnet::BoosterMagnetUserModel& magnetModel,
        BoosterShuffle::BoosterShuffleUserModel& shuffleModel,
        MahjongGameTrackers::IMahjongGameTrackersService& trackers,
        BoosterEightCell::IBoosterEightCellService& eightCell);

    // The config is held by reference during the play and copied into the result only at the end,
    // so it must not change in between.
    MapBotResult PassMap(
        const MahjongGame::MahjongDominoMap& map, const MapBotConfig& config, const MapBotInfo& info) override;

private:
    // Shuffle goes to the shuffle service; any other type is served by the magnet.
    void UseBooster(MapBotBoosterType type, Random& random);

    MahjongGame::IMahjongService& m_MahjongService;
    BoosterMagnet::IBoosterMagnetService& m_BoosterMagnetService;
    BoosterShuffle::IBoosterShuffleService& m_BoosterShuffleService;
    BoosterMagnet::BoosterMagnetUserModel& m_BoosterMagnetUserModel;
    BoosterShuffle::BoosterShuffleUserModel& m_BoosterShuffleUserModel;
    MahjongGameTrackers::IMahjongGameTrackersService& m_MahjongGameTrackersService;
    BoosterEightCell::IBoosterEightCellService& m_EightCellService;
    // Loaded once in the constructor, or default-built when the load gives nothing. A running play
    // keeps a reference to its type list.
    MapBotTilesPriorityAsset m_TilesPriorityAsset;
};

} // namespace Features::MapBot
