/*
 * Launches the game once and follows its loading to the end, then checks the log and the analytics
 * for a single start that completed with no failed step.
 */
#include "engine/scene/Scenes.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using StartupJourney = Journey;

TEST_F(StartupJourney, AFreshInstallReachesItsFirstScreen)
{
    Launch();
    Until("gameTitle");
    Until("loadingBar > 100%");
    UntilGone("PreloaderOverlay");

    EXPECT_NE(Scenes::CurrentName(), "Preloader");
    EXPECT_EQ(m_Log.Count("Initialize Start"), 1);
    EXPECT_EQ(m_Log.Count("Initialize Complete"), 1);
    EXPECT_FALSE(m_Log.Contains(" Failed in "));
    EXPECT_EQ(Analytics("app_init_completed").size(), 1);
}

} // namespace
} // namespace Testing
