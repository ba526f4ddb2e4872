/*
 * Runs the progress feature on a given save and checks what it stores, which events it raises and
 * what reaches analytics. `StartWith` sets up each case, so the init command goes through its real
 * binding and starting steps.
 */
#include "game/features/progress/userprogress/UserProgressCommands.h"
#include "game/features/progress/userprogress/UserProgressUserModel.h"
#include "kestrel/template/rewardsservice/RewardsService.h"
#include "support/FeatureTest.h"

namespace Features::UserProgress {
namespace {

using namespace Kestrel::Template::Features::RewardsService;

class UserProgressTest : public Testing::FeatureTest {
protected:
    IUserProgressService& StartWith(std::string saved)
    {
        // The save has to be in place before the start, because the init command loads the model
        // while binding. The rewards service is bound ahead too, as the progress service takes it
        // in its constructor.
        Store<UserProgressUserModel>(std::move(saved));
        m_Container.Bind<IRewardsService>().To<RewardsService>(Logger());
        Start<UserProgressInitCommand>();
        return m_Container.Resolve<IUserProgressService>();
    }
};

class UserProgressMigrationTest : public UserProgressTest,
                                  public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UserProgressMigrationTest, AnOldAttemptIsLoweredOnce)
{
    StartWith(GetParam().first);
    EXPECT_EQ(Stored<UserProgressUserModel>(), GetParam().second);
}

// An empty save keeps its attempt of -1 and only gains the flag; an unflagged 3 drops to 2; a
// flagged 3 is left alone.
INSTANTIATE_TEST_SUITE_P(Saves, UserProgressMigrationTest,
    testing::Values(std::pair("null", R"({"Level":1,"Attempt":-1,"Migrated":true})"),
        std::pair(R"({"Level":7,"Attempt":3})", R"({"Level":7,"Attempt":2,"Migrated":true})"),
        std::pair(R"({"Level":7,"Attempt":3,"Migrated":true})", R"({"Level":7,"Attempt":3,"Migrated":true})")));

TEST_F(UserProgressTest, RewardsMoveTheLevelAndResetTheAttempt)
{
    auto& progress = StartWith(R"({"Level":7,"Attempt":3,"Migrated":true})");
    std::string heard;
    progress.OnLevelChanged.Subscribe(this, [&](int level) { heard += Format("level {0}, ", level); });
    progress.OnAttemptChanged.Subscribe(this, [&](int attempt) { heard += Format("attempt {0}, ", attempt); });
    progress.OnLevelChangedByReward.Subscribe(this, [&] { heard += "reward"; });
    const auto collect = [&](const char* type, std::int64_t amount) {
        m_Container.Resolve<IRewardsService>().Collect("Gift_reward", RewardsList{{type, amount}});
        // Empties the log as it returns it, so each expectation sees only the events of its own
        // reward.
        return std::exchange(heard, {});
    };

    EXPECT_EQ(collect("AddLevel", 2), "level 9, attempt -1, reward");
    // Narrowing to `int` keeps the low 32 bits, which drops the 2^32 and leaves 15.
    EXPECT_EQ(collect("SetLevel", (1LL << 32) + 15), "level 15, attempt -1, reward");
    // 15 - 20 is -5, which is raised to the lowest level, 1.
    EXPECT_EQ(collect("AddLevel", -20), "level 1, attempt -1, reward");
}

TEST_F(UserProgressTest, AnalyticsAndTheDisplayedLevelFollowTheProgress)
{
    auto& progress = StartWith(R"({"Level":7})");
    EXPECT_EQ(m_Analytics.UserProperties.at("level"), "7");
    // This read also pins the displayed level at 7, so the later check can tell it apart from the
    // real level, 8.
    EXPECT_EQ(progress.GetDisplayedLevel(), 7);

    progress.ChangeLevel("test", 8);
    progress.ChangeAttempt("test", 0);
    m_Analytics.GetNewEvent("anything")->Send();
    EXPECT_EQ(m_Analytics.Last("anything").at("attempt"), "1");
    EXPECT_EQ(m_Analytics.UserProperties.at("level"), "8");
    EXPECT_EQ(progress.GetDisplayedLevel(), 7);

    // The new save reaches the running services only through `Reinitialize`, with no call to
    // `ChangeLevel`.
    Store<UserProgressUserModel>(R"({"Level":40,"Migrated":true})");
    Reinitialize();
    EXPECT_EQ(m_Analytics.UserProperties.at("level"), "40");
    EXPECT_EQ(progress.GetDisplayedLevel(), 40);
}

} // namespace
} // namespace Features::UserProgress
