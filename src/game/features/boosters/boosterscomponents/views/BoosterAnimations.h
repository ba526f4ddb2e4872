#pragma once

#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"

namespace Features::BoostersComponents {

/// The root of an effect that is played again and again. It is hidden in between.
class BoosterEffect : public Component {
    Q_OBJECT
    FIELD(float, playTime, m_PlayTime)

public:
    bool IsBusy() const { return m_IsBusy; }
    /// Shows the effect for its play time.
    Task<> Play();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}

private:
    bool m_IsBusy = false;
};

/// Brings the board screen in line with what a booster did to the rules.
class BoosterAnimationController : public Component {
    Q_OBJECT
    FIELD(SceneObject, boostersContainer, m_BoostersContainer)
    FIELD(Ref<Features::MahjongGame::MahjongGameZone>, zone, m_MahjongGameZone)
    FIELD(Ref<Features::MahjongGame::MahjongGameHand>, hand, m_MahjongGameHand)

public:
    void Construct(GameVisualRoutines::IGameVisualRoutinesService& routines, MahjongGame::IMahjongService& board);

protected:
    using DominoButtonList = MahjongGame::DominoButtonList;
    using DominoButtonRef = MahjongGame::DominoButtonRef;
    using DominoList = MahjongGame::DominoList;

    MahjongGame::IMahjongService& Board() const { return *m_Board; }
    MahjongGame::MahjongGameZone& Zone() const { return *m_MahjongGameZone; }
    MahjongGame::MahjongGameHand& Hand() const { return *m_MahjongGameHand; }
    const SceneObject& BoostersContainer() const { return m_BoostersContainer; }

    /// Starts a visual routine of the boosters' group. It is finished when the result goes out of scope.
    ScopeGuard<std::function<void()>> RunRoutine(const std::string& name);

    /// An idle effect of the pool, else a new one. Empty, and logged as `failure`, when that can't be loaded.
    Ref<BoosterEffect> TakeEffect(std::string_view key, const Logger& logger, std::string_view failure);

    // These take buttons out of the care of the board or the hand, and end whatever was moving them.
    DominoButtonList TakeBoardButtons(const DominoList& tiles);
    DominoButtonList TakeHandButtons(const DominoList& tiles);

    static void DestroyButtons(const DominoButtonList& buttons);

private:
    GameVisualRoutines::IGameVisualRoutinesService* m_Routines = nullptr;
    MahjongGame::IMahjongService* m_Board = nullptr;
    std::vector<Ref<BoosterEffect>> m_Effects;
};

} // namespace Features::BoostersComponents
