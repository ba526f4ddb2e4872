/*
 * Turns the box events into animations that play one after the other. Each event passes the last
 * task to a new coroutine and stores the new task in its place, so m_LastAnimation is the tail of
 * a chain. A release opens the box, sends its tiles out at short intervals, waits for them to land
 * and closes the box; a removal waits for its turn and then takes the button away. The count of
 * pending releases keeps the board busy, and loading a map cancels the chain's token and starts
 * the count again.
 */
#include "game/features/board/mahjonggameboxtile/views/BoxTileControllerView.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/mahjonggameboxtile/BoxTileConstants.h"
#include "game/features/board/mahjonggameboxtile/views/BoxTileView.h"

#include <QQuickItem>

namespace Features::MahjongGameBoxTile {
namespace {

using namespace BoxTileViewConstants;
using namespace MahjongGame;

constexpr float SpawnScale = 0.25f;
constexpr float GrowTime = 0.225f;

/// However the task ends.
Task<> WaitEnded(Task<> task, CancellationToken token)
{
    // Watches for completion instead of awaiting the task, so a failed or cancelled predecessor
    // does not throw into the next animation.
    return Wait::Until([task] { return task.IsCompleted(); }, std::move(token));
}

} // namespace

REGISTER_QML_TYPE(BoxTileControllerView)

void BoxTileControllerView::Construct(IBoxTileService& boxTileService, IMahjongService& mahjongService)
{
    m_BoxTileService = &boxTileService;
    m_MahjongService = &mahjongService;
}

void BoxTileControllerView::OnCreate()
{
    m_BoxTileService->OnNewDominoesCreated.Subscribe(this, [this](const DominoPtr& box, const DominoList& tiles) {
        m_LastAnimation = CreateDominoes(m_LastAnimation, box, tiles);
    });
    m_BoxTileService->OnBoxDestroyed.Subscribe(
        this, [this](const DominoPtr& box) { m_LastAnimation = DestroyDomino(m_LastAnimation, box); });
    m_MahjongService->OnMapLoaded.Subscribe(this, &BoxTileControllerView::ForgetBoard);
}

void BoxTileControllerView::OnUpdate()
{
    // The booster that made a box release clears the shared flag when its own animation ends.
    if (m_PendingReleases > 0)
        m_MahjongService->SetIsBusy(true);
}

void BoxTileControllerView::ForgetBoard()
{
    // Coroutines of the old board hold its cancelled token and leave the count alone when they
    // end, so it can start from zero.
    m_Board.Restart();
    m_PendingReleases = 0;
}

Task<> BoxTileControllerView::CreateDominoes(Task<> previous, DominoPtr box, DominoList tiles)
{
    // Taken before the first wait, so this run stays tied to the board it began on even if another
    // one loads meanwhile.
    const CancellationToken boardGone = m_Board.Token();
    // Counted before waiting for the turn: with two releases queued the count is 2, and the board
    // stays busy between them.
    ++m_PendingReleases;
    m_MahjongService->SetIsBusy(true);
    // Runs however the coroutine ends. A run from an old board must not count down: if the new
    // board has one release pending, the count would drop from 1 to 0 and free the board too
    // early.
    const ScopeGuard idle([this, boardGone] {
        if (!boardGone.IsCancellationRequested() && --m_PendingReleases == 0)
            m_MahjongService->SetIsBusy(false);
    });
    co_await WaitEnded(previous, boardGone);

    const DominoButtonRef boxButton = FindButton(*box);
    const auto boxView = boxButton ? boxButton->Icon().As<BoxTileView>() : nullptr;
    // Without a button or box face the opening is skipped, but the tiles still get their buttons.
    if (boxView) {
        boxView->Open();
        co_await Wait::Seconds(OpenBoxTime, boardGone);
    }

    std::vector<Task<>> flights;
    for (const DominoPtr& tile : tiles) {
        // A revive may have swept it away meanwhile. An inner box that has left again still shows what it held.
        if (tile->BoxTileExtension || std::ranges::count(m_MahjongService->Dominoes(), tile) > 0)
            flights.push_back(FlyOut(boxButton, m_MahjongGameZone->AddDominoButton(tile, true)));
        // The flights overlap, since this pause only spaces their starts. A skipped tile costs the
        // same pause.
        co_await Wait::Seconds(NexDominoAwaitTime, boardGone);
    }
    co_await WaitEnded(WhenAll(flights), boardGone);

    // The guard is still in scope here, so the board also stays busy while the box closes.
    if (boxView)
        co_await WaitEnded(boxView->Close(), boardGone);
}

Task<> BoxTileControllerView::FlyOut(DominoButtonRef boxButton, DominoButtonRef button)
{
    // With no box to start from, the new button simply stays on its place.
    if (!boxButton)
        co_return;

    const SceneObject tile = button->Object();
    const SceneObject layer = tile.Parent();
    const QPointF home = tile.Position();
    const QPointF place = tile.WorldPosition();
    // The start point is set after the change of parent, so it is the box's position on the canvas
    // whatever the container's own offset.
    tile.SetParent(m_FlyContainer);
    tile.SetAsFirstSibling();
    tile.SetWorldPosition(boxButton->Object().WorldPosition());
    // The children grow while the tile itself moves. Nothing waits for the growth; the flight
    // alone decides when the tile has arrived.
    for (const SceneObject& child : tile.Children()) {
        child->setScale(SpawnScale);
        Tweens::Scale(child, 1, GrowTime).SetEase(Ease::OutQuad);
    }
    co_await Tweens::MoveWorld(tile, place, AfterSpawnFlyTime).SetEase(Ease::InSine);

    // The tile hangs in the fly container during the flight, so it does not go away with its layer
    // and has to be destroyed here.
    if (!button || layer.IsDestroyed()) {
        tile.Destroy();
        co_return;
    }
    // The flight aims at a point on the canvas, which a resized window has moved meanwhile.
    tile.SetParent(layer, Keep::LocalPosition);
    tile.SetPosition(home);
    // The tile left its layer for the flight, so its place among the siblings has to be worked out
    // again.
    m_MahjongGameZone->UpdateSiblingIndex(button);
}

Task<> BoxTileControllerView::DestroyDomino(Task<> previous, DominoPtr box)
{
    // The box keeps its button until the animations queued before this one are over, including its
    // own last release.
    co_await WaitEnded(previous, m_Board.Token());
    if (const DominoButtonRef button = FindButton(*box))
        m_MahjongGameZone->DestroyDomino(button->Model());
}

DominoButtonRef BoxTileControllerView::FindButton(const MahjongDomino& box) const
{
    // Compares by IsSameDomino, not by pointer. The result is null when the box has no button on
    // the board.
    for (const DominoButtonRef& button : m_MahjongGameZone->DominoButtons()) {
        if (button->Model()->IsSameDomino(box))
            return button;
    }
    return nullptr;
}

} // namespace Features::MahjongGameBoxTile
