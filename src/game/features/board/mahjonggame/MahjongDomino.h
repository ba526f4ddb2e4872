#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameBoxTile {
class BoxTileExtension;
}

namespace Features::MahjongGame {

struct MahjongDomino;

/// A tile has an identity: the board, the hand and the views share one object, and copy it only by `Clone`.
using DominoPtr = std::shared_ptr<MahjongDomino>;
using DominoList = std::vector<DominoPtr>;

/// A special-tile feature's data on one tile. To be stored in maps, a class is listed in MahjongMapJson.cpp.
class IMahjongDominoFeatureExtension {
public:
    virtual ~IMahjongDominoFeatureExtension() = default;

    virtual std::shared_ptr<IMahjongDominoFeatureExtension> Clone() const = 0;
};

/// Tiles with equal keys clear together.
struct DominoKeyStruct {
    std::string Type;
    Vector2Int Size;
    int Id = 0;

    bool operator==(const DominoKeyStruct&) const = default;
};

/// The first of the extensions of that class, or null.
template <class T>
std::shared_ptr<T> FirstExtension(std::span<const std::shared_ptr<IMahjongDominoFeatureExtension>> extensions)
{
    for (const auto& extension : extensions) {
        if (auto found = std::dynamic_pointer_cast<T>(extension))
            return found;
    }
    return nullptr;
}

/// One tile. It covers `Size` cells of layer `LayerId`, from the top left cell `Position` (x is the column).
struct MahjongDomino {
    /// The `Id` of a layout place that the generator has not filled.
    static constexpr int PlaceholderId = -1;

    int Id = 0;
    /// No tile of a higher layer covers this one. Kept up to date by the rules while the tile is on the board.
    bool Unlocked = false;
    /// Empty stands for null in a map file.
    std::string Type;
    Vector2Int Size;
    Vector2Int Position;
    /// How many slots of the hand the tile takes.
    int Weight = 0;
    int LayerId = 0;
    bool Collected = false;
    std::shared_ptr<MahjongGameBoxTile::BoxTileExtension> BoxTileExtension;
    /// Never holds null.
    std::vector<std::shared_ptr<IMahjongDominoFeatureExtension>> FeatureExtensions;

    /// A copy that shares nothing with this tile.
    DominoPtr Clone() const;
    /// Makes the target such a copy, in place.
    void CopyTo(MahjongDomino& target) const;

    DominoKeyStruct Key() const { return {Type, Size, Id}; }
    /// Equal `Id`, `Size` and `Type`: the two look alike and clear together.
    bool IsSameDominoVisual(const MahjongDomino& other) const;
    /// Alike, in the same place and of the same weight.
    bool IsSameDomino(const MahjongDomino& other) const;

    /// The first extension of that class, or null.
    template <class T>
    std::shared_ptr<T> TryGetExtension() const
    {
        return FirstExtension<T>(FeatureExtensions);
    }

    Json ToJson() const;
    void FromJson(const Json& json);
};

DominoList CloneAll(const DominoList& tiles);

namespace MahjongGameUtils {

/// Alike and in the same place: finds "the same" tile again after cloning.
bool IsTheSameTo(const MahjongDomino& a, const MahjongDomino& b);

} // namespace MahjongGameUtils
} // namespace Features::MahjongGame

/// A list of tiles never holds null, whatever a file says.
template <>
struct Engine::JsonConverter<Features::MahjongGame::DominoPtr> {
    static Json Write(const Features::MahjongGame::DominoPtr& tile);
    static void Read(const Json& json, Features::MahjongGame::DominoPtr& tile);
};
