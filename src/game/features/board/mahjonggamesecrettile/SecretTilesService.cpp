/*
 * Removes the secret mark from picked tiles and keeps it off after an undo. Clicks and forced
 * reveals both go through RevealSecretDomino, which records a clone of the tile and raises the
 * event. After an undo the records are matched against the board, and a new map clears them.
 */
#include "game/features/board/mahjonggamesecrettile/SecretTilesService.h"

#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileGeneratorPostprocessor.h"

namespace Features::MahjongGameSecretTile {
namespace {

using namespace MahjongGame;

/// False when the tile hides nothing.
bool TryRemoveSecret(MahjongDomino& tile)
{
    const auto secret = tile.TryGetExtension<SecretTileFeatureExtension>();
    if (!secret || secret->SecretRevealed)
        return false;

    // Set before the removal, so that code still holding the extension sees it as revealed.
    secret->SecretRevealed = true;
    std::erase_if(tile.FeatureExtensions,
        [](const auto& extension) { return dynamic_cast<SecretTileFeatureExtension*>(extension.get()) != nullptr; });
    return true;
}

} // namespace

SecretTilesService::SecretTilesService(IMahjongService& mahjongService,
    MahjongMapGenerator::IMahjongMapGeneratorService& generator, BoosterUndo::IBoosterUndoService& undoService)
    : m_MahjongService(mahjongService), m_MahjongMapGeneratorService(generator), m_BoosterUndoService(undoService)
{
}

void SecretTilesService::Init()
{
    // Records of the previous map could otherwise match tiles of the new one.
    m_MahjongService.OnMapLoaded.Subscribe(this, [this] { m_RevealedTiles.clear(); });
    m_BoosterUndoService.OnAfterUndo.Subscribe(this, &SecretTilesService::DiscardUndoSecretTilesState);
    m_MahjongService.OnBeforeClick.Subscribe(this, &SecretTilesService::RevealSecretDomino);
    m_MahjongMapGeneratorService.AddPostprocessor(std::make_shared<SecretTileGeneratorPostprocessor>());
}

bool SecretTilesService::IsSecretTile(const MahjongDomino& tile) const
{
    return tile.TryGetExtension<SecretTileFeatureExtension>() != nullptr;
}

void SecretTilesService::RevealSecretDomino(const DominoPtr& tile)
{
    // A tile without a mark stops here, so picking it again after an undo adds no record and
    // raises no event.
    if (!TryRemoveSecret(*tile))
        return;
    // A copy keeps the place that an undo brings the tile back to, even when a swap moves the tile meanwhile.
    m_RevealedTiles.push_back(tile->Clone());
    OnSecretRevealed.SafeInvoke(tile);
}

// Strips the mark without raising OnSecretRevealed, since the reveal was already announced at the
// first pick.
void SecretTilesService::DiscardUndoSecretTilesState()
{
    for (const DominoPtr& tile : m_MahjongService.Dominoes()) {
        // Compares with the clone as it was at the reveal, not with the tile's present state.
        const auto isSame = [&](const DominoPtr& revealed) { return MahjongGameUtils::IsTheSameTo(*tile, *revealed); };
        if (std::ranges::any_of(m_RevealedTiles, isSame))
            TryRemoveSecret(*tile);
    }
}

} // namespace Features::MahjongGameSecretTile
