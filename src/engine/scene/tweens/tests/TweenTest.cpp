/*
 * Runs tweens on one box and compares it with values worked out from the easing and the time gone
 * by. Callbacks made by Note append to m_Notes, so that list shows which callbacks ran and in what
 * order. Awaited tasks are checked apart from the callbacks, because they can finish on a later
 * frame.
 */
#include "engine/scene/tweens/BezierPath.h"
#include "engine/scene/tweens/Tweens.h"
#include "support/SceneTest.h"

#include <QQuickItem>

namespace Testing {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
protected:
    std::function<void()> Note(std::string text)
    {
        return [this, text] { m_Notes.push_back(text); };
    }

    SceneObject m_Box = Show("Rectangle { width: 100; height: 100; color: 'black' }");
    std::vector<std::string> m_Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesAndEndsExactly)
{
    const Tween move = Tweens::MoveX(m_Box, 300, 1).SetDelay(0.5f).OnStart(this, Note("start"));
    const Task<> done = move.OnKill(this, Note("kill")).OnComplete(this, Note("complete"));
    // The box moves during the 0.5 second delay, so a start read late is 100. After one second the
    // move is half done and the default ease has covered three quarters: 100 + 0.75 * 200 = 250.
    m_Box->setX(100);
    Advance(1);
    EXPECT_NEAR(m_Box->x(), 250, 0.01);
    EXPECT_FALSE(done.IsCompleted());

    Advance(0.5);
    EXPECT_EQ(m_Box->x(), 300);
    EXPECT_TRUE(done.IsSucceeded());
    EXPECT_THAT(m_Notes, ElementsAre("start", "complete", "kill"));
}

TEST_F(TweenTest, EveryEaseIsItsOwnCurve)
{
    EXPECT_DOUBLE_EQ(Evaluate(Ease::InCubic, 0.5), 0.125);
    EXPECT_DOUBLE_EQ(Evaluate(Ease::InQuint, 0.5), 0.03125);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7), 1);
    EXPECT_NEAR(Evaluate(Ease::InOutBounce, 0.5), 0.5, 1e-9);

    // The first list holds values, the second their times: 1.5 is reached at 0.2, and past the
    // last time the final value holds.
    const AnimationCurve bounce{{1, 1.5f, 1}, {0, 0.2f, 1}};
    EXPECT_FLOAT_EQ(bounce.Evaluate(0.2f), 1.5f);
    EXPECT_LT(bounce.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(bounce.Evaluate(2), 1);
}

TEST_F(TweenTest, KillStopsAndCompleteJumpsButAwaitersResumeOnTheFrameLoop)
{
    const Tween fade = Tweens::Fade(m_Box, 0, 1).SetEase(Ease::Linear).OnComplete(this, Note("fade"));
    const Tween tint = Tweens::Color(m_Box, Qt::red, 1).OnComplete(this, Note("tint"));
    const Task<> both = WhenAll({fade, tint});
    Advance(0.25);
    // Kill leaves the opacity at 0.75, a quarter into the linear fade, and skips its completion
    // callback. Complete then finds only the tint still running.
    fade.Kill();
    Tweens::Complete(m_Box);

    EXPECT_EQ(m_Box->property("color"), QColor(Qt::red));
    EXPECT_FALSE(both.IsCompleted());
    StepFrames();
    EXPECT_TRUE(both.IsSucceeded());
    EXPECT_NEAR(m_Box->opacity(), 0.75, 0.001);
    EXPECT_THAT(m_Notes, ElementsAre("tint"));
}

TEST_F(TweenTest, ANewEndValueRestartsFromWhereTheObjectIs)
{
    const Tween move = Tweens::Move(m_Box, {100, 0}, 1).SetEase(Ease::Linear);
    Advance(0.5);
    // The box is at 50 here and the new leg takes a full second again, so halfway to 250 is 150.
    move.ChangeEndValue(QPointF(250, 100));
    EXPECT_EQ(Tweens::DestinationOf(m_Box), QPointF(250, 100));
    Advance(0.5);
    EXPECT_NEAR(m_Box->x(), 150, 0.01);
    Advance(0.5);
    EXPECT_EQ(m_Box.Position(), QPointF(250, 100));
}

TEST_F(TweenTest, DiesWithItsTargetOrOwnerAndNeverCallsADeadOwner)
{
    auto owner = std::make_unique<Owner>();
    int counted = 0;
    const Task<> count =
        Tweens::Value(owner.get(), 0, 100, 1, [&](int value) { counted = value; }).SetEase(Ease::Linear);
    // The rotation belongs to the box and reaches 90 after its owner is gone; only the callback
    // tied to that owner is dropped.
    Tweens::Rotate(m_Box, 90, 0.6f).OnComplete(owner.get(), Note("dead owner"));
    const Task<> spin = Tweens::Scale(m_Box, 2, 1).SetLoops(Tween::Forever).OnComplete(this, Note("completed"));
    Advance(0.5);
    owner.reset();
    Advance(0.2);
    EXPECT_EQ(m_Box->rotation(), 90);
    m_Box.Destroy();
    StepFrames(2);

    EXPECT_EQ(counted, 50);
    EXPECT_TRUE(count.IsSucceeded() && spin.IsSucceeded());
    EXPECT_FALSE(Tweens::Move(m_Box, {1, 1}, 1).IsActive());
    EXPECT_THAT(m_Notes, ElementsAre());
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrames)
{
    // One pass lasts 4 seconds: the joined move ends at 2 and holds back the callback, the pause
    // runs to 3, the last move to 4. At 3.5 x is halfway from 100 to 300; at 4.5 the second pass
    // has it at 50.
    const auto play = [this] {
        m_Notes.clear();
        m_Box.SetPosition({0, 0});
        return Tweens::Sequence(this)
            .Append(Tweens::MoveX(m_Box, 100, 1).SetEase(Ease::Linear))
            .Join(Tweens::MoveY(m_Box, 40, 2))
            .AppendCallback(Note("joined"))
            .AppendInterval(1)
            .Append(Tweens::MoveX(m_Box, 300, 1).SetEase(Ease::Linear))
            .InsertCallback(0.5f, Note("early"))
            .SetLoops(2)
            .OnComplete(this, Note("end"));
    };

    const Tween stepped = play();
    Advance(3.5);
    EXPECT_NEAR(m_Box->x(), 200, 0.01);
    Advance(1);
    EXPECT_NEAR(m_Box->x(), 50, 0.01);
    Skip(10);
    EXPECT_THAT(m_Notes, ElementsAre("early", "joined", "early", "joined", "end"));

    play().Complete();
    EXPECT_THAT(m_Notes, ElementsAre("early", "joined", "early", "joined", "end"));
    EXPECT_EQ(m_Box.Position(), QPointF(300, 40));
}

TEST_F(TweenTest, CallbacksMayKillTheirSequenceOrThrow)
{
    const TweenSequence sequence = Tweens::Sequence(this);
    // The exception is logged and the second callback still runs; its Kill stops even the
    // zero-length move that follows.
    sequence.AppendCallback([] { throw Exception("broken"); }).AppendCallback([sequence] { sequence.Kill(); });
    sequence.Append(Tweens::MoveX(m_Box, 100, 0)).OnComplete(this, Note("end"));
    m_Log.ExpectError("broken");
    StepFrames(2);
    EXPECT_EQ(m_Box->x(), 0);
    EXPECT_THAT(m_Notes, ElementsAre());
}

TEST_F(TweenTest, YoyoReturnsAndUnscaledIgnoresTheTimeScale)
{
    Time::SetScale(0);
    // The unscaled move is 0.25 seconds into its way back at the first check, 100 - 25 = 75, while
    // the scaled one stays at 0.
    Tweens::MoveX(m_Box, 100, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetUnscaled();
    Tweens::MoveY(m_Box, 100, 1);
    Advance(1.25);
    EXPECT_NEAR(m_Box->x(), 75, 0.01);
    Advance(1);
    EXPECT_EQ(m_Box.Position(), QPointF(0, 0));
}

TEST_F(TweenTest, AWobbleMovesAnAnchoredObjectAndLeavesNoTrace)
{
    const SceneObject box =
        Show("Item { width: 300; height: 300; Item { objectName: 'box'; anchors.fill: parent } }").Find("box");
    const QRectF rest = box.WorldRect();
    // A quarter of the way in, both wobbles are at their peak: 50 down, and 300 * 1.5 = 450 wide.
    Tweens::Punch(box, {0, 50}, 1);
    Tweens::PunchScale(box, 0.5, 1);
    Advance(0.25);
    EXPECT_NEAR(box.WorldPosition().y(), rest.center().y() + 50, 0.1);
    EXPECT_NEAR(box.WorldRect().width(), 450, 0.1);
    Tweens::Kill(box);
    EXPECT_EQ(box.WorldRect(), rest);
}

TEST_F(TweenTest, APathBendsAndFollowsItsEnd)
{
    const auto path = Show("Item { BezierPath { bend: 0.25 } }").Require<BezierPath>();
    path->SetStart({100, 500});
    path->SetEnd({500, 500});
    // The bend is a share of the distance: 0.25 * 400 lifts the midpoint by 100.
    EXPECT_EQ(path->PointAt(0.5), QPointF(300, 400));

    const Task<> flight = Tweens::Path(m_Box, path, 1);
    Advance(0.5);
    path->SetEnd({700, 900});
    Await(flight);
    EXPECT_EQ(m_Box.WorldPosition(), QPointF(700, 900));
}

} // namespace
} // namespace Testing
