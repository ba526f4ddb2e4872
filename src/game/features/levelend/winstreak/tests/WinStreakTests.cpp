/*
 * Checks the win streak from won levels to paid coins, analytics and the saved model. The fixture
 * sets the remote settings before starting the feature, because the service reads its multipliers
 * at the start; Paid then collects 25 coins and returns the amount really given.
 */
#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/levelend/winstreak/WinStreakInitCommand.h"
#include "game/features/levelend/winstreak/WinStreakUserModel.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Features::WinStreak;

class WinStreakTest : public EconomyTest {
protected:
    WinStreakTest()
    {
        m_Config.Set("WinStreak", R"({"MinLevel": 5, "Mults": [1, 1.5, 2]})");
        Start<WinStreakInitCommand>();
    }

    std::int64_t Paid(const std::string& reason = "Level_reward")
    {
        return Rewards().Collect(reason, {{"Coins", 25}}, Json::Object({{"level", 12}})).CollectedRewards.at(0)->Amount;
    }
};

TEST_F(WinStreakTest, WinsPastTheMinimumLevelMultiplyTheLevelsCoins)
{
    // The first win reaches level 5, which is not past the minimum, so the streak runs 0, 1, 2, 3,
    // 4 and the factors 1, 1, 1.5, 2, 2; 37.5 is cut to 37.
    m_Levels.Level = 4;
    std::vector<std::int64_t> paid;
    for (int i = 0; i < 5; ++i) {
        WinLevel();
        paid.push_back(Paid());
    }
    EXPECT_THAT(paid, ::testing::ElementsAre(25, 25, 37, 50, 50));
    EXPECT_EQ(Json::Parse(m_Analytics.Last("balance_changed").at("extraParams")).Dump(),
        R"({"level":12,"win_streak_mult":2.0})");
    // Another reason is paid plainly, though the streak still stands.
    EXPECT_EQ(Paid("Gift_reward"), 25);
}

TEST_F(WinStreakTest, AHugeMultiplierPaysTheLargestAmountAndTheBalanceStaysWhole)
{
    m_Log.ExpectError("would leave");
    m_Config.Set("WinStreak", R"({"MinLevel": 1, "Mults": [1e18, 1e18, 1e18]})");
    m_Levels.Level = 4;
    WinLevel();
    // 25 times 1e18 is 2.5e19, above the 64-bit limit of about 9.2e18.
    EXPECT_EQ(Paid(), std::numeric_limits<std::int64_t>::max());
    Paid();
    EXPECT_EQ(Coins().CoinsAmount(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(WinStreakTest, TheStreakIsSavedAsLostWhileALevelIsPlayed)
{
    const auto& streak = m_Container.Resolve<IWinStreakService>();
    m_Levels.Level = 10;
    WinLevel();
    WinLevel();

    m_Levels.StartLevel();
    // The service answers 2 from memory, while the save already holds 0.
    EXPECT_EQ(streak.CurrentStreak(), 2);
    EXPECT_EQ(Stored<WinStreakUserModel>(), R"({"CurrentStreak":0})");
    m_Levels.InterruptLevel();
    EXPECT_EQ(streak.CurrentStreak(), 0);
}

TEST_F(WinStreakTest, UnusableSettingsMeanNoMultiplier)
{
    m_Levels.Level = 10;
    WinLevel();
    WinLevel();

    m_Log.ExpectError("Can't read \"WinStreak\"");
    for (const char* settings : {"", "{}", R"({"Mults": null})", R"({"Mults": [1, )"}) {
        // The streak of 2 would pay 37 with the fixture's settings, so 25 shows that they are read
        // again at each payment.
        m_Config.Set("WinStreak", settings);
        EXPECT_EQ(Paid(), 25) << settings;
    }
}

} // namespace
} // namespace Testing
