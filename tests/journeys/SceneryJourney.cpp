/*
 * Plays one offline journey in which a jump in level, followed by a restart, changes the
 * background and enlarges the set of unlocked tile faces. The state of the first run is the
 * baseline for the checks after the restart.
 */
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using namespace Features::MahjongGame;

using SceneryJourney = Journey;

TEST_F(SceneryJourney, ALaterLevelHasAnotherLandscapeAndMoreFacesEvenOffline)
{
    constexpr int downloadableFace = 7;
    m_Log.AllowError("The device is offline");
    SetOnline(false);
    Start();
    Until("backgroundMeadow");
    // Kept as a plain number, so the comparison after the restart needs nothing from the first
    // run's factory.
    const auto facesAtFirst = Resolve<IMahjongGameGraphicsFactory>().GetUnlockedBaseGraphicsIds().size();
    EXPECT_FALSE(Resolve<IMahjongGameGraphicsProvider>().Contains(downloadableFace));

    Resolve<Features::UserProgress::IUserProgressService>().ChangeLevel("cheats", 6);
    Restart();
    Until("backgroundSeaside");
    EXPECT_GT(Resolve<IMahjongGameGraphicsFactory>().GetUnlockedBaseGraphicsIds().size(), facesAtFirst);
    EXPECT_TRUE(Resolve<IMahjongGameGraphicsProvider>().Contains(downloadableFace));
}

} // namespace
} // namespace Testing
