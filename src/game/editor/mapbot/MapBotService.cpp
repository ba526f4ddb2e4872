/*
 * Runs one bot play of a map on the shared board service and returns its result together with the
 * config and info it was made with. PassMap first pauses the trackers and empties the eight-cell
 * stock, then builds a local MapBotPlay and lets it drive the board until Run returns. While it
 * runs, the play calls back into UseBooster, and the magnet's collect event feeds tiles into the
 * play's count.
 */
#include "game/editor/mapbot/MapBotService.h"

#include "engine/core/Resources.h"
#include "game/editor/mapbot/MapBotPlay.h"

namespace Features::MapBot {

MapBotService::MapBotService(MahjongGame::IMahjongService& board, BoosterMagnet::IBoosterMagnetService& magnet,
    BoosterShuffle::IBoosterShuffleService& shuffle, BoosterMagnet::BoosterMagnetUserModel& magnetModel,
    BoosterShuffle::BoosterShuffleUserModel& shuffleModel, MahjongGameTrackers::IMahjongGameTrackersService& trackers,
    BoosterEightCell::IBoosterEightCellService& eightCell)
    : m_MahjongService(board),
      m_BoosterMagnetService(magnet),
      m_BoosterShuffleService(shuffle),
      m_BoosterMagnetUserModel(magnetModel),
      m_BoosterShuffleUserModel(shuffleModel),
      m_MahjongGameTrackersService(trackers),
      m_EightCellService(eightCell),
      m_TilesPriorityAsset(Resources::Load<MapBotTilesPriorityAsset>(MapBotTilesPriorityAsset::ConfigPath)
              .value_or(MapBotTilesPriorityAsset()))
{
}

MapBotResult MapBotService::PassMap(
    const MahjongGame::MahjongDominoMap& map, const MapBotConfig& config, const MapBotInfo& info)
{
    m_MahjongGameTrackersService.SetPaused(true);
    // Resumes the trackers on each way out, also when Run throws.
    ScopeGuard unpause([this] { m_MahjongGameTrackersService.SetPaused(false); });

    // Adds the negated stock, so 3 held become an AddBooster of -3. With none held the call is
    // skipped.
    if (const int stock = m_EightCellService.EightCellCount(); stock > 0)
        m_EightCellService.AddBooster("bot", -stock);

    MapBotPlay play(m_MahjongService, config, m_TilesPriorityAsset.DominoTypesInOrderByPriority,
        std::bind_front(&MapBotService::UseBooster, this));
    // The play is also the owner of this subscription, because the lambda refers to a local that
    // is gone once PassMap returns.
    m_BoosterMagnetService.OnBeforeCollect.Subscribe(
        &play, [&play](const DominoList& tiles, bool) { play.TrackAdditiveDominoes(tiles); });

    MapBotResult result = play.Run(map);
    result.MapBotConfig = config;
    result.MapBotInfo = info;
    return result;
}

void MapBotService::UseBooster(MapBotBoosterType type, Random& random)
{
    // The bot brings its own booster, so that the use costs no coins.
    if (type == MapBotBoosterType::Shuffle) {
        // Raised before the use, so that there is one to spend even from a stock of zero.
        m_BoosterShuffleUserModel.SetAmount(m_BoosterShuffleUserModel.Amount() + 1);
        m_BoosterShuffleService.UseShuffle(&random);
    } else {
        m_BoosterMagnetUserModel.SetAmount(m_BoosterMagnetUserModel.Amount() + 1);
        m_BoosterMagnetService.UseMagnet(&random);
    }
}

} // namespace Features::MapBot
