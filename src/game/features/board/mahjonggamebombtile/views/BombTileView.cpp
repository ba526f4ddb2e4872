/*
 * Draws a bomb tile and runs its countdown as a coroutine. UpdateModel starts RunTimer when the
 * tile is free; the loop lowers TimeLeft in the shared extension until the bomb runs out, is
 * defused, gets covered or is collected, and FinishTimer then picks the ending. An explosion
 * reports to the bomb service, pauses the game, shows the blast and opens the popup. The waits
 * share the token of m_Gone, which is cancelled when the win animation starts or the board ends.
 */
#include "game/features/board/mahjonggamebombtile/views/BombTileView.h"

#include "engine/device/AppState.h"
#include "game/features/board/mahjonggame/views/DominoAnimations.h"
#include "game/features/board/mahjonggamebombtile/BombTileConstants.h"
#include "kestrel/template/tutorial/ITutorialService.h"

namespace Features::MahjongGameBombTile {
namespace {

using namespace BombTileConstants;
using namespace MahjongGame;

constexpr char PulsingTrigger[] = "CountLast";
constexpr char CountingTrigger[] = "BombReveal";
constexpr char DisarmTrigger[] = "Disarm";
constexpr char CoveredTrigger[] = "Default";

constexpr float DisarmDelay = 0.5f;
// The blast plays out first and the popup follows half a second later.
constexpr float PopupDelay = 0.5f + BombTileBoomTime;
constexpr float BlastLifetime = 2;
constexpr float MaxShownSeconds = 999;

// What `Duration` says of a defused bomb.
constexpr int DisarmPending = -1;
constexpr int DisarmShown = 0;

} // namespace

REGISTER_QML_TYPE(BombTileView)
REGISTER_QML_TYPE(BombTimeView)

void BombTileView::Construct(Kestrel::Platform::PopupManager::IPopupManager& popups,
    Kestrel::Template::Features::Tutorial::ITutorialService& tutorials, IMahjongGameSystem& gameSystem,
    IMahjongService& mahjongService, GameVisualRoutines::IGameVisualRoutinesService& routines, IBombTileService& bombs,
    IBombPopupSystem& bombPopup)
{
    m_Popups = &popups;
    m_Tutorials = &tutorials;
    m_GameSystem = &gameSystem;
    m_MahjongService = &mahjongService;
    m_Routines = &routines;
    m_Bombs = &bombs;
    m_BombPopup = &bombPopup;
}

void BombTileView::OnStart()
{
    // UpdateModel can start the clock before this point; RunTimer waits for the flag.
    m_Started = true;
    const auto animations = Object().GetAll<IDominoAnimation>();
    if (const auto win =
            std::ranges::find(animations, m_WinAnimKey, [](const auto& each) { return each->AnimationType(); });
        win != animations.end())
        (*win)->OnStart.Subscribe(this, [this] { m_Gone.Cancel(); });

    const auto endWithBoard = [this] {
        // Set before the cancel, because an explosion in progress may unwind right then, and its
        // guard reads the flag to decide whether to unpause.
        m_IsBoardOver = true;
        m_Gone.Cancel();
    };
    m_MahjongService->OnMapCompleted.Subscribe(this, endWithBoard);
    m_MahjongService->OnMapLoaded.Subscribe(this, endWithBoard);
}

void BombTileView::UpdateModel(const DominoPtr& tile)
{
    // A bomb already known as defused goes straight to its final look, unless the tile is being
    // collected, which is handled below.
    if (m_BombTileExtension && m_BombTileExtension->BombDisarmed && !tile->Collected) {
        m_Animator->JumpToEnd(DisarmTrigger);
        return;
    }

    m_DominoModel = tile;
    const auto bomb = tile->TryGetExtension<BombTileFeatureExtension>();
    if (!bomb)
        return;

    if (tile->Collected) {
        // Pending means the disarm animation hasn't been played yet. While a timer runs,
        // FinishTimer plays it after its delay, so it isn't triggered here as well.
        if (bomb->Duration != DisarmPending)
            m_Animator->JumpToEnd(DisarmTrigger);
        else if (!m_TimerStarted)
            m_Animator->SetTrigger(DisarmTrigger);
    } else if (!tile->Unlocked) {
        m_Animator->SetTrigger(CoveredTrigger);
    } else {
        // Remembered only once the tile is free, so the clock has an extension to work on before
        // RunTimer starts.
        m_BombTileExtension = bomb;
        m_DurationText->SetText(Format("{0:0}", std::floor(bomb->TimeLeft)));
        if (bomb->BombDisarmed)
            m_Animator->JumpToEnd(DisarmTrigger);
        else if (!m_TimerStarted)
            RunTimer();
    }
}

Task<> BombTileView::RunTimer()
{
    // Set before the first wait, so that further model updates don't start a second clock on the
    // same bomb.
    m_TimerStarted = true;
    const CancellationToken gone = m_Gone.Token();
    if (!m_Started) {
        co_await Wait::Until([this] { return m_Started; });
        // Only tiles that are free from the start wait here; one uncovered later starts counting
        // at once.
        co_await Wait::Seconds(BombTileInitializationDelay, gone);
    }

    m_Animator->SetTrigger(CountingTrigger);
    bool isPulsing = false;
    while (IsCounting()) {
        // The freeze is waited out before the next frame, so the delta taken below is that of a
        // fresh frame and frozen time isn't charged to the bomb.
        co_await Wait::While([this] { return IsFrozen(); }, gone);
        co_await Wait::NextFrame(gone);

        BombTileFeatureExtension& bomb = *m_BombTileExtension;
        bomb.TimeLeft -= Time::Delta();
        // Rounds to the nearest second within 0 to 999: 2.6 shows 3, 0.4 shows 0, and a slightly
        // negative rest still shows 0.
        m_DurationText->SetText(ToText(static_cast<int>(std::clamp(bomb.TimeLeft + 0.5f, 0.f, MaxShownSeconds))));
        const bool shouldPulse = bomb.TimeLeft <= static_cast<float>(bomb.PulsatingTime);
        // Triggers only on a change, in both directions: with a PulsatingTime of 5, falling from
        // 5.01 to 4.99 starts the pulse, and a shuffle that winds the bomb up to 20 ends it.
        if (std::exchange(isPulsing, shouldPulse) != shouldPulse)
            m_Animator->SetTrigger(shouldPulse ? PulsingTrigger : CountingTrigger);
    }

    co_await FinishTimer();
    // Records that the disarm animation has been shown, so that collecting the tile jumps to its
    // end instead of playing it again.
    if (m_BombTileExtension->BombDisarmed && m_BombTileExtension->TimeLeft >= 0)
        m_BombTileExtension->Duration = DisarmShown;
    // A bomb that was merely covered can now start a new clock when it is uncovered.
    m_TimerStarted = false;
}

bool BombTileView::IsCounting() const
{
    return m_BombTileExtension->TimeLeft > 0 && !m_BombTileExtension->BombDisarmed && m_DominoModel->Unlocked
        && !m_DominoModel->Collected;
}

bool BombTileView::IsFrozen() const
{
    // Frames go on while the window is minimized.
    return AppState::Current().IsPaused() || m_Popups->HasPopups() || m_MahjongService->IsGameStopped()
        || m_Tutorials->CurrentTutorial()
        || m_Routines->IsRoutineGroupRunning(GameVisualRoutines::GameVisualRoutinesServiceConstants::BoostersGroup);
}

Task<> BombTileView::FinishTimer()
{
    const auto bomb = m_BombTileExtension;
    // A bomb still armed with time left was covered or collected, and nothing is shown for it.
    if (!bomb->BombDisarmed) {
        if (bomb->TimeLeft <= 0)
            co_await Explode();
    } else if (bomb->TimeLeft < 0) {
        co_await ShowDisarmedAfterPopups();
    } else {
        bomb->Duration = DisarmPending;
        co_await Wait::Seconds(DisarmDelay, m_Gone.Token());
        m_Animator->SetTrigger(DisarmTrigger);
    }
}

Task<> BombTileView::Explode()
{
    // The explosion holds off until the board has finished what it is doing.
    co_await Wait::While([this] { return m_MahjongService->IsBusy(); }, m_Gone.Token());
    m_Bombs->BombExploded(m_DominoModel->Type);
    {
        // The inner scope ends the pause once the popup is requested, before the wait for popups
        // to close.
        m_MahjongService->PauseGame();
        // Taps come back before the popup does, so the bomb can still be matched away.
        const ScopeGuard resume([this] {
            if (!m_IsBoardOver)
                m_MahjongService->UnpauseGame();
        });
        ShowBlast();
        m_GameSystem->PauseHand(true, BombTileBoomTime);
        co_await Wait::Seconds(PopupDelay, m_Gone.Token());
        m_BombPopup->ShowBombPopup();
    }
    co_await ShowDisarmedAfterPopups();
}

void BombTileView::ShowBlast()
{
    // Past the button and its layer, so that no tile covers it.
    const SceneObject blast = Instantiate(m_BoomParticlesTemplate, Object().Parent().Parent().Parent());
    blast.SetWorldPosition(Object().WorldPosition());
    blast.DestroyAfter(BlastLifetime);
}

Task<> BombTileView::ShowDisarmedAfterPopups()
{
    co_await Wait::While([this] { return m_Popups->HasPopups(); }, m_Gone.Token());
    co_await Wait::Seconds(DisarmDelay, m_Gone.Token());
    m_Animator->SetTrigger(DisarmTrigger);
}

void BombTimeView::OnStart()
{
    // A type that is no bomb shows 0.
    m_Time->SetText(ToText(m_Bombs->GetBombTileDuration(m_BombType)));
}

} // namespace Features::MahjongGameBombTile
