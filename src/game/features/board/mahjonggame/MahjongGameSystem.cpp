/*
 * Runs the timed pause of the hand, announces when clicks become blocked or free again, and keeps
 * the animation trigger of each tile type. Init stores the trigger table and registers the
 * vibrations. PauseHand and UnpauseWhenTimeIsUp share m_PauseLeftTime: the first sets or raises
 * it, the second counts it down frame by frame.
 */
#include "game/features/board/mahjonggame/MahjongGameSystem.h"

namespace Features::MahjongGame {

void MahjongGameSystem::SetPreventClicks(bool prevent)
{
    // The event fires before the field is stored, so a subscriber that asks PreventClicks() still
    // gets the old value.
    if (prevent != m_PreventClicks)
        (prevent ? OnClickPreventStart : OnClickPreventFinish).SafeInvoke();
    m_PreventClicks = prevent;
}

void MahjongGameSystem::Init(HandAnimationTable handAnimations)
{
    m_HandAnimationForDominoType = std::move(handAnimations);
    RegisterVibrations();
}

void MahjongGameSystem::RegisterVibrations()
{
    using namespace MahjongDominoDefaultConstants;
    using namespace MahjongGameVibration;
    using enum MahjongGameVibrationsTypes;

    // Registration goes by type and size together, which lets the simple tile have Light at 2 by 2
    // and Classic at 4 by 2.
    const auto add = [this](const std::string& type, Vector2Int size, MahjongGameVibrationsTypes kind) {
        m_VibrationDominoSystem.RegisterDominoClickProcessor(type, size, MahjongGameSingleVibrationProcessor(kind));
        m_VibrationDominoSystem.RegisterDominoesFireProcessor(type, size, MahjongGameSingleVibrationProcessor(kind));
    };
    add(NormalTileName, {2, 2}, Medium);
    add(HardTileName, {2, 2}, Heavy);
    add(SimpleTileName, {2, 2}, Light);
    add(SimpleTileName, {4, 2}, Classic);
}

void MahjongGameSystem::PauseHand(bool isPause, float duration)
{
    // A running pause can only grow: with 0.5 left, a request for 2 raises the time to 2.
    m_PauseLeftTime = std::max(m_PauseLeftTime, duration);
    // The loop already running picks up the new time. Starting a second one would subtract each
    // frame's time twice.
    if (m_IsGameHandPaused && m_PauseLeftTime > 0)
        return;

    m_IsGameHandPaused = isPause && m_PauseLeftTime > 0;
    if (m_IsGameHandPaused)
        UnpauseWhenTimeIsUp();
    else
        m_PauseLeftTime = 0;
}

Task<> MahjongGameSystem::UnpauseWhenTimeIsUp()
{
    while (m_PauseLeftTime > 0) {
        co_await Wait::NextFrame();
        m_PauseLeftTime -= Time::Delta();
    }
    m_IsGameHandPaused = false;
}

void MahjongGameSystem::RegisterHandAnimationForDominoType(const std::string& type, const std::string& trigger)
{
    m_HandAnimationForDominoType.try_emplace(type, trigger);
}

std::string MahjongGameSystem::GetHandAnimationByDominoType(const std::string& type) const
{
    return m_HandAnimationForDominoType.GetOr(type);
}

} // namespace Features::MahjongGame
