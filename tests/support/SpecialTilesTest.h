#pragma once

#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"
#include "support/BoosterTest.h"
#include "support/SpecialTiles.h"

namespace Testing {

/// The base of rule tests with every kind of tile and the boosters, for a player at level 30.
class SpecialTilesTest : public BoosterTest {
protected:
    SpecialTilesTest();

    template <class T>
    T& Resolve()
    {
        return m_Container.Resolve<T>();
    }

    void Play(DominoList tiles) { PlayLevel({MapOf(std::move(tiles))}); }
    /// Null when the board has no tile there.
    DominoPtr At(int x, int y, int layer = 0);
    /// Throws when the click is refused.
    DominoPtr Click(int x, int y, int layer = 0);
    /// Runs the generator's hooks over a map that is filled already.
    MahjongDominoMap Generate(
        DominoList tiles, Features::MahjongMapGenerator::MahjongMapGeneratorRules rules = {}, int seed = 1);
};

} // namespace Testing
