/*
 * Declares the service that arms, refills and disarms the bombs on the board and reports those
 * that have run out. Init has to be called before maps are generated, or their bombs get no
 * countdown. Being an Owner, the service is the subscriber for the click and shuffle events it
 * listens to.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggamebombtile/BombRemoteConfigs.h"
#include "game/features/board/mahjonggamebombtile/IBombTileService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameBombTile {

class BombTileService final : public IBombTileService, public Owner {
public:
    BombTileService(MahjongGame::IMahjongService& mahjongService,
        MahjongMapGenerator::IMahjongMapGeneratorService& generator, Kestrel::Template::Configs::IConfigService& config,
        BoosterShuffle::IBoosterShuffleService& shuffleService, Logger logger);

    void Init() override;
    int GetBombTileDuration(const std::string& dominoType) const override;
    // The argument is not used: listeners learn that a bomb exploded, not which one.
    void BombExploded(const std::string&) override { OnBombExploded.SafeInvoke(); }
    int GetBombTileTimeToPulse() const override;
    void DisarmBombs() override;
    bool HasExplodedBombs() const override;

    /// Gives every bomb of the map, in a box or not, its full countdown.
    void ArmBombs(const MahjongGame::MahjongDominoMap& map) const;

private:
    // Read from the config at each call; empty if the config is missing.
    std::optional<BombTileTimersRemoteConfig> Timers() const;
    // Runs before the click on a tile is handled, and ignores tiles that are not armed bombs.
    void DisarmBomb(const MahjongGame::DominoPtr& tile);
    // Runs after a shuffle and gives running bombs their full time back.
    void UpdateTimers();

    MahjongGame::IMahjongService& m_MahjongService;
    MahjongMapGenerator::IMahjongMapGeneratorService& m_Generator;
    Kestrel::Template::Configs::IConfigService& m_Config;
    BoosterShuffle::IBoosterShuffleService& m_ShuffleService;
    Logger m_Logger;
};

} // namespace Features::MahjongGameBombTile
