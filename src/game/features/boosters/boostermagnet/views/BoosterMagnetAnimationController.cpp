/*
 * Turns the service's two use events into a show on the screen. The first event raises the shared
 * progress flag before the board changes; the second starts the show and a delayed refresh,
 * neither of which is awaited. The show gathers the buttons, plays the effect and destroys them.
 * The flag falls when the last running show ends.
 */
#include "game/features/boosters/boostermagnet/views/BoosterMagnetAnimationController.h"

#include "game/features/boosters/boostermagnet/BoosterMagnetConstants.h"
#include "game/features/boosters/boostermagnet/views/BoosterMagnetAnimation.h"

namespace Features::BoosterMagnet {
namespace {

using namespace BoosterMagnetConstants;

constexpr float RefreshDelaySeconds = 0.5f;

} // namespace

REGISTER_QML_TYPE(BoosterMagnetAnimationController)

void BoosterMagnetAnimationController::Construct(
    Logger logger, IBoosterMagnetService& service, IBoosterMagnetSystem& system)
{
    m_Logger = std::move(logger);
    m_Service = &service;
    m_System = &system;
}

void BoosterMagnetAnimationController::OnCreate()
{
    m_Service->OnMagnetUsedBeforeBoardUpdate.Subscribe(this, &BoosterMagnetAnimationController::SetStartAnimation);
    m_Service->OnMagnetUsed.Subscribe(this, &BoosterMagnetAnimationController::MagnetUsed);
    // Captures the system and not the controller, so the check does not touch a destroyed
    // controller.
    Zone().AddMapLoadAwaiter([system = m_System] { return system->MagnetInProgress(); });

    Board().OnMapLoaded.Subscribe(this, [this] { m_IsMapPending = true; });
    Zone().OnAllDominoesSpawned.Subscribe(this, [this] { m_IsMapPending = false; });
}

void BoosterMagnetAnimationController::OnDestroy()
{
    // The flag lives in the system, so a show cut short here could otherwise leave it raised and
    // hold back map loading.
    m_System->SetMagnetInProgress(false);
}

void BoosterMagnetAnimationController::SetStartAnimation()
{
    // Must be read before the board changes: a map loaded during the use would set
    // `m_IsMapPending` too.
    m_WasMapPendingAtUse = m_IsMapPending;
    m_System->SetMagnetInProgress(true);
}

void BoosterMagnetAnimationController::MagnetUsed(
    const DominoList& boardTiles, const DominoList& handTiles, bool isRevive)
{
    ShowAnimation(boardTiles, handTiles, isRevive);
    RefreshLocks();
}

// The lists are taken by value because the coroutine can outlive the event's arguments.
Task<> BoosterMagnetAnimationController::ShowAnimation(DominoList boardTiles, DominoList handTiles, bool isRevive)
{
    ++m_RunningShows;
    // Runs on every way out, the revive's early return included. With two shows at once, the first
    // to end brings the count to 1 and the flag stays up; the second brings it to 0.
    const ScopeGuard done([this] { m_System->SetMagnetInProgress(--m_RunningShows > 0); });
    if (isRevive) {
        m_BroomAnimationController->ShowAnimation(boardTiles, handTiles);
        co_return;
    }

    const auto routine = RunRoutine(VisualRoutineKey);
    if (!m_WasMapPendingAtUse)
        CreateButtonsOfBoxTiles(boardTiles);
    DominoButtonList buttons = TakeBoardButtons(boardTiles);
    std::ranges::copy(TakeHandButtons(handTiles), std::back_inserter(buttons));

    if (const auto magnet =
            TakeEffect(View::EffectKey, m_Logger, "Failed to load MagnetBooster").As<BoosterMagnetAnimation>())
        co_await magnet->Play(buttons);
    // Also reached when the effect failed to load, so the buttons do not stay behind.
    DestroyButtons(buttons);
}

void BoosterMagnetAnimationController::CreateButtonsOfBoxTiles(const DominoList& boardTiles)
{
    for (const MahjongGame::DominoPtr& tile : boardTiles) {
        // Tiles that waited inside a box may have no button yet.
        if (!Zone().FindButton(tile))
            Zone().AddDominoButton(tile, false);
    }
}

Task<> BoosterMagnetAnimationController::RefreshLocks()
{
    co_await Wait::Seconds(RefreshDelaySeconds);
    for (const DominoButtonRef& button : DominoButtonList(Zone().DominoButtons()))
        button->UpdateView();
}

} // namespace Features::BoosterMagnet
