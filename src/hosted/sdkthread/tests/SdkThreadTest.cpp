#include "hosted/sdkthread/SdkThread.h"
#include "support/RuleTest.h"

#include <thread>

namespace Testing {
namespace {

using SdkThreadTest = RuleTest;

TEST_F(SdkThreadTest, AnswersComeOnTheNextFrameFromAnotherThreadInTheOrderAskedAndAreOverWhenTheFrameGoesOn)
{
    const std::thread::id game = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    std::vector<int> answered;
    for (int answer = 1; answer <= 3; ++answer) {
        Hosted::AnswerFromSdkThread([&, answer] {
            // Long enough that a frame that went on without it would already have looked.
            std::this_thread::sleep_for(std::chrono::milliseconds(answer == 1 ? 20 : 0));
            threads.push_back(std::this_thread::get_id());
            answered.push_back(answer);
        });
    }
    EXPECT_TRUE(answered.empty());
    StepFrames();
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(threads.size(), 3u);
    EXPECT_NE(threads[0], game);

    // An answer that asks for another gets it a frame later, as one that the game asked for.
    Hosted::AnswerFromSdkThread([&] { Hosted::AnswerFromSdkThread([&] { answered.push_back(4); }); });
    StepFrames();
    EXPECT_EQ(answered.size(), 3u);
    StepFrames();
    EXPECT_EQ(answered.back(), 4);
}

} // namespace
} // namespace Testing
