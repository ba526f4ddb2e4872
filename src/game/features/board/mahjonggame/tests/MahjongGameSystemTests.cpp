/*
 * Pauses, click prevention, hand animations and haptics are checked on a game system built over a
 * vibration system that reports back to the fixture. The fixture is the main vibration system
 * itself, so what would be felt on a device ends up in m_Played. Time moves only when a test calls
 * Pass.
 */
#include "game/features/board/mahjonggame/MahjongGameSystem.h"
#include "game/features/board/mahjonggamevibration/MahjongGameVibration.h"
#include "support/RuleTest.h"

namespace Features::MahjongGame {
namespace {

using namespace MahjongGameVibration;

class GameSystem : public Testing::RuleTest, public IMahjongGameVibrationMainSystem {
protected:
    GameSystem() { m_System->Init(MahjongDominoDefaultConstants::BaseDominoesHandAnimations); }

    void PlayVibration(MahjongGameVibrationsTypes type) override { m_Played.push_back(type); }

    // Steps whole frames until the time is used up, so it may run over by part of a frame. Checks
    // next to a deadline need a margin wider than that.
    void Pass(double seconds)
    {
        for (; seconds > 0; seconds -= FrameSeconds)
            Skip(FrameSeconds);
    }

    std::vector<MahjongGameVibrationsTypes> m_Played;
    // m_System is built from m_Vibrations, so it must stay declared after it.
    MahjongGameVibrationDominoSystem m_Vibrations{*this};
    std::unique_ptr<MahjongGameSystem> m_System = std::make_unique<MahjongGameSystem>(m_Vibrations);
};

TEST_F(GameSystem, AHandPauseNeedsATimeAndCanOnlyGetLonger)
{
    m_System->PauseHand(true, 0);
    EXPECT_FALSE(m_System->IsGameHandPaused());

    m_System->PauseHand(true, 0.5f);
    Pass(0.2);
    // 0.3 s of the first pause is left when 0.75 s is asked for, and the longer time wins. The
    // call with false does not end it. The hand is still paused 0.7 s later and free at 0.8 s;
    // adding the two times would have held it for 1.05 s.
    m_System->PauseHand(true, 0.75f);
    m_System->PauseHand(false, 0);
    Pass(0.7);
    EXPECT_TRUE(m_System->IsGameHandPaused());
    Pass(0.1);
    EXPECT_FALSE(m_System->IsGameHandPaused());
}

TEST_F(GameSystem, ClickPreventionIsAnnouncedOncePerChangeBeforeItIsStored)
{
    Owner listener;
    std::vector<bool> seen;
    // Both handlers read the value during the event and still see the old one: false at the start,
    // true at the finish. The repeated calls change nothing and raise nothing.
    m_System->OnClickPreventStart.Subscribe(&listener, [&] { seen.push_back(m_System->PreventClicks()); });
    m_System->OnClickPreventFinish.Subscribe(&listener, [&] { seen.push_back(m_System->PreventClicks()); });

    for (const bool prevent : {true, true, false, false})
        m_System->SetPreventClicks(prevent);
    EXPECT_EQ(seen, (std::vector{false, true}));
}

TEST_F(GameSystem, TheBaseTypesKeepTheirShakesAndHaptics)
{
    using enum MahjongGameVibrationsTypes;
    m_System->RegisterHandAnimationForDominoType("Normal", "HeavyShake");
    EXPECT_EQ(m_System->GetHandAnimationByDominoType("Normal"), "SimpleShake");
    EXPECT_EQ(m_System->GetHandAnimationByDominoType("SecretTile"), "");

    // Six calls follow and only four vibrations come out, so at least two of them play nothing.
    // Rigid is not among the four, so registering over a base type has no effect.
    m_Vibrations.RegisterDominoClickProcessor("Normal", {2, 2}, MahjongGameSingleVibrationProcessor(Rigid));
    m_Vibrations.PlayDominoClick("Normal", {2, 2});
    m_Vibrations.PlayDominoClick("Simple", {2, 2});
    m_Vibrations.PlayDominoClick("Simple", {4, 2});
    m_Vibrations.PlayDominoClick("Hard", {4, 2});
    m_Vibrations.UnRegisterDominoClickProcessor("Hard", {2, 2});
    m_Vibrations.PlayDominoClick("Hard", {2, 2});
    m_Vibrations.PlayDominoFire("Hard", {2, 2});
    EXPECT_EQ(m_Played, (std::vector{Medium, Light, Classic, Heavy}));
}

} // namespace
} // namespace Features::MahjongGame
