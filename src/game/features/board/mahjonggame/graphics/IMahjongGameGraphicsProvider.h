#pragma once

#include "engine/core/Random.h"
#include "game/features/board/mahjonggame/MahjongDomino.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsRecords.h"

#include <span>

namespace Features::MahjongGame {

/// Makes faces more or less likely to be drawn for a level.
class IMahjongGraphicsWeightProcessor {
public:
    virtual ~IMahjongGraphicsWeightProcessor() = default;

    /// The highest runs first.
    virtual int Priority() const = 0;
    /// Gets the candidates that no earlier processor has marked.
    virtual void ProcessWeights(std::span<MahjongGameWeightedSelectionDomino* const> candidates,
        const MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection) = 0;
};

/// Holds downloaded faces back. An id that has once been available stays so.
class IMahjongGameGraphicsAvailabilityProcessor {
public:
    virtual ~IMahjongGameGraphicsAvailabilityProcessor() = default;
    virtual bool IsAvailable(int id) = 0;
};

/// Owns the catalogue of tile faces and the faces chosen for the level. Processors must last as long as it does.
class IMahjongGameGraphicsProvider {
public:
    virtual ~IMahjongGameGraphicsProvider() = default;

    /// Before the downloadable catalogue is fetched.
    Event<> OnGraphicsFetching;

    virtual void Init() = 0;
    /// The player has reached the level from which faces are downloaded.
    virtual bool CanDownload() const = 0;
    virtual void AddAvailabilityProcessor(IMahjongGameGraphicsAvailabilityProcessor& processor) = 0;
    virtual void AddWeightProcessor(IMahjongGraphicsWeightProcessor& processor) = 0;

    /// Draws a face for each "Normal" kind among `dominoes`, the level's distinct tiles by ascending id.
    virtual void GenerateLevelGraphics(
        std::span<Random> randoms, const std::vector<DominoKeyStruct>& dominoes, const GraphicsIds& availableIds) = 0;
    virtual void MultiShuffle(std::span<Random> randoms) = 0;
    virtual void Shuffle(Random& random) = 0;
    virtual void SwapGraphicsIds(const DominoKeyStruct& tile, int targetId, const GraphicsIds& availableIds) = 0;

    virtual std::optional<MahjongGameFace> GetSceneObject(int graphicsId) = 0;
    /// These two give nothing, and log an error, when the level has no face for such a tile.
    virtual std::optional<MahjongGameFace> GetSceneObject(
        const DominoKeyStruct& tile, const GraphicsIds& availableIds) = 0;
    virtual std::optional<int> GetGraphicsId(const DominoKeyStruct& tile, const GraphicsIds& availableIds) = 0;

    /// Available faces only, type after type.
    virtual GraphicsIds GetGraphicsIdsByType(const std::vector<std::string>& types) = 0;
    virtual GraphicsIds GetPossibleIds() = 0;
    /// Loads the built-in catalogue, once.
    virtual Task<> PreloadInternalGraphicsIfNeeded() = 0;
    /// In the catalogue, and available.
    virtual bool Contains(int id) = 0;
};

} // namespace Features::MahjongGame
