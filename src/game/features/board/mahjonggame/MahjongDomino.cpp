#include "game/features/board/mahjonggame/MahjongDomino.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGame {

DominoPtr MahjongDomino::Clone() const
{
    auto clone = std::make_shared<MahjongDomino>(*this);
    if (BoxTileExtension)
        clone->BoxTileExtension = BoxTileExtension->Clone();
    for (auto& extension : clone->FeatureExtensions)
        extension = extension->Clone();
    return clone;
}

bool MahjongDomino::IsSameDominoVisual(const MahjongDomino& other) const
{
    return Id == other.Id && Size == other.Size && Type == other.Type;
}

bool MahjongDomino::IsSameDomino(const MahjongDomino& other) const
{
    return MahjongGameUtils::IsTheSameTo(*this, other) && Weight == other.Weight;
}

DominoList CloneAll(const DominoList& tiles)
{
    DominoList clones;
    clones.reserve(tiles.size());
    for (const DominoPtr& tile : tiles)
        clones.push_back(tile->Clone());
    return clones;
}

bool MahjongGameUtils::IsTheSameTo(const MahjongDomino& a, const MahjongDomino& b)
{
    return a.IsSameDominoVisual(b) && a.LayerId == b.LayerId && a.Position == b.Position;
}

} // namespace Features::MahjongGame
