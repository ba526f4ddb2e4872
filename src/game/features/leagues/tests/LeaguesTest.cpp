/*
 * Checks availability, countdown and the advert rule on the levels around the opening one, through
 * the interfaces that the init command binds. The expected values rest on a minimum level of 11.
 */
#include "game/features/leagues/ILeaguesService.h"
#include "game/features/leagues/LeaguesInitCommand.h"
#include "game/features/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Features::Leagues;
using namespace Features::MahjongGameWinPopup;

using LeaguesTest = EconomyTest;

TEST_F(LeaguesTest, TheWinThatOpensThemIsTheLastToCountDownAndHasNoInterstitialsAfterItsEmotion)
{
    using enum MahjongGameWinPopupAdvertisingPlaces;
    Start<LeaguesInitCommand>();
    auto& participant = m_Container.Resolve<IMahjongGameWinPopupSubPopupParticipant>();
    auto& condition = m_Container.Resolve<IMahjongGameWinPopupAdvertisingCondition>();
    // The three flags combined as a number, so a place added or dropped fails here.
    EXPECT_EQ(static_cast<int>(condition.Places()), 22);

    // Level 11 is the one row where leagues are open and still counted down to, because one check
    // uses >= and the other <= on the same minimum.
    const struct {
        int Level;
        bool IsAvailable, CountsDown, AllowsAds;
    } cases[] = {{10, false, true, true}, {11, true, true, false}, {12, true, false, true}};
    for (const auto& [level, isAvailable, countsDown, allowsAds] : cases) {
        SCOPED_TRACE(level);
        m_Levels.Level = level;
        EXPECT_EQ(m_Container.Resolve<ILeaguesService>().Available(), isAvailable);
        EXPECT_EQ(!participant.GetAssetNameAndPriority(MahjongGameWinPopupSubPopupsTypes::PreLeagues).Path.empty(),
            countsDown);
        EXPECT_EQ(participant.GetAssetNameAndPriority(MahjongGameWinPopupSubPopupsTypes::Offer).Path, "");
        EXPECT_EQ(condition.TryPass(GoToLobby), allowsAds);
        // EmotionEnded is not among Places(), so even level 11 lets it pass.
        EXPECT_TRUE(condition.TryPass(EmotionEnded));
    }

    // The level is still 12, so only the missing settings can close the leagues.
    m_Config.Remove("LeaguesGeneralSettings");
    EXPECT_FALSE(m_Container.Resolve<ILeaguesService>().Available()) << "without their settings";
}

} // namespace
} // namespace Testing
