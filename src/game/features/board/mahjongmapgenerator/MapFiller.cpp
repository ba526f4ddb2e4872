/*
 * Fills the open places of a map one tile at a time. For each tile a layer is chosen, Candidates
 * gathers the places that suit it, and Take draws one, writes its face and removes it from m_Open,
 * the list of places still free. FillRule and FillGold share that list and the random source, so
 * the order of their calls affects both which places remain and what is drawn.
 */
#include "game/features/board/mahjongmapgenerator/MapFiller.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"
#include "game/utils/CollectionsUtils.h"

#include <numeric>

namespace Features::MahjongMapGenerator {

using namespace MahjongGame;
using namespace Game::Utils::CollectionsUtils;

namespace {

constexpr std::string_view Untyped = MahjongDominoDefaultConstants::NoneTileName;

/// Far above any real board; it keeps a damaged file from asking for gigabytes.
constexpr int MaxFaces = 100'000;

} // namespace

MapFiller::MapFiller(
    MahjongDominoMap& map, std::span<const std::shared_ptr<IMapDominoesExtender>> extenders, Random& random)
    : m_Map(map), m_Extenders(extenders), m_Random(random)
{
    for (const DominoPtr& tile : map.Dominoes) {
        // Places that already have a face or another size are left out. The pointers are borrowed,
        // so the map must keep its tiles while the filler is in use.
        if (tile->Id == MahjongDomino::PlaceholderId && tile->Size == MahjongConstants::StandardTileSize)
            m_Open.push_back(tile.get());
    }
}

void MapFiller::FillRule(const std::string& type, const MahjongMapGeneratorRule& rule, int faceCount, int tilesPerSet)
{
    // Drawn before the check below on purpose: even a rule that places nothing uses up its
    // shuffle, and moving the return up would change the boards of existing seeds.
    const auto faces = DrawFaces(faceCount, rule.CombinationCount);
    if (tilesPerSet < 1)
        return;

    // Negative ends are opened: -1 to -1 becomes 0 to 10000.
    const int from = std::max(rule.LayersRule.FromLayer, 0);
    const int to = rule.LayersRule.ToLayer < 0 ? MaxLayer : rule.LayersRule.ToLayer;
    for (int set = 0; set < rule.CombinationCount; ++set) {
        // Faces are dealt in turn: five sets with the faces 1, 0 get 1, 0, 1, 0, 1. The list can't
        // be empty here, since one set or more yields at least one face.
        const int face = faces[static_cast<std::size_t>(set) % faces.size()];
        // The layer is drawn anew for each tile, so a set can spread over several layers.
        for (int tile = 0; tile < tilesPerSet; ++tile)
            Take(Candidates(DrawLayer(type, from, to), rule.IsCanBeInBox, type), face).Type = type;
    }
}

void MapFiller::FillGold(const MahjongMapGeneratorGoldPlatesRule& rule)
{
    for (const auto& [layer, count] : rule.LayerCount) {
        for (int plate = 0; plate < count; ++plate) {
            // A fixed layer uses no draw; only AnyLayer picks one, from those with untyped places.
            const int chosenLayer = layer == AnyLayer ? DrawLayer(Untyped, 0, MaxLayer) : layer;
            auto places = Candidates(chosenLayer, true, MahjongDominoDefaultConstants::NormalTileName);
            // A box can't be gold either, but its type already keeps it from being a candidate.
            std::erase_if(places, [](const MahjongDomino* place) {
                return place->TryGetExtension<MahjongGameSecretTile::SecretTileFeatureExtension>() != nullptr;
            });
            // Only the face is written here. MarkGold finds the tile by it later and adds the type
            // and the extension.
            Take(places, MahjongConstants::GoldTileIndex);
        }
    }

    // Works by face alone, so tiles the layout already gave the gold index are marked too, even
    // when no plates are asked for.
    MarkGold(m_Map.Dominoes);
    for (const auto& extender : m_Extenders)
        MarkGold(extender->GetAdditionalDominoes(m_Map));
}

std::vector<int> MapFiller::DrawFaces(int faceCount, int setCount)
{
    // Never more faces than sets: 5 faces for 3 sets gives 3, and 0 faces for 3 sets gives 1. No
    // sets are handled first, as clamp needs an upper bound of at least 1.
    const int count = setCount < 1 ? 0 : std::clamp(faceCount, 1, setCount);
    if (count > MaxFaces)
        throw InvalidMapException(Format("A map can't have {0} different faces", count));

    std::vector<int> faces(static_cast<std::size_t>(count));
    std::iota(faces.begin(), faces.end(), 0);
    return Shuffle(faces, m_Random);
}

int MapFiller::DrawLayer(std::string_view type, int from, int to)
{
    // Layers with places reserved for this type win over untyped ones. If neither has room,
    // AnyLayer is returned, and Candidates can still search the whole layout.
    auto layers = LayersWithRoom(type, from, to);
    if (layers.empty())
        layers = LayersWithRoom(Untyped, from, to);
    return layers.empty() ? AnyLayer : GetRandomElement(layers, m_Random);
}

std::vector<int> MapFiller::LayersWithRoom(std::string_view placeType, int from, int to) const
{
    std::vector<int> layers;
    for (const MahjongDomino* place : m_Open) {
        const int layer = place->LayerId;
        // Each layer is listed once however many places it has: places on layers 2, 0, 0, 0 give
        // 0, 2.
        if (from <= layer && layer <= to && place->Type == placeType
            && std::ranges::find(layers, layer) == layers.end())
            layers.push_back(layer);
    }
    // Makes the draw independent of the order in which the places are stored.
    std::ranges::sort(layers);
    return layers;
}

MapFiller::Places MapFiller::Candidates(int layer, bool canBeInBox, const std::string& type) const
{
    Places places;
    // Box places go in front of the board's. The draw picks from this list, so changing its order
    // changes the boards.
    if (canBeInBox) {
        for (const auto& extender : m_Extenders) {
            for (const DominoPtr& place : extender->GetAdditionalFreeDominoes(m_Map, layer, type))
                places.push_back(place.get());
        }
    }

    const auto isReserved = [&type](const MahjongDomino* place) { return place->Type == type; };
    const auto fits = [&](const MahjongDomino* place) { return place->Type == Untyped || isReserved(place); };
    std::ranges::copy_if(
        m_Open, std::back_inserter(places), [&](const auto* place) { return place->LayerId == layer && fits(place); });
    // Nothing fits on the chosen layer, so the layer is dropped, and with it the rule's range,
    // before giving up.
    if (places.empty())
        std::ranges::copy_if(m_Open, std::back_inserter(places), fits);
    if (places.empty())
        throw InvalidMapException(Format("The layout has no place left for a tile of type {0}", type));

    // One reserved place is enough to rule out the untyped ones: of untyped, reserved, untyped,
    // only the middle one stays.
    if (std::ranges::any_of(places, isReserved))
        std::erase_if(places, std::not_fn(isReserved));
    return places;
}

MahjongDomino& MapFiller::Take(const Places& candidates, int faceId)
{
    MahjongDomino* place = GetRandomElement(candidates, m_Random);
    place->Id = faceId;
    // Keeps the place from being drawn twice. Box places are not in m_Open, so for them this does
    // nothing.
    std::erase(m_Open, place);
    return *place;
}

void MapFiller::MarkGold(const DominoList& tiles) const
{
    for (const DominoPtr& tile : tiles) {
        if (tile->Id != MahjongConstants::GoldTileIndex)
            continue;
        tile->Type = MahjongDominoDefaultConstants::NormalTileName;
        tile->FeatureExtensions.push_back(
            std::make_shared<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>());
    }
}

} // namespace Features::MahjongMapGenerator
