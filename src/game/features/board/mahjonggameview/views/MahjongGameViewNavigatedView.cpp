/*
 * Runs the board screen from entry to exit. Enter subscribes, loads sounds and background, and
 * starts a level; a request for a new game repeats the background and level steps without leaving
 * the screen. The level's entrance is started but not awaited, while the level events bring the
 * interface in and out. Two cancellation sources stop delayed work that has been overtaken: one
 * for new-game requests, one for the hide after a win.
 */
#include "game/features/board/mahjonggameview/views/MahjongGameViewNavigatedView.h"

#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"

namespace Features::MahjongGameView {
namespace {

using namespace MahjongGameViewConstants;

constexpr float HideAfterWinSeconds = 1;

} // namespace

REGISTER_QML_TYPE(MahjongGameViewNavigatedView)

void MahjongGameViewNavigatedView::Construct(Levels::ILevelsService& levelsService,
    UserProgress::IUserProgressService& userProgressService, Kestrel::Platform::SoundSystem::ISoundSystem& soundSystem,
    MahjongGame::IMahjongGameSystem& mahjongGameSystem, IMahjongGameViewSystem& mahjongGameViewSystem,
    MahjongGame::IMahjongGameGraphicsProvider& graphicsProvider, Kestrel::Platform::Navigator::INavigator& navigator)
{
    m_LevelsService = &levelsService;
    m_UserProgressService = &userProgressService;
    m_SoundSystem = &soundSystem;
    m_MahjongGameSystem = &mahjongGameSystem;
    m_MahjongGameViewSystem = &mahjongGameViewSystem;
    m_GraphicsProvider = &graphicsProvider;
    m_Navigator = &navigator;
}

Task<> MahjongGameViewNavigatedView::Enter(ParamMap navigateParams)
{
    // Comes before the first await and before StartLevel, so this level's own start event already
    // reaches LevelStarted.
    SubscribeForEvents();
    co_await m_SoundSystem->LoadSoundAsset(Sounds::SoundsAsset);
    m_SoundSystem->InvokeEvent(Sounds::GameEnterEvent);
    // Has to precede the level, or the first board would spawn unheard and never be held back.
    m_ShowBoardAnimations->Init();
    co_await CreateBackground();
    co_await CreateLevel(std::move(navigateParams));
}

Task<> MahjongGameViewNavigatedView::Leave()
{
    // Done first, so level events raised during the rest of Leave no longer reach this screen.
    UnsubscribeFromEvents();
    // A request still loading its background stops at its check instead of starting a level on a
    // screen that has been left.
    m_NewGame.Cancel();
    m_LevelsService->InterruptLevel();
    m_SoundSystem->InvokeEvent(Sounds::GameLeaveEvent);
    return {};
}

void MahjongGameViewNavigatedView::SubscribeForEvents()
{
    m_LevelsService->OnLevelStarted.Subscribe(this, &MahjongGameViewNavigatedView::LevelStarted);
    m_LevelsService->OnWinLevel.Subscribe(this, &MahjongGameViewNavigatedView::LevelWon);
    m_MahjongGameSystem->NewGameViewCreationRequested.Subscribe(
        this, &MahjongGameViewNavigatedView::OnCreateNewGameSignal);
}

void MahjongGameViewNavigatedView::UnsubscribeFromEvents()
{
    m_LevelsService->OnLevelStarted.Unsubscribe(this);
    m_LevelsService->OnWinLevel.Unsubscribe(this);
    m_MahjongGameSystem->NewGameViewCreationRequested.Unsubscribe(this);
}

Task<> MahjongGameViewNavigatedView::CreateBackground()
{
    return m_MahjongGameBackgroundsView->LoadBackground(m_UserProgressService->GetLevel());
}

Task<> MahjongGameViewNavigatedView::CreateLevel(ParamMap navigateParams)
{
    // Ends the previous board's entrance and makes the coming one count as first. It must stay
    // ahead of StartLevel, which may already build the board.
    m_ShowBoardAnimations->ResetSpawn();
    co_await m_GraphicsProvider->PreloadInternalGraphicsIfNeeded();

    std::optional<Levels::LevelServiceLoadMapsResult> customLevel;
    // Without the parameter the optional stays empty; a new-game request passes no parameters, so
    // it never repeats a custom level.
    if (navigateParams.Contains(EnterToGameCustomLoadMapsResultParam))
        customLevel = navigateParams.Get<Levels::LevelServiceLoadMapsResult>(EnterToGameCustomLoadMapsResultParam);
    try {
        co_await m_LevelsService->StartLevel(std::move(customLevel));
    } catch (const std::exception&) {
        // The screen is left for the one before; the player is told why, and may try again from there.
        m_MahjongGameViewSystem->TellLevelUnavailable();
        throw;
    }
    // Not awaited: the entrance may wait behind a popup for as long as the player keeps it open,
    // and Enter would hang with it.
    AnimateShow();
}

Task<> MahjongGameViewNavigatedView::AnimateShow()
{
    co_await m_ShowBoardAnimations->AnimateShow();
    // Not reached when a reset cancels the entrance, so an abandoned board doesn't report its
    // preparation as finished.
    m_MahjongGameViewSystem->FinishLevelPreparation();
}

void MahjongGameViewNavigatedView::LevelStarted()
{
    // If the next level starts 0.4 seconds after a win, the hide still has 0.6 to run and would
    // take away the interface brought in below.
    m_HideAfterWin.Cancel();
    m_MahjongPreparationView->StartAnimation();
}

Task<> MahjongGameViewNavigatedView::LevelWon()
{
    co_await Wait::Seconds(HideAfterWinSeconds, m_HideAfterWin.Restart());
    m_MahjongPreparationView->HideAnimation();
}

Task<> MahjongGameViewNavigatedView::OnCreateNewGameSignal()
{
    const CancellationToken superseded = m_NewGame.Restart();
    m_UserProgressService->ActualizeDisplayedLevel();
    m_LevelsService->InterruptLevel();
    try {
        co_await CreateBackground();
        // A newer request or Leave may have cancelled the token while the background loaded;
        // without this check the older request would start a level as well.
        superseded.ThrowIfCancellationRequested();
        co_await CreateLevel({});
    } catch (const std::exception&) {
        // After a win the screen has no buttons left, so staying here would strand the player.
        m_Navigator->Navigate(Lobby::LobbyConstants::Navigation::Name,
            {{Lobby::LobbyConstants::EnterToLobbyReasonParam, Lobby::EnterToLobbyReason::Preloader}});
        throw;
    }
}

} // namespace Features::MahjongGameView
