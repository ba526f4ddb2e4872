#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsRecords.h"

namespace Features::Levels {
struct LevelServiceLoadMapResult;
}

namespace Features::MahjongGame {

/// Replaces the player's unlocked faces for a while.
class IMahjongGameGraphicsFactoryProcessor {
public:
    virtual ~IMahjongGameGraphicsFactoryProcessor() = default;

    /// The lowest is asked first.
    virtual int Priority() const = 0;
    /// None when the processor has no opinion now.
    virtual std::optional<GraphicsIds> GetUnlockedGraphicsIds() = 0;
};

/// Decides which face each group of equal tiles shows. The same seeds give the same faces.
class IMahjongGameGraphicsFactory {
public:
    virtual ~IMahjongGameGraphicsFactory() = default;

    virtual void AddProcessor(std::shared_ptr<IMahjongGameGraphicsFactoryProcessor> processor) = 0;

    /// A level starts with these two, given the same seeds. Without seeds they do nothing.
    virtual void GenerateLevelGraphics(
        const std::vector<int>& seeds, const std::vector<Levels::LevelServiceLoadMapResult>& levels) = 0;
    virtual void MultiShuffle(const std::vector<int>& seeds) = 0;
    virtual void Shuffle(int seed) = 0;

    /// Exchanges the tile's face with `targetId`, if the level has both.
    virtual void SwapGraphicsIds(const MahjongDomino& tile, int targetId) = 0;

    /// These two give nothing, and log an error, when the level has no face for such a tile.
    virtual std::optional<MahjongGameFace> GetIcon(const MahjongDomino& tile) = 0;
    virtual std::optional<int> GetGraphicsId(const MahjongDomino& tile) = 0;

    virtual std::optional<MahjongGameFace> GetIconByGraphicsId(int graphicsId) = 0;
    /// The unlocked "Normal" faces, in catalogue order.
    virtual GraphicsIds GetUnlockedBaseGraphicsIds() = 0;
};

} // namespace Features::MahjongGame
