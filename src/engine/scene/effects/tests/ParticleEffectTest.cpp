/*
 * Shows particle effects declared in QML on the test stage and judges them by grabbed pixels,
 * particle counts, the bytes of kept poses and the frames requested. A test typically shows an
 * item, advances time or steps frames, then looks for pure red in a part of the canvas where the
 * particles should or should not be. The kept poses are counted for the whole class and the frame
 * sharing belongs to the stage, so the test that depends on both sets them itself.
 */
#include "engine/scene/effects/ParticleEffect.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterJobs.h"
#include "engine/scene/tweens/Tweens.h"
#include "support/SceneTest.h"

#include <QQuickWindow>

namespace Testing {
namespace {

class ParticleEffectTest : public SceneTest {
protected:
    /// Whether anything red is drawn in that part of the canvas.
    static bool HasRed(const SceneObject& object, QRect area)
    {
        // Scaling comes before the cut, so areas are in canvas units whatever the window's size.
        // The default fast scaling blends no pixels, which keeps pure red exact.
        const QImage picture = object->window()->grabWindow().scaled(1080, 1920).copy(area);
        // Every fourth pixel each way is looked at, 2500 for an area of 200 by 200, so a red spot
        // narrower than four pixels can be missed.
        for (int y = 0; y < picture.height(); y += 4) {
            for (int x = 0; x < picture.width(); x += 4) {
                if (picture.pixelColor(x, y) == Qt::red)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ParticleEffectTest, ABurstIsDrawnOnEachActivationAndThenRests)
{
    const SceneObject holder = Show("Item { x: 500; y: 500; visible: false; Burst { colors: ['red'] } }");
    const auto burst = holder.GetInChildren<ParticleEffect>();
    for (int round = 0; round < 2; ++round) {
        holder.SetActive(true);
        Advance(0.1);
        EXPECT_TRUE(HasRed(holder, {400, 400, 200, 200}));
        Advance(1);
        EXPECT_FALSE(burst->IsPlaying());
        EXPECT_FALSE(HasRed(holder, {0, 0, 1080, 1080}));
        holder.SetActive(false);
    }
}

TEST_F(ParticleEffectTest, ABurstFromSeveralPointsSendsEachItsOwnCountFromThere)
{
    const SceneObject holder =
        Show("Item { x: 100; y: 200; Burst { points: [Qt.point(100, 100), Qt.point(700, 1300)]; count: 5;"
             " colors: ['red']; speed: 0; gravity: 0 } }");
    Advance(0.1);
    EXPECT_EQ(holder.GetInChildren<ParticleEffect>()->ParticleCount(), 10);
    // The points count from the item: (100, 100) in an item at (100, 200) is (200, 300), the
    // middle of this area, and the second point is (800, 1500). Without speed or gravity the
    // particles stay there.
    EXPECT_TRUE(HasRed(holder, {150, 250, 100, 100}));
    EXPECT_TRUE(HasRed(holder, {750, 1450, 100, 100}));
    EXPECT_FALSE(HasRed(holder, {400, 800, 200, 200}));
}

TEST_F(ParticleEffectTest, PosesUsedLongestAgoGoOnceTheirBoundIsReached)
{
    // Bursts of four shapes at many sizes draw more poses than may be kept; a red one too large for poses still shows.
    const SceneObject bursts = Show("Item { Repeater { model: 24; Burst { x: 540; y: 960; count: 30;"
                                    " size: 60 + 12 * index;"
                                    " shape: [Burst.Star, Burst.Sparkle, Burst.Dot, Burst.Glow][index % 4];"
                                    " colors: [Qt.rgba(index / 24, 1, 0.5, 1)] } } }");
    for (int frame = 0; frame < 8; ++frame) {
        StepFrames();
        // The grab makes the window draw, and with it the poses that count towards the bound.
        bursts->window()->grabWindow();
        EXPECT_LE(ParticleEffect::PoseBytes(), ParticleEffect::MostPoseBytes());
    }
    // Keeping hardly any poses would also pass the check above, so this shows that the bound was
    // approached.
    EXPECT_GT(ParticleEffect::PoseBytes(), ParticleEffect::MostPoseBytes() / 2);
    const SceneObject red = Show("Item { x: 500; y: 500; Burst { colors: ['red']; size: 600; speed: 0 } }");
    Advance(0.1);
    EXPECT_TRUE(HasRed(red, {400, 400, 200, 200}));
    EXPECT_LE(ParticleEffect::PoseBytes(), ParticleEffect::MostPoseBytes());
}

// Where the game spreads its work over frames, a burst that starts has the poses of the sizes that its sparks will pass
// through drawn beside the frames, and its frames draw none; elsewhere each frame draws those that it shows.
TEST_F(ParticleEffectTest, ABurstThatStartsHasItsPosesDrawnBesideTheFrames)
{
    for (const bool sharesFrames : {false, true}) {
        // None drawn before, whatever ran earlier in the process.
        ParticleEffect::ForgetPoses();
        const SceneObject holder = Show("Item { x: 500; y: 500; visible: false; Burst { colors: ['red'] } }");
        // Set while the burst is still inactive, since its start is what has the poses drawn
        // ahead.
        Stage::Current().Incubator().SetSharesFrames(sharesFrames);
        holder.SetActive(true);
        // Waits before time advances, so the bytes counted next come from no later frame.
        RasterJobs::WaitForAll();
        EXPECT_EQ(ParticleEffect::PoseBytes() > 0, sharesFrames);
        const qsizetype ahead = ParticleEffect::PoseBytes();
        Advance(0.1);
        EXPECT_TRUE(HasRed(holder, {400, 400, 200, 200}));
        Advance(1);
        // Without sharing, nothing was drawn ahead and the frames added poses, so the two sizes
        // must differ.
        EXPECT_EQ(ParticleEffect::PoseBytes() == ahead, sharesFrames);
        Stage::Current().Incubator().SetSharesFrames(false);
        holder.Destroy();
    }
}

TEST_F(ParticleEffectTest, ParticlesThatJoinLaterAreDrawnInTheSamePlace)
{
    const SceneObject fountain = Show("ParticleEffect { x: 200; y: 200; colors: ['red']; rate: 120; speed: 0 }");
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        // A particle moved twice by the item's position would land at (400, 400), inside this
        // area.
        EXPECT_FALSE(HasRed(fountain, {300, 300, 400, 400}));
    }
}

TEST_F(ParticleEffectTest, ConfettiIsDrawnThirtyTimesASecond)
{
    const SceneObject rain = Show("Confetti { width: 1080; colors: ['red'] }");
    StepFrames(6);
    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const long long requests = Stage::Current().FrameRequests();
        StepFrames();
        // Adds at most one for each step, however many requests it made. The grab follows the
        // count, and its own requests fall before the next reading.
        drawn += Stage::Current().FrameRequests() != requests;
        rain->window()->grabWindow();
    }
    EXPECT_GE(drawn, 29);
    EXPECT_LE(drawn, 31);
    EXPECT_TRUE(rain.Get<ParticleEffect>()->IsPlaying());
}

TEST_F(ParticleEffectTest, ATrailStaysBehindWhatMoves)
{
    const SceneObject coin = Show("Item { x: 100; y: 500; Trail { colors: ['red']; shape: Trail.Dot; speed: 0 } }");
    EXPECT_EQ(coin.GetInChildren<ParticleEffect>()->ParticleCount(), 0);
    Await(Tweens::MoveX(coin, 900, 0.2f).AsTask());
    // The coin is at 900 by now, so red between 200 and 400 was left along its way.
    EXPECT_TRUE(HasRed(coin, {200, 450, 200, 100}));
    coin.Destroy();
    StepFrames(2);
}

} // namespace
} // namespace Testing
