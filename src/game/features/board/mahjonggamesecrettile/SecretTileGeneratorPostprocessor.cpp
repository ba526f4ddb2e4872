/*
 * Adds the secret mark to randomly drawn tiles of a generated map. Process gathers the candidates,
 * first the board's eligible tiles and then the ones queued in boxes, and draws from them without
 * replacement. The order of the list decides which tile a given random number picks.
 */
#include "game/features/board/mahjonggamesecrettile/SecretTileGeneratorPostprocessor.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"

namespace Features::MahjongGameSecretTile {
namespace {

using namespace MahjongGame;
using namespace MahjongMapGenerator;

bool IsCandidate(const MahjongDomino& tile, const MahjongMapGeneratorSecretTilesRule& rule)
{
    // Both ends count, and a negative ToLayer means no upper limit: 1 to 1 takes layer 1 alone, 1
    // to -1 takes layer 1 and all above.
    const bool isInRange = tile.LayerId >= rule.FromLayer && (rule.ToLayer < 0 || tile.LayerId <= rule.ToLayer);
    return isInRange && tile.Id != MahjongConstants::GoldTileIndex
        && tile.Type == MahjongDominoDefaultConstants::NormalTileName
        && !tile.TryGetExtension<SecretTileFeatureExtension>();
}

/// Inner boxes come before a box's own queue here, unlike everywhere else; the seeds depend on it.
void AddQueuedTiles(const DominoList& tiles, DominoList& candidates)
{
    for (const DominoPtr& tile : tiles) {
        if (const auto& box = tile->BoxTileExtension) {
            AddQueuedTiles(box->Boxes(), candidates);
            std::ranges::copy(box->Dominoes(), std::back_inserter(candidates));
        }
    }
}

} // namespace

void SecretTileGeneratorPostprocessor::Process(
    MahjongDominoMap& map, const MahjongMapGeneratorConfig& config, Random& random)
{
    if (!config.Rules || !config.Rules->SecretTilesRule)
        return;
    const MahjongMapGeneratorSecretTilesRule& rule = *config.Rules->SecretTilesRule;

    DominoList candidates = map.Dominoes;
    std::erase_if(candidates, [&](const DominoPtr& tile) { return !IsCandidate(*tile, rule); });
    // Added after the filter, so the layer range and the type check do not apply to queued tiles.
    AddQueuedTiles(map.Dominoes, candidates);

    for (int drawn = 0; drawn < rule.Count && !candidates.empty(); ++drawn) {
        const auto chosen = candidates.begin() + random.Next(0, static_cast<int>(candidates.size()));
        // A queued tile may carry the mark already; it gets no second one, but the draw still
        // counts.
        if (!(*chosen)->TryGetExtension<SecretTileFeatureExtension>())
            (*chosen)->FeatureExtensions.push_back(std::make_shared<SecretTileFeatureExtension>());
        // No tile is drawn twice, so five candidates with a Count of 99 end the loop after five
        // draws.
        candidates.erase(chosen);
    }
}

} // namespace Features::MahjongGameSecretTile
