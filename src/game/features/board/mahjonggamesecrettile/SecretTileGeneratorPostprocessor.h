#pragma once

#include "game/features/board/mahjonggamesecrettile/SecretTilesConstants.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"

namespace Features::MahjongGameSecretTile {

/// Makes as many random tiles secret as the map's rules ask for.
class SecretTileGeneratorPostprocessor final : public MahjongMapGenerator::IGeneratorPostprocessor {
public:
    int Priority() const override { return SecretTilesConstants::SecretTileGenerationPriority; }
    void Process(MahjongGame::MahjongDominoMap& map, const MahjongMapGenerator::MahjongMapGeneratorConfig& config,
        Random& random) override;
};

} // namespace Features::MahjongGameSecretTile
