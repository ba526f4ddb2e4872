/*
 * Ties three scene views to events from the level and the game system. Handlers mostly just store
 * or mirror state: a wait flag, the blocker's active state, a board index. The waiting task or a
 * later event then reads what was stored, so each subscription must be in place before the event
 * it needs.
 */
#include "game/features/board/mahjonggameview/views/MahjongGameSceneViews.h"

#include "game/features/board/mahjonggameview/MahjongGameViewSignals.h"

namespace Features::MahjongGameView {
namespace {

using MahjongGameViewSignals::LevelPreLoading;

constexpr char GameUI[] = "GameUI";

} // namespace

REGISTER_QML_TYPE(MahjongGameScenePreparationView)
REGISTER_QML_TYPE(MahjongGameClickBlockerView)
REGISTER_QML_TYPE(MahjongGameShowBoardSubLevel)

void MahjongGameScenePreparationView::Construct(SignalBus& signalBus)
{
    signalBus.Subscribe<LevelPreLoading>(this, [this](const LevelPreLoading& signal) { UpdateAwaiter(signal); });
}

Task<> MahjongGameScenePreparationView::StartAnimation()
{
    // Hidden first, so the interface stays away for as long as the last preload signal says to
    // wait.
    co_await HideAnimation();
    co_await Wait::While([this] { return m_IsWait; });
    m_GameViewAnimator->SetBool(GameUI, true);
}

Task<> MahjongGameScenePreparationView::HideAnimation()
{
    co_await Wait::EndOfFrame();
    m_GameViewAnimator->SetBool(GameUI, false);
}

void MahjongGameClickBlockerView::OnCreate()
{
    m_MahjongGameSystem->OnClickPreventStart.Subscribe(this, &MahjongGameClickBlockerView::EnableClickBlocker);
    m_MahjongGameSystem->OnClickPreventFinish.Subscribe(this, &MahjongGameClickBlockerView::DisableClickBlocker);
    // The events report only changes; this covers a block that began before the view existed.
    m_ClickBlocker.SetActive(m_MahjongGameSystem->PreventClicks());
}

void MahjongGameShowBoardSubLevel::OnStart()
{
    m_LevelsService->OnLevelStarted.Subscribe(this, [this] { m_SubLvl = 0; });
    m_LevelsService->OnSubLevelLoaded.Subscribe(this, [this](int index) { m_SubLvl = index; });
    m_MahjongGameZone->OnAllDominoesSpawned.Subscribe(this, [this] {
        // Index 0 is the level's first board and fires nothing; index 1 does.
        if (m_SubLvl != 0)
            m_SubLevelAnimator->SetTrigger("next");
    });
}

} // namespace Features::MahjongGameView
