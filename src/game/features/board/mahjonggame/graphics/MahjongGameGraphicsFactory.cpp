/*
 * Turns a level's maps and seeds into requests to the graphics provider, which keeps the faces and
 * their order. Seeds become fresh generators, and the maps are reduced to a sorted list of
 * distinct tile keys, box contents included. Calls about a tile pass its key together with the ids
 * unlocked at that moment, so the answer follows whichever processor currently replaces the
 * player's own list. Nothing about the current level is stored here.
 */
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsFactory.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/progress/levels/LevelServiceLoadMapsResult.h"

#include <algorithm>

namespace Features::MahjongGame {

namespace {

constexpr std::string_view BoxTileType = "BoxTile";

// One generator per seed, in the same order. Starting anew makes a call independent of how many
// numbers an earlier call drew.
std::vector<Random> GeneratorsFor(const std::vector<int>& seeds)
{
    return {seeds.begin(), seeds.end()};
}

void AddKind(std::vector<DominoKeyStruct>& kinds, const MahjongDomino& tile)
{
    if (DominoKeyStruct kind = tile.Key(); std::ranges::find(kinds, kind) == kinds.end())
        kinds.push_back(std::move(kind));
}

// Walks nested boxes depth first, so that a tile several boxes deep still counts when faces are
// drawn.
void AddBoxContents(std::vector<DominoKeyStruct>& kinds, const MahjongDomino& box)
{
    if (!box.BoxTileExtension)
        return;
    for (const DominoPtr& queued : box.BoxTileExtension->Dominoes())
        AddKind(kinds, *queued);
    for (const DominoPtr& inner : box.BoxTileExtension->Boxes()) {
        AddKind(kinds, *inner);
        AddBoxContents(kinds, *inner);
    }
}

std::vector<DominoKeyStruct> DistinctTiles(const std::vector<Levels::LevelServiceLoadMapResult>& levels)
{
    DominoList tiles;
    for (const auto& level : levels)
        tiles.insert(tiles.end(), level.Map.Dominoes.begin(), level.Map.Dominoes.end());

    std::vector<DominoKeyStruct> kinds;
    for (const DominoPtr& tile : tiles)
        AddKind(kinds, *tile);
    for (const DominoPtr& tile : tiles) {
        if (tile->Type == BoxTileType)
            AddBoxContents(kinds, *tile);
    }
    // Equal ids may differ in type or size; the stable sort keeps those in the order they were
    // met. Tiles with ids 7, 3 and 7 of one type and size come out as 3, 7.
    std::ranges::stable_sort(kinds, {}, &DominoKeyStruct::Id);
    return kinds;
}

} // namespace

MahjongGameGraphicsFactory::MahjongGameGraphicsFactory(
    MahjongGameGraphicsFactoryUserModel& userModel, IMahjongGameGraphicsProvider& provider, Logger logger)
    : m_FactoryUserModel(userModel), m_GraphicsProvider(provider), m_Logger(std::move(logger))
{
}

void MahjongGameGraphicsFactory::AddProcessor(std::shared_ptr<IMahjongGameGraphicsFactoryProcessor> processor)
{
    if (std::ranges::find(m_Processors, processor) != m_Processors.end())
        return;
    m_Processors.push_back(std::move(processor));
    // Equal priorities stay in order of registration. The order matters because the first usable
    // answer wins in `GetUnlockedIds`.
    std::ranges::stable_sort(m_Processors, {}, &IMahjongGameGraphicsFactoryProcessor::Priority);
}

void MahjongGameGraphicsFactory::GenerateLevelGraphics(
    const std::vector<int>& seeds, const std::vector<Levels::LevelServiceLoadMapResult>& levels)
{
    if (seeds.empty())
        return;
    auto randoms = GeneratorsFor(seeds);
    m_GraphicsProvider.GenerateLevelGraphics(randoms, DistinctTiles(levels), GetUnlockedIds());
}

void MahjongGameGraphicsFactory::MultiShuffle(const std::vector<int>& seeds)
{
    if (seeds.empty())
        return;
    auto randoms = GeneratorsFor(seeds);
    m_GraphicsProvider.MultiShuffle(randoms);
}

void MahjongGameGraphicsFactory::Shuffle(int seed)
{
    Random random(seed);
    m_GraphicsProvider.Shuffle(random);
}

void MahjongGameGraphicsFactory::SwapGraphicsIds(const MahjongDomino& tile, int targetId)
{
    m_GraphicsProvider.SwapGraphicsIds(tile.Key(), targetId, GetUnlockedIds());
}

std::optional<MahjongGameFace> MahjongGameGraphicsFactory::GetIcon(const MahjongDomino& tile)
{
    return m_GraphicsProvider.GetSceneObject(tile.Key(), GetUnlockedIds());
}

std::optional<int> MahjongGameGraphicsFactory::GetGraphicsId(const MahjongDomino& tile)
{
    return m_GraphicsProvider.GetGraphicsId(tile.Key(), GetUnlockedIds());
}

std::optional<MahjongGameFace> MahjongGameGraphicsFactory::GetIconByGraphicsId(int graphicsId)
{
    return m_GraphicsProvider.GetSceneObject(graphicsId);
}

GraphicsIds MahjongGameGraphicsFactory::GetUnlockedBaseGraphicsIds()
{
    const GraphicsIds unlocked = GetUnlockedIds();
    GraphicsIds ids = m_GraphicsProvider.GetGraphicsIdsByType(MahjongDominoDefaultConstants::BaseTilesName);
    // Filtering the provider's list, and not the unlocked one, keeps catalogue order and makes ids
    // repeated in the unlocked list harmless.
    std::erase_if(ids, [&](int id) { return std::ranges::find(unlocked, id) == unlocked.end(); });
    return ids;
}

// A processor's list is taken whole or not at all: with {4, 9} and no 9 in the catalogue, a
// warning is logged and the next processor is asked. An empty list passes the test and is
// returned, so nothing is unlocked. The player's saved list serves when no processor gives a
// usable one.
GraphicsIds MahjongGameGraphicsFactory::GetUnlockedIds()
{
    for (const auto& processor : m_Processors) {
        auto ids = processor->GetUnlockedGraphicsIds();
        if (!ids)
            continue;
        if (std::ranges::all_of(*ids, [this](int id) { return m_GraphicsProvider.Contains(id); }))
            return *std::move(ids);
        m_Logger.Warning("[GraphicsFactory] Processor's Graphics Were Unavailable");
    }
    return m_FactoryUserModel.UnlockedGraphicsIds();
}

} // namespace Features::MahjongGame
