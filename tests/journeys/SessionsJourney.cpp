/*
 * Checks when an absence begins a new session: 29 minutes keep the number and 30 raise it, with
 * the game in the background or not running, while a plain restart leaves it as it was.
 */
#include "support/Journey.h"

namespace Testing {
namespace {

class SessionsJourney : public Journey {
protected:
    /// The session that the player returns to, as analytics hears it.
    std::string SessionAfterAway(double minutes)
    {
        Background();
        Skip(minutes * 60);
        Foreground();
        return Analytics("app_unpaused").back().at("session_num");
    }
};

TEST_F(SessionsJourney, ThirtyMinutesAwayStartANewSession)
{
    Start();
    EXPECT_EQ(SessionAfterAway(29), "1");
    // The two absences add up to 58 minutes, so the limit applies to one idle stretch and not to
    // the sum.
    TapAt({5, 1000});
    EXPECT_EQ(SessionAfterAway(29), "1") << "the tap kept the session alive";
    TapAt({5, 1000});
    EXPECT_EQ(SessionAfterAway(30), "2");

    Restart();
    EXPECT_EQ(Analytics("app_init_completed").back().at("session_num"), "2");
    Quit();
    Skip(30 * 60);
    Start();
    EXPECT_EQ(Analytics("app_init_completed").back().at("session_num"), "3");
}

} // namespace
} // namespace Testing
