#include "game/features/leagues/ILeaguesBotsService.h"
#include "game/features/leagues/ILeaguesService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using namespace Features::Leagues;

class LeaguesJourney : public Journey {
protected:
    ILeaguesService& Leagues() { return Resolve<ILeaguesService>(); }
    std::int64_t BotsTotal()
    {
        std::int64_t total = 0;
        for (const auto& participant : Leagues().GetParticipants())
            total += participant.IsPlayer() ? 0 : participant.Points();
        return total;
    }
};

TEST_F(LeaguesJourney, WinningLevelTenOpensALeagueWhoseBotsPlayOnWhileTheGameIsClosedUntilTheWeekEnds)
{
    StartAtLevel(*this, 10);
    EXPECT_FALSE(Leagues().Started());
    WinLevel(*this);
    Until([&] { return Leagues().Started(); });
    EXPECT_EQ(Leagues().GetLeagueType(), "Bronze");
    EXPECT_EQ(Leagues().GetLeagueNumber(), 1);
    ASSERT_EQ(Leagues().GetParticipants().size(), 15u);
    const std::int64_t before = BotsTotal();
    EXPECT_GT(before, 0) << "the first league's starting scores";

    Quit();
    Skip(24 * 3600);
    Start();
    const std::int64_t after = BotsTotal();
    EXPECT_GT(after, before);
    for (const auto& participant : Leagues().GetParticipants())
        EXPECT_EQ(participant.Points() % 10, 0) << participant.Name();

    Quit();
    Skip(8 * 24 * 3600);
    Start();
    EXPECT_EQ(Leagues().GetLeagueNumber(), 2);
    EXPECT_EQ(Resolve<ILeaguesHistoryService>().GetHistoryIds(), std::vector<std::int64_t>{1});
    EXPECT_EQ(Leagues().GetParticipants().size(), 15u);
}

TEST_F(LeaguesJourney, TheButtonOpensTheScreenWhoseTableASwipeExpandsAndATapCollapsesAndClosingBringsTheLobbyBack)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Until("leaguesButton");
    EXPECT_FALSE(Sees("leaguesScreen"));
    Tap("leaguesButton");
    Until("leaguesScreen");
    Until([&] { return CanTap("leaguesClose"); });
    EXPECT_EQ(TextOf("leaguesName"), "Bronze League");
    EXPECT_EQ(FindAll("leaguesRow").size(), 14u);
    ASSERT_TRUE(Sees("leaguesPlayerRow"));
    EXPECT_FALSE(CanTap("openShop")) << "the lobby's controls are hidden under it";
    const auto table = Find("leaguesTable");
    const double collapsed = table.WorldRect().top();

    Drag({540, 1500}, {540, 1100});
    Until([&] { return table.WorldRect().top() < collapsed - 300; }, Patience, "the table to expand");
    Wait(0.5);
    Tap("leaguesCollapse");
    Until([&] { return table.WorldRect().top() == collapsed; }, Patience, "the table to collapse");

    Tap("leaguesClose");
    UntilGone("leaguesScreen");
    Until([&] { return CanTap("openShop"); });
    Tap("leaguesButton");
    Until([&] { return CanTap("leaguesClose"); });
    EXPECT_EQ(FindAll("leaguesRow").size(), 14u) << "rows are kept, none are added";
}

} // namespace
} // namespace Testing
