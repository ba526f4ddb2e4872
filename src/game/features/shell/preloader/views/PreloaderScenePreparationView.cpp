#include "game/features/shell/preloader/views/PreloaderScenePreparationView.h"

#include "game/features/board/mahjonggameview/MahjongGameViewSignals.h"

namespace Features::Preloader {
namespace {

using namespace Kestrel::Platform::Navigator;
using MahjongGameView::MahjongGameViewSignals::LevelPreLoading;

void HoldBoardBack(SignalBus& signalBus, bool isWait)
{
    // Not declared when the board's feature failed to start.
    if (signalBus.IsSignalDeclared<LevelPreLoading>())
        signalBus.Fire(LevelPreLoading{isWait});
}

/// Not a member: the board must be let go even if the overlay is destroyed meanwhile.
Task<> Lift(SceneObject overlay, float seconds, SignalBus* signalBus)
{
    // Without a closing animation the board is let go in this frame, not in the next.
    if (seconds > 0)
        co_await Wait::Seconds(seconds);
    overlay.Destroy();
    HoldBoardBack(*signalBus, false);
}

} // namespace

REGISTER_QML_TYPE(PreloaderScenePreparationView)

void PreloaderScenePreparationView::Construct(Lazy<INavigator> navigator, Lazy<SignalBus> signalBus)
{
    m_Navigator = navigator;
    m_SignalBus = signalBus;
}

void PreloaderScenePreparationView::OnStart()
{
    Object().KeepAcrossScenes();
    FollowNavigation();
}

Task<> PreloaderScenePreparationView::FollowNavigation()
{
    co_await Wait::NextFrame();
    co_await Wait::Until([this] { return m_Navigator.TryGet() && m_SignalBus.TryGet(); });
    m_Navigator->OnNavigationProgressUpdated.Subscribe(this, &PreloaderScenePreparationView::OnNavigationProgress);
}

void PreloaderScenePreparationView::OnNavigationProgress(const INavigateState&, NavigateProgress progress)
{
    if (progress == NavigateProgress::NavigatedViewLoaded) {
        HoldBoardBack(*m_SignalBus, true);
    } else if (progress == NavigateProgress::NavigationLoaderCompleted) {
        m_LoaderAnimation->SetTrigger("Transition");
        Lift(Object(), m_AnimationTime, &*m_SignalBus);
    }
}

} // namespace Features::Preloader
