/*
 * Draws the cover of a secret tile and plays its removal. UpdateView creates or destroys the cover
 * according to the tile's mark, while the service's event starts the reveal coroutine. Since the
 * mark is gone before the animation starts, m_IsToReveal keeps UpdateView from destroying the
 * cover too early.
 */
#include "game/features/board/mahjonggamesecrettile/views/SecretTilesDominoButton.h"

#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"
#include "game/features/board/mahjonggamesecrettile/SecretTilesConstants.h"

namespace Features::MahjongGameSecretTile {

using namespace MahjongGame;

REGISTER_QML_TYPE(SecretTilesDominoButton)

void SecretTilesDominoButton::Construct(ISecretTilesService& secretTilesService,
    IMahjongGameGraphicsFactory& graphicsFactory, IMahjongGameSystem& gameSystem)
{
    m_SecretTilesService = &secretTilesService;
    m_MahjongGameGraphicsFactory = &graphicsFactory;
    m_MahjongGameSystem = &gameSystem;
}

void SecretTilesDominoButton::OnStart()
{
    m_SecretTilesService->OnSecretRevealed.Subscribe(this, [this](const DominoPtr& tile) {
        // The event reaches the button of every tile, so each checks whether the tile is its own;
        // id alone would also match its twins.
        if (m_Model && tile->Id == m_Model->Id && tile->LayerId == m_Model->LayerId
            && tile->Position == m_Model->Position)
            RevealSecretAfterFlyAnimation();
    });
}

void SecretTilesDominoButton::UpdateView()
{
    if (!m_SecretTilesService->IsSecretTile(*m_Model)) {
        if (!m_IsToReveal)
            m_Icon.Destroy();
    } else if (m_Model->Type == MahjongDominoDefaultConstants::NormalTileName && m_IconView) {
        ShowOverlay();
    }
}

void SecretTilesDominoButton::ShowOverlay()
{
    if (m_Icon.IsDestroyed()) {
        // Only the copy changes its type, to fetch the cover's icon; the model keeps its real one.
        MahjongDomino disguised = *m_Model;
        disguised.Type = SecretTilesConstants::SecretTileName;
        const auto overlay = m_MahjongGameGraphicsFactory->GetIcon(disguised);
        if (!overlay)
            return;
        // Inside the face, so that it is pressed and flies with it.
        m_Icon = InstantiateFace(*overlay, m_IconView->Object());
    }
    // Repeated on each update, so that the cover stays above siblings added later.
    m_Icon.SetAsLastSibling();
}

Task<> SecretTilesDominoButton::RevealSecretAfterFlyAnimation()
{
    m_IsToReveal = true;
    m_MahjongGameSystem->SetIsGameHandFirePaused(true);
    // Lifts the pause and the flag at the end, also when a wait throws.
    const ScopeGuard revealed([this] {
        m_MahjongGameSystem->SetIsGameHandFirePaused(false);
        m_IsToReveal = false;
    });

    // With a flight of 0.5 seconds, the hand stays paused for 0.5 + 1.2 = 1.7 seconds.
    co_await Wait::Seconds(Object().Require<MahjongGameDominoButton>()->GetFlyTime());
    // A tile without a cover or animator skips the trigger but still waits the full time.
    if (const auto animator = m_Icon ? m_Icon.Get<Animator>() : nullptr)
        animator->SetTrigger("Reveal");
    co_await Wait::Seconds(SecretTilesConstants::RevealDuration);
}

} // namespace Features::MahjongGameSecretTile
