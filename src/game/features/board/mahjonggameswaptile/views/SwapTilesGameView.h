/*
 * Animates what the swap service announces. With a held tile, both buttons fly to each other's
 * places and change owners between the hand and the board zone; without one, matching is merely
 * paused for a moment.
 */
#pragma once

#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "game/features/board/mahjonggameswaptile/ISwapTilesService.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"

namespace Features::MahjongGameSwapTile {

/// Flies a swap tile and the hand's tile to each other's places.
class SwapTilesGameView : public Component {
    Q_OBJECT
    FIELD(Ref<MahjongGame::MahjongGameZone>, zone, m_MahjongGameZone)
    FIELD(Ref<MahjongGame::MahjongGameHand>, hand, m_MahjongGameHand)

public:
    // Must run before OnStart, which uses the service pointer at once.
    void Construct(ISwapTilesService& swapTilesService, MahjongGame::IMahjongGameSystem& gameSystem,
        Kestrel::Platform::SoundSystem::ISoundSystem& soundSystem);

private:
    void OnStart() override;

    // Reads both places and starts the flights before any button changes lists.
    void Swap(const MahjongGame::DominoPtr& held, const MahjongGame::DominoPtr& swapTile);
    void Fly(const MahjongGame::DominoButtonRef& button, QPointF target, int siblingIndex);
    // Takes the button by value because the coroutine goes on after Swap has returned.
    Task<> ReturnToBoard(MahjongGame::DominoButtonRef button);
    // A scope guard lifts the pause however the wait ends.
    Task<> HoldMatches();

    ISwapTilesService* m_SwapTilesService = nullptr;
    MahjongGame::IMahjongGameSystem* m_MahjongGameSystem = nullptr;
    Kestrel::Platform::SoundSystem::ISoundSystem* m_SoundSystem = nullptr;
};

} // namespace Features::MahjongGameSwapTile
