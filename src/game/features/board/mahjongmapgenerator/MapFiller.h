#pragma once

#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"

#include <span>

namespace Features::MahjongMapGenerator {

/// Puts tiles onto the open places of one map. Every tile draws a layer, then a place; changing which
/// candidates a draw sees, or their order, changes every shipped level.
class MapFiller {
public:
    MapFiller(MahjongGame::MahjongDominoMap& map, std::span<const std::shared_ptr<IMapDominoesExtender>> extenders,
        Random& random);

    void FillRule(const std::string& type, const MahjongMapGeneratorRule& rule, int faceCount, int tilesPerSet);
    void FillGold(const MahjongMapGeneratorGoldPlatesRule& rule);

private:
    using Places = std::vector<MahjongGame::MahjongDomino*>;

    std::vector<int> DrawFaces(int faceCount, int setCount);
    /// `AnyLayer` when no layer of the range has room.
    int DrawLayer(std::string_view type, int from, int to);
    std::vector<int> LayersWithRoom(std::string_view placeType, int from, int to) const;
    /// Never empty: throws when the map is full.
    Places Candidates(int layer, bool canBeInBox, const std::string& type) const;
    MahjongGame::MahjongDomino& Take(const Places& candidates, int faceId);
    void MarkGold(const MahjongGame::DominoList& tiles) const;

    static constexpr int AnyLayer = -1;

    MahjongGame::MahjongDominoMap& m_Map;
    std::span<const std::shared_ptr<IMapDominoesExtender>> m_Extenders;
    Random& m_Random;
    /// The unfilled places of standard size, in map order.
    Places m_Open;
};

} // namespace Features::MahjongMapGenerator
