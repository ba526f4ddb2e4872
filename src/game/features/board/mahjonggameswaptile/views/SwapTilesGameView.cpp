#include "game/features/board/mahjonggameswaptile/views/SwapTilesGameView.h"

#include "game/features/board/mahjonggameswaptile/SwapTilesAnimationData.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesConstants.h"

#include "engine/scene/tweens/Tweens.h"

namespace Features::MahjongGameSwapTile {
namespace {

using namespace MahjongGame;
using namespace SwapTilesConstants;

constexpr float ResortDelay = 0.1f;
constexpr float SettleTime = 0.1f;

/// By the tile object, not its look and place: a box puts equal tiles on one place, and the hand may hold several.
DominoButtonRef ButtonOf(const DominoButtonList& buttons, const DominoPtr& tile)
{
    const auto found = std::ranges::find(buttons, tile, [](const DominoButtonRef& button) { return button->Model(); });
    if (found == buttons.end())
        throw InvalidOperationException("A swapped tile has no button");
    return *found;
}

} // namespace

REGISTER_QML_TYPE(SwapTilesGameView)

void SwapTilesGameView::Construct(ISwapTilesService& swapTilesService, IMahjongGameSystem& gameSystem,
    Kestrel::Platform::SoundSystem::ISoundSystem& soundSystem)
{
    m_SwapTilesService = &swapTilesService;
    m_MahjongGameSystem = &gameSystem;
    m_SoundSystem = &soundSystem;
}

void SwapTilesGameView::OnStart()
{
    m_SwapTilesService->OnSwapTiles.Subscribe(this, [this](const DominoPtr& held, const DominoPtr& swapTile) {
        if (held)
            Swap(held, swapTile);
        else
            HoldMatches();
    });
}

void SwapTilesGameView::Swap(const DominoPtr& held, const DominoPtr& swapTile)
{
    const DominoButtonRef boardButton = ButtonOf(m_MahjongGameZone->DominoButtons(), swapTile);
    const DominoButtonRef handButton = ButtonOf(m_MahjongGameHand->DominoesInHand(), held);
    boardButton->OnPointerExit();
    handButton->OnPointerExit();
    const int handRank = handButton->Object().SiblingIndex();

    m_MahjongGameSystem->PauseHand(true, HandPauseDuration);
    m_SoundSystem->InvokeEvent(MahjongConstants::Sounds::TilesFlyAnimationEvent);
    m_MahjongGameHand->ChangeEndValues();

    // The hand's tile may still be on its way to its slot.
    const QPointF slot = m_MahjongGameHand->GetWorldTargetPositionOfButton(handButton);
    Fly(handButton, boardButton->Object().WorldPosition(), -1);
    Fly(boardButton, slot, handRank);

    ReturnToBoard(handButton);
    m_MahjongGameHand->AddDominoToHand(boardButton, true);
    std::erase(m_MahjongGameHand->DominoesInHand(), handButton);
}

void SwapTilesGameView::Fly(const DominoButtonRef& button, QPointF target, int siblingIndex)
{
    const SwapTilesAnimationData flight{{static_cast<float>(target.x()), static_cast<float>(target.y())}, siblingIndex};
    m_MahjongGameHand->PlayDominoAnimation(button, DominoAnimations::Swap, {{AnimationParamsName, flight}});
}

Task<> SwapTilesGameView::ReturnToBoard(DominoButtonRef button)
{
    const DominoPtr tile = button->Model();
    button->UpdateDomino(tile);
    m_MahjongGameZone->SetParentOfDominoButton(button);
    m_MahjongGameZone->UpdateDominoRect(button);
    m_MahjongGameZone->DominoButtons().push_back(button);

    co_await Wait::Seconds(button->GetFlyTime() + ResortDelay);
    m_MahjongGameZone->UpdateSiblingIndexesAtLayer(tile->LayerId);
    // The flight aims at a point on the canvas, and a board that was still sliding in has moved on since. A tile
    // that has been picked meanwhile is no longer the board's to place.
    const auto place = m_MahjongGameZone->RestingPosition(*tile);
    if (place && button && !tile->Collected && m_MahjongGameZone->FindButton(tile) == button)
        Tweens::Move(button->Object(), *place, SettleTime);
}

Task<> SwapTilesGameView::HoldMatches()
{
    m_MahjongGameSystem->SetIsGameHandFirePaused(true);
    const ScopeGuard resume([this] { m_MahjongGameSystem->SetIsGameHandFirePaused(false); });
    m_MahjongGameHand->UpdateIndexes();
    co_await Wait::Seconds(HandPauseDuration);
}

} // namespace Features::MahjongGameSwapTile
