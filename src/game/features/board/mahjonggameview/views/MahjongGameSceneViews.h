#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "game/features/board/mahjonggameview/MahjongGameViewSignals.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::MahjongGameView {

/// Brings the interface around the board in and out, through its animator's "GameUI".
class MahjongGameScenePreparationView : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_GameViewAnimator)

public:
    void Construct(SignalBus& signalBus);

    Task<> StartAnimation();
    Task<> HideAnimation();

private:
    void UpdateAwaiter(const MahjongGameViewSignals::LevelPreLoading& signal) { m_IsWait = signal.IsWait; }
    bool m_IsWait = false;
};

/// Covers the screen while the game system prevents clicks.
class MahjongGameClickBlockerView : public Component {
    Q_OBJECT
    FIELD(SceneObject, clickBlocker, m_ClickBlocker)

public:
    void Construct(MahjongGame::IMahjongGameSystem& mahjongGameSystem) { m_MahjongGameSystem = &mahjongGameSystem; }

protected:
    void OnCreate() override;

private:
    void EnableClickBlocker() { m_ClickBlocker.SetActive(true); }
    void DisableClickBlocker() { m_ClickBlocker.SetActive(false); }

    MahjongGame::IMahjongGameSystem* m_MahjongGameSystem = nullptr;
};

/// Triggers "next" when a level's second or later board appears.
class MahjongGameShowBoardSubLevel : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_SubLevelAnimator)
    FIELD(Ref<MahjongGame::MahjongGameZone>, zone, m_MahjongGameZone)

public:
    void Construct(Levels::ILevelsService& levelsService) { m_LevelsService = &levelsService; }

protected:
    void OnStart() override;

private:
    Levels::ILevelsService* m_LevelsService = nullptr;
    int m_SubLvl = 0;
};

} // namespace Features::MahjongGameView
