#pragma once

#include "engine/core/Random.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"

namespace Features::MahjongMapGenerator {

/// Where a rule's range of layers ends when it is left open.
inline constexpr int MaxLayer = 10000;

/// Changes the map before it is filled. Like all the generator's hooks, higher priorities run first.
class IGeneratorPreprocessor {
public:
    virtual ~IGeneratorPreprocessor() = default;
    virtual int Priority() const = 0;
    virtual void Process(
        MahjongGame::MahjongDominoMap& map, const MahjongMapGeneratorConfig& config, Random& random) = 0;
};

/// Changes the filled map.
class IGeneratorPostprocessor {
public:
    virtual ~IGeneratorPostprocessor() = default;
    virtual int Priority() const = 0;
    virtual void Process(
        MahjongGame::MahjongDominoMap& map, const MahjongMapGeneratorConfig& config, Random& random) = 0;
};

/// Shows the generator tiles that belong to a map without being in its list, such as the contents of boxes.
class IMapDominoesExtender {
public:
    virtual ~IMapDominoesExtender() = default;
    virtual int Priority() const = 0;
    virtual MahjongGame::DominoList GetAdditionalDominoes(const MahjongGame::MahjongDominoMap& map) = 0;
    /// The unfilled ones that a tile of this type and layer may take.
    virtual MahjongGame::DominoList GetAdditionalFreeDominoes(
        const MahjongGame::MahjongDominoMap& map, int layerId, const std::string& type) = 0;
};

/// Fills a layout with tiles in complete sets. The order of its draws is a contract: the seeds in the level
/// files were chosen by playing the boards they give.
class IMahjongMapGeneratorService {
public:
    virtual ~IMahjongMapGeneratorService() = default;

    /// Throws when there are no rules, or when they ask for more tiles than the layout has places.
    virtual MahjongGame::MahjongDominoMap Generate(const MahjongMapGeneratorConfig& config) = 0;

    virtual void AddMapDominoesExtender(std::shared_ptr<IMapDominoesExtender> extender) = 0;
    virtual void AddPostprocessor(std::shared_ptr<IGeneratorPostprocessor> postprocessor) = 0;
    virtual void AddPreprocessor(std::shared_ptr<IGeneratorPreprocessor> preprocessor) = 0;

    /// A subscriber may keep the random source and go on drawing from it.
    Event<std::shared_ptr<Random>, MahjongGame::MahjongDominoMap> OnMapGenerated;
};

} // namespace Features::MahjongMapGenerator
