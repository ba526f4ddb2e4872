#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGame {

/// A copy of a list of tiles that shares nothing with them, kept as flat records: made again over an earlier copy, it
/// allocates nothing once its storage has grown, where a list of clones costs a tile each. Only the extensions, which
/// few tiles have, are cloned as they are. `MakeTiles` makes tiles of it again.
class DominoListCopy {
public:
    /// Replaces the copy with one of these tiles.
    void CopyFrom(const DominoList& tiles);
    /// New tiles, as `CloneAll` would have made them when the copy was made. The copy is empty after it: the tiles
    /// take its clones of the extensions.
    DominoList MakeTiles();
    void Clear();

    /// Calls `visit` with the extensions' clones of each copied tile that is `IsTheSameTo` this one.
    template <class Visit>
    void ForEachCopyOf(const MahjongDomino& tile, Visit visit) const
    {
        for (const Record& record : std::span(m_Records).first(m_Size)) {
            if (record.Id == tile.Id && record.Size == tile.Size && record.LayerId == tile.LayerId
                && record.Position == tile.Position && m_Types[record.Type] == tile.Type)
                visit(record.Extensions == 0 ? NoFeatures() : m_Extensions[record.Extensions - 1].Features);
        }
    }

private:
    /// A tile's parts but its type's name and its extensions.
    struct Record {
        int Id;
        Vector2Int Size;
        Vector2Int Position;
        int Weight;
        int LayerId;
        /// In `m_Types`.
        std::uint32_t Type;
        /// One past its place in `m_Extensions`, or 0 for a tile without any.
        std::uint32_t Extensions;
        bool Unlocked;
        bool Collected;
    };
    static_assert(std::is_trivially_copyable_v<Record>);

    struct Extensions {
        std::shared_ptr<MahjongGameBoxTile::BoxTileExtension> BoxTileExtension;
        std::vector<std::shared_ptr<IMahjongDominoFeatureExtension>> Features;
    };

    static const std::vector<std::shared_ptr<IMahjongDominoFeatureExtension>>& NoFeatures();
    std::uint32_t TypeIndex(const std::string& type);

    /// Those from `m_Size` on are left from longer copies.
    std::vector<Record> m_Records;
    std::size_t m_Size = 0;
    /// The distinct names of the copied tiles' types, a few for a whole board.
    std::vector<std::string> m_Types;
    std::vector<Extensions> m_Extensions;
};

} // namespace Features::MahjongGame
