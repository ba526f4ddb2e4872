/*
 * Holds the state that other code asks about the hand: paused, animating, fire paused, closed to
 * clicks. Some setters are plain stores, while SetPreventClicks also raises events and PauseHand
 * starts a countdown that clears its flag by itself.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"

namespace Features::MahjongGame {

class MahjongGameSystem final : public IMahjongGameSystem, public Owner {
public:
    // The reference is kept, so the vibration system must outlive this object.
    explicit MahjongGameSystem(MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrationDominoSystem)
        : m_VibrationDominoSystem(vibrationDominoSystem)
    {
    }

    bool IsGameHandPaused() const override { return m_IsGameHandPaused; }
    bool HandAnimationsInProgress() const override { return m_HandAnimationsInProgress; }
    void SetHandAnimationsInProgress(bool inProgress) override { m_HandAnimationsInProgress = inProgress; }
    bool IsGameHandFirePaused() const override { return m_IsGameHandFirePaused; }
    void SetIsGameHandFirePaused(bool isPaused) override { m_IsGameHandFirePaused = isPaused; }
    bool PreventClicks() const override { return m_PreventClicks; }
    void SetPreventClicks(bool prevent) override;

    // Replaces the whole trigger table, so triggers registered before this call are lost.
    void Init(HandAnimationTable handAnimations) override;
    void RequestNewGameViewCreation() override { NewGameViewCreationRequested.SafeInvoke(); }
    void PauseHand(bool isPause, float duration) override;
    void RegisterHandAnimationForDominoType(const std::string& type, const std::string& trigger) override;
    std::string GetHandAnimationByDominoType(const std::string& type) const override;

private:
    void RegisterVibrations();
    Task<> UnpauseWhenTimeIsUp();

    MahjongGameVibration::IMahjongGameVibrationDominoSystem& m_VibrationDominoSystem;
    HandAnimationTable m_HandAnimationForDominoType;
    // Counted in the unit of Time::Delta(). A finished countdown can leave it slightly below zero;
    // the next PauseHand takes the larger of it and the new duration.
    float m_PauseLeftTime = 0;
    bool m_PreventClicks = false;
    bool m_IsGameHandPaused = false;
    bool m_HandAnimationsInProgress = false;
    bool m_IsGameHandFirePaused = false;
};

} // namespace Features::MahjongGame
