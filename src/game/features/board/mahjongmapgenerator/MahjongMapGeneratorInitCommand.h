/*
 * Binds the generator's interface to its implementation, so dependants can ask for
 * IMahjongMapGeneratorService without knowing the concrete class.
 */
#pragma once

#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongMapGenerator {

class MahjongMapGeneratorInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<IMahjongMapGeneratorService>().To<MahjongMapGeneratorService>(); }
};

} // namespace Features::MahjongMapGenerator
