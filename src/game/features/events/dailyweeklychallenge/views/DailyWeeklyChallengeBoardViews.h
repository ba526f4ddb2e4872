#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/Assets.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "game/features/board/mahjonggameview/views/MahjongGameSceneViews.h"
#include "game/features/board/mahjonggameview/views/MahjongGameShowBoardAnimationsShowInOrder.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "game/features/shell/lobby/views/BaseLobbyLeaveProcessor.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"

namespace Features::DailyWeeklyChallenge {

/// On the root of the challenge's screen: the board's own controls there follow the challenge's levels.
class DailyWeeklyChallengeSceneInstaller : public Component, public ISceneInstaller {
    Q_OBJECT

public:
    void InstallBindings(Container& container) override;
};

/// The challenge's board: as wide as fourteen cells and as tall as its map, moved up as its lowest rows are cleared.
class DailyWeeklyChallengeMahjongGameZone : public MahjongGame::MahjongGameZone {
    Q_OBJECT
    /// Below the top of the zone's parent.
    OPTIONAL_FIELD(float, topYOffset, m_TopYOffset, 40)
    /// Where the bottom of the lowest tile rests, in the zone's parent.
    OPTIONAL_FIELD(float, lowestPossibleY, m_LowestPossibleY, 1000)

public:
    static constexpr float GameFieldAnimationTime = 0.3f;

    void Construct(IDailyWeeklyChallengeLevelsService& levels, BoosterUndo::IBoosterUndoService& undo,
        MahjongGame::IMahjongGameSystem& gameSystem, BoosterMagnet::IBoosterMagnetSystem& magnet);

    /// The zone's x and the y at which the lowest tile rests on its line.
    QPointF GetTargetPosition();
    /// The last click moved the board.
    bool HasUndoPositionDifference() const;

protected:
    void OnDestroy() override;
    void AddListeners() override;
    Task<> MapLoaded(Vector2Int size) override;
    void CreateBoard(Vector2Int size) override;
    void UpdateMap() override;

private:
    float TargetPosition(bool withStopRule);
    int BiggestRow() const;
    void MoveTo(float y);
    void UndoView();
    Task<> ResetAfterWin();
    Task<> PlaceBelow();

    IDailyWeeklyChallengeLevelsService* m_Levels = nullptr;
    BoosterUndo::IBoosterUndoService* m_Undo = nullptr;
    MahjongGame::IMahjongGameSystem* m_GameSystem = nullptr;
    BoosterMagnet::IBoosterMagnetSystem* m_Magnet = nullptr;
    Tween m_BoardMoveTweener;
    int m_CurrentBiggestDominoPosition = -1;
    float m_LastLowestPosition = std::numeric_limits<float>::lowest();
    std::vector<float> m_UndoViewPosition;
};

/// The board's entrance on the challenge's screen: all tiles at once, and the board slides up into place, for the
/// level's first map and each later one.
class DailyWeeklyChallengeShowBoardAnimationsShowInOrder
    : public MahjongGameView::MahjongGameShowBoardAnimationsShowInOrder {
    Q_OBJECT
    FIELD(SceneObject, target, m_Target)
    FIELD(Ref<DailyWeeklyChallengeMahjongGameZone>, challengeZone, m_DailyWeeklyChallengeMahjongGameZone)

public:
    Event<> OnShowAnimationFinished;

    void Construct(IDailyWeeklyChallengeLevelsService& levels);

    Task<> AnimateShow() override;
    Task<> ShowAnimation();

protected:
    void OnStart() override;

private:
    Task<> ShowLaterMap(int subLevel);

    IDailyWeeklyChallengeLevelsService* m_Levels = nullptr;
    Tween m_Slide;
};

/// Leaving the challenge's screen shows its background first.
class DailyWeeklyChallengeLeaveProcessor : public Lobby::BaseLobbyLeaveProcessor {
    Q_OBJECT
    FIELD(SceneObject, backgroundHolder, m_BackgroundHolder)
    OPTIONAL_FIELD(float, animationTime, m_AnimationTime, 0.3f)

public:
    void Construct(IDailyWeeklyChallengeGraphicsOverrideService& graphics) { m_Graphics = &graphics; }

    Task<> ProcessLeave(std::string leaveDestination) override;

private:
    IDailyWeeklyChallengeGraphicsOverrideService* m_Graphics = nullptr;
};

/// The challenge's screen: starts the selected day's level when asked, plays the entrance, and lets the countdown
/// run once the timer popup has gone.
class DailyWeeklyChallengeGameNavigatedView : public Component,
                                              public Kestrel::Platform::Navigator::INavigatedView,
                                              public Kestrel::Platform::Navigator::INavigationLoaderCompleteHandler {
    Q_OBJECT
    FIELD(Ref<DailyWeeklyChallengeShowBoardAnimationsShowInOrder>, entrance, m_ShowBoardAnimations)
    FIELD(Ref<MahjongGameView::MahjongGameScenePreparationView>, preparation, m_MahjongPreparationView)
    FIELD(SceneObject, preventClick, m_PreventClickObject)
    FIELD(Ref<DailyWeeklyChallengeLeaveProcessor>, leaveProcessor, m_LeaveProcessor)

public:
    void Construct(IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeSystem& system,
        IDailyWeeklyChallengeLevelsService& levels, Kestrel::Platform::SoundSystem::ISoundSystem& sounds,
        SignalBus& signalBus, MahjongGame::IMahjongGameGraphicsProvider& graphics,
        Kestrel::Platform::Navigator::INavigator& navigator);

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override;
    Task<> LoaderHidden() override { return {}; }

private:
    Task<> EnterGame();
    void StartGame();
    Task<> LevelWon();

    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeSystem* m_System = nullptr;
    IDailyWeeklyChallengeLevelsService* m_Levels = nullptr;
    Kestrel::Platform::SoundSystem::ISoundSystem* m_Sounds = nullptr;
    SignalBus* m_SignalBus = nullptr;
    MahjongGame::IMahjongGameGraphicsProvider* m_Graphics = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    std::optional<ParamMap> m_NavigateParams;
    bool m_Entering = false;
};

/// The undo booster waits for the board to slide back first.
class DailyWeeklyChallengeUndoDelay : public Component, public BoosterUndo::IBoosterUndoAnimationDelay {
    Q_OBJECT
    FIELD(Ref<DailyWeeklyChallengeMahjongGameZone>, zone, m_DailyWeeklyChallengeMahjongGameZone)

public:
    static constexpr float BoosterUndoAnimationDelay = 0.3f;

    Task<> Delay() override;
};

} // namespace Features::DailyWeeklyChallenge
