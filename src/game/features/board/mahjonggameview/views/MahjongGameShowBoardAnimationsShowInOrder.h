#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "game/features/board/mahjonggameview/MahjongGameViewSignals.h"
#include "game/features/board/mahjonggameview/views/EntranceAnimations.h"

namespace Kestrel::Platform::PopupManager {
class IPopupManager;
}

namespace Features::MahjongGameView {

/// Hides a level's first board when it is built, and lets it fall in once nothing covers the screen.
class MahjongGameShowBoardAnimationsShowInOrder : public Component {
    Q_OBJECT
    FIELD(Ref<MahjongGame::MahjongGameZone>, zone, m_MahjongGameZone)

public:
    Event<> OnShowAnimationFinished;

    void Construct(SignalBus& signalBus, Kestrel::Platform::PopupManager::IPopupManager& popupManager,
        MahjongGame::IMahjongGameSystem& mahjongGameSystem, MahjongGame::IMahjongService& rules);

    void Init();
    /// The next board is a first one again. Cancels an entrance that is waiting or running.
    void ResetSpawn();
    virtual Task<> AnimateShow();

protected:
    /// The first board's buttons, once it has been built.
    std::optional<DominoButtonList> DominoButtons() const;
    /// Gives every button its uncovered colour, and puts out those that wait for their fall, still unseen.
    void ActivateAllButtons(const DominoButtonList& buttons) const;
    virtual std::unique_ptr<IAnimationMahjongView> GetRandomMahjongAnimation() const;

private:
    void UpdateAwaiter(const MahjongGameViewSignals::LevelPreLoading& signal) { m_IsWait = signal.IsWait; }
    void AllDominoesSpawned(const DominoButtonList& buttons);
    Task<> PlayEntrance(DominoButtonList buttons);

    Kestrel::Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
    MahjongGame::IMahjongGameSystem* m_MahjongGameSystem = nullptr;
    MahjongGame::IMahjongService* m_Rules = nullptr;
    bool m_Initialized = false;
    bool m_IsWait = false;
    bool m_HasSpawned = false;
    CancellationTokenSource m_Show;
};

} // namespace Features::MahjongGameView
