#include "game/features/board/mahjonggame/MahjongDomino.h"

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGame {

DominoPtr MahjongDomino::Clone() const
{
    auto clone = std::make_shared<MahjongDomino>();
    CopyTo(*clone);
    return clone;
}

void MahjongDomino::CopyTo(MahjongDomino& target) const
{
    // Part by part, since most tiles have no extension and the same type as a spare's: a whole assignment would copy
    // both lists only to replace them. Clone takes this way too, so that no part can be left out here alone; the
    // undo's DominoListCopy keeps the same parts.
    target.Id = Id;
    target.Unlocked = Unlocked;
    if (target.Type != Type)
        target.Type = Type;
    target.Size = Size;
    target.Position = Position;
    target.Weight = Weight;
    target.LayerId = LayerId;
    target.Collected = Collected;
    target.BoxTileExtension = BoxTileExtension ? BoxTileExtension->Clone() : nullptr;
    target.FeatureExtensions.clear();
    for (const auto& extension : FeatureExtensions)
        target.FeatureExtensions.push_back(extension->Clone());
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
