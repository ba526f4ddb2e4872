/*
 * Declares the screen that the navigator enters and leaves. Enter and the new-game handler are the
 * two ways into a level, and both go through CreateBackground and then CreateLevel. Services
 * arrive through Construct and scene parts as fields.
 */
#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/board/mahjonggamebackgrounds/views/MahjongGameBackgroundsView.h"
#include "game/features/board/mahjonggameview/IMahjongGameViewSystem.h"
#include "game/features/board/mahjonggameview/views/MahjongGameSceneViews.h"
#include "game/features/board/mahjonggameview/views/MahjongGameShowBoardAnimationsShowInOrder.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"

namespace Features::MahjongGameView {

/// The board screen: starts a level when it is entered and whenever a new one is asked for.
class MahjongGameViewNavigatedView : public Component, public Kestrel::Platform::Navigator::INavigatedView {
    Q_OBJECT
    FIELD(Ref<MahjongGameBackgrounds::MahjongGameBackgroundsView>, backgrounds, m_MahjongGameBackgroundsView)
    FIELD(Ref<MahjongGameShowBoardAnimationsShowInOrder>, entrance, m_ShowBoardAnimations)
    FIELD(Ref<MahjongGameScenePreparationView>, preparation, m_MahjongPreparationView)

public:
    // Must run before Enter. The services are kept as plain pointers and not owned, so they have
    // to outlive the view.
    void Construct(Levels::ILevelsService& levelsService, UserProgress::IUserProgressService& userProgressService,
        Kestrel::Platform::SoundSystem::ISoundSystem& soundSystem, MahjongGame::IMahjongGameSystem& mahjongGameSystem,
        IMahjongGameViewSystem& mahjongGameViewSystem, MahjongGame::IMahjongGameGraphicsProvider& graphicsProvider,
        Kestrel::Platform::Navigator::INavigator& navigator);

    // The parameters may carry a custom level. Fails if the level can't be started, after the
    // player has been told.
    Task<> Enter(ParamMap navigateParams) override;
    // Waits for nothing; the returned task is already complete.
    Task<> Leave() override;

private:
    void SubscribeForEvents();
    void UnsubscribeFromEvents();
    Task<> CreateBackground();
    // Completes once the level has started, not when its entrance has played.
    Task<> CreateLevel(ParamMap navigateParams);
    Task<> AnimateShow();
    void LevelStarted();
    // Hides the interface after a delay that the next LevelStarted cancels.
    Task<> LevelWon();
    Task<> OnCreateNewGameSignal();

    Levels::ILevelsService* m_LevelsService = nullptr;
    UserProgress::IUserProgressService* m_UserProgressService = nullptr;
    Kestrel::Platform::SoundSystem::ISoundSystem* m_SoundSystem = nullptr;
    MahjongGame::IMahjongGameSystem* m_MahjongGameSystem = nullptr;
    IMahjongGameViewSystem* m_MahjongGameViewSystem = nullptr;
    MahjongGame::IMahjongGameGraphicsProvider* m_GraphicsProvider = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    // Restarted by each win, so at most one hide is pending.
    CancellationTokenSource m_HideAfterWin;
    // Restarted by each new-game request and cancelled by Leave.
    CancellationTokenSource m_NewGame;
};

} // namespace Features::MahjongGameView
