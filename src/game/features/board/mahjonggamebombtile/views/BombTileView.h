/*
 * Declares the view of a bomb tile and a small label for the duration of a bomb type. The tile
 * view receives its services through Construct, gets the tile through UpdateModel and counts down
 * in coroutines that write to the tile's BombTileFeatureExtension. Two flags order the start:
 * m_Started tells that OnStart has run, and m_TimerStarted keeps the clock single.
 */
#pragma once

#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoIconView.h"
#include "game/features/board/mahjonggamebombtile/BombTileFeatureExtension.h"
#include "game/features/board/mahjonggamebombtile/IBombPopupSystem.h"
#include "game/features/board/mahjonggamebombtile/IBombTileService.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Kestrel::Template::Features::Tutorial {
class ITutorialService;
}

namespace Features::MahjongGameBombTile {

/// The face of a bomb. It runs the bomb's clock while the tile is free and the player can act.
class BombTileView : public MahjongGame::MahjongGameDominoIconView,
                     public MahjongGame::IMahjongGameDominoCustomDominoUpdater {
    Q_OBJECT
    FIELD(Ref<TextLabel>, durationText, m_DurationText)
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneTemplate, boomParticles, m_BoomParticlesTemplate)
    OPTIONAL_FIELD(std::string, winAnimKey, m_WinAnimKey, "Win")

public:
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Template::Features::Tutorial::ITutorialService& tutorials, MahjongGame::IMahjongGameSystem& gameSystem,
        MahjongGame::IMahjongService& mahjongService, GameVisualRoutines::IGameVisualRoutinesService& routines,
        IBombTileService& bombs, IBombPopupSystem& bombPopup);

    // Called again whenever the tile changes; depending on whether it is collected, covered or
    // free, it sets the animation or starts the clock.
    void UpdateModel(const MahjongGame::DominoPtr& tile) override;
    // Nothing to do: UpdateModel and the clock set the text and the animation themselves.
    void UpdateView() override {}

private:
    void OnStart() override;

    Task<> RunTimer();
    bool IsCounting() const;
    // While true, the clock stands still but its coroutine stays alive, unlike IsCounting, which
    // ends it when false.
    bool IsFrozen() const;
    Task<> FinishTimer();
    Task<> Explode();
    void ShowBlast();
    Task<> ShowDisarmedAfterPopups();

    // Filled by Construct from references and not owned; Construct has to run before OnStart,
    // which subscribes to the board.
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialService* m_Tutorials = nullptr;
    MahjongGame::IMahjongGameSystem* m_GameSystem = nullptr;
    MahjongGame::IMahjongService* m_MahjongService = nullptr;
    GameVisualRoutines::IGameVisualRoutinesService* m_Routines = nullptr;
    IBombTileService* m_Bombs = nullptr;
    IBombPopupSystem* m_BombPopup = nullptr;

    MahjongGame::DominoPtr m_DominoModel;
    // Null until the tile has been seen free once; the clock methods use it unchecked.
    std::shared_ptr<BombTileFeatureExtension> m_BombTileExtension;
    bool m_TimerStarted = false;
    bool m_Started = false;
    /// The tile is leaving in its win animation, or its board is over.
    CancellationTokenSource m_Gone;
    bool m_IsBoardOver = false;
};

/// Shows how long bombs of one type last.
class BombTimeView : public Component {
    Q_OBJECT
    FIELD(std::string, bombType, m_BombType)
    FIELD(Ref<TextLabel>, time, m_Time)

public:
    // Has to run before OnStart, which asks the service for the duration.
    void Construct(IBombTileService& bombs) { m_Bombs = &bombs; }

private:
    void OnStart() override;

    IBombTileService* m_Bombs = nullptr;
};

} // namespace Features::MahjongGameBombTile
