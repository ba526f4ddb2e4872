/*
 * Flattens a list of tiles into plain records and builds new tiles from them. A record refers to
 * its type's name and its extensions by index, so `m_Types` and `m_Extensions` are valid for one
 * copy only and are emptied together with `m_Size`. The records themselves stay, for the next copy
 * to write over.
 */
#include "game/features/board/mahjonggame/MahjongDominoListCopy.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGame {

void DominoListCopy::CopyFrom(const DominoList& tiles)
{
    Clear();
    // Grown only: clearing the records would have each copy fill them with zeros first.
    if (m_Records.size() < tiles.size())
        m_Records.resize(tiles.size());
    m_Size = tiles.size();
    Record* record = m_Records.data();
    const std::string* lastType = nullptr;
    std::uint32_t type = 0;
    for (const DominoPtr& pointer : tiles) {
        const MahjongDomino& tile = *pointer;
        // Tiles side by side are mostly of one type: the last one's name is tried first.
        if (lastType == nullptr || *lastType != tile.Type) {
            type = TypeIndex(tile.Type);
            // `TypeIndex` may grow `m_Types` and move its strings, so the pointer is taken anew
            // after each call.
            lastType = &m_Types[type];
        }
        // Written for every tile, since a reused record may still hold an index from an earlier
        // copy.
        record->Extensions = 0;
        if (tile.BoxTileExtension || !tile.FeatureExtensions.empty()) {
            Extensions& clones = m_Extensions.emplace_back();
            if (tile.BoxTileExtension)
                clones.BoxTileExtension = tile.BoxTileExtension->Clone();
            clones.Features.reserve(tile.FeatureExtensions.size());
            for (const auto& extension : tile.FeatureExtensions)
                clones.Features.push_back(extension->Clone());
            // The size after the insertion is one past the index: the first tile with extensions
            // gets 1 and finds them at `m_Extensions[0]`.
            record->Extensions = static_cast<std::uint32_t>(m_Extensions.size());
        }
        record->Id = tile.Id;
        record->Size = tile.Size;
        record->Position = tile.Position;
        record->Weight = tile.Weight;
        record->LayerId = tile.LayerId;
        record->Type = type;
        record->Unlocked = tile.Unlocked;
        record->Collected = tile.Collected;
        ++record;
    }
}

DominoList DominoListCopy::MakeTiles()
{
    DominoList tiles;
    tiles.reserve(m_Size);
    // Stops at `m_Size`: after a copy of 100 tiles and then one of 60, records 60 to 99 are
    // leftovers whose indices may lie outside the present tables.
    for (const Record& record : std::span(m_Records).first(m_Size)) {
        auto tile = std::make_shared<MahjongDomino>();
        tile->Id = record.Id;
        tile->Unlocked = record.Unlocked;
        tile->Type = m_Types[record.Type];
        tile->Size = record.Size;
        tile->Position = record.Position;
        tile->Weight = record.Weight;
        tile->LayerId = record.LayerId;
        tile->Collected = record.Collected;
        if (record.Extensions != 0) {
            Extensions& clones = m_Extensions[record.Extensions - 1];
            // Moved rather than cloned again, which is why a copy makes its tiles only once and is
            // cleared below.
            tile->BoxTileExtension = std::move(clones.BoxTileExtension);
            tile->FeatureExtensions = std::move(clones.Features);
        }
        tiles.push_back(std::move(tile));
    }
    Clear();
    return tiles;
}

void DominoListCopy::Clear()
{
    m_Size = 0;
    m_Types.clear();
    m_Extensions.clear();
}

const std::vector<std::shared_ptr<IMahjongDominoFeatureExtension>>& DominoListCopy::NoFeatures()
{
    // Static, so that `ForEachCopyOf` can pass a reference for tiles without extensions.
    static const std::vector<std::shared_ptr<IMahjongDominoFeatureExtension>> none;
    return none;
}

std::uint32_t DominoListCopy::TypeIndex(const std::string& type)
{
    const auto found = std::ranges::find(m_Types, type);
    if (found != m_Types.end())
        return static_cast<std::uint32_t>(found - m_Types.begin());
    m_Types.push_back(type);
    return static_cast<std::uint32_t>(m_Types.size() - 1);
}

} // namespace Features::MahjongGame
