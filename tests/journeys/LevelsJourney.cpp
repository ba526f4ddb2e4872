#include "engine/core/Resources.h"
#include "engine/device/Network.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/features/mahjonggame/IMahjongService.h"
#include "game/features/userprogress/IUserProgressService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

namespace Testing {
namespace {

class LevelsJourney : public Journey {
protected:
    Features::UserProgress::IUserProgressService& Progress()
    {
        return Resolve<Features::UserProgress::IUserProgressService>();
    }
};

TEST_F(LevelsJourney, AttemptsAndAWinOverSeveralBoardsSurviveACrash)
{
    StartAtLevel(*this, 4);
    UntilBoardReady(*this);
    const auto firstAttempt = DescribeBoard(*this);
    const int attempt = Progress().GetAttempt();

    Kill();
    Start();
    UntilBoardReady(*this);
    EXPECT_EQ(Progress().GetAttempt(), attempt + 1);
    EXPECT_NE(DescribeBoard(*this), firstAttempt);

    WinBoard(*this);
    EXPECT_EQ(Progress().GetLevel(), 4);
    WinLevel(*this);
    Kill();
    Start();
    Until("Level 5");
}

TEST_F(LevelsJourney, ALevelThatOnlyTheServerHasPlaysAgainWhenTheServerIsDown)
{
    LoopbackServer server;
    for (const auto* folder : {"Levels/v1", "Maps/v1"}) {
        for (const auto& path : Resources::List(folder))
            server.Route("/Production/" + Strings::Replace(path, "/v1/", "/v2/"),
                LoopbackServer::Reply{*Resources::ReadText(path)});
    }
    setenv("WAYFARER_CONTENT_SERVER", server.Url().c_str(), 1);
    const ScopeGuard restore([] { unsetenv("WAYFARER_CONTENT_SERVER"); });
    Config("LevelsVersion",
        R"({"LevelsVersionPlatforms": {"Android": "v2"}, "MapsConfigVersionPlatforms": {"Android": "v2"},
                                "TotalLevelsCount": 10})");

    Launch();
    const auto hasBoard = [this] {
        const auto* board = Services().TryResolve<Features::MahjongGame::IMahjongService>();
        return board && !board->Dominoes().empty();
    };
    PumpUntil(hasBoard, [this] { Frames(); });
    EXPECT_EQ(server.Count("GET /Production/Levels/v2/1.json"), 1);

    server.Stop();
    Restart();
    WinLevel(*this);
    EXPECT_EQ(Progress().GetLevel(), 2);
}

TEST_F(LevelsJourney, ThePlayButtonFollowsTheLevelAndItsDifficultyAndStartsIt)
{
    Options.Device.IsDevelopment = true;
    Start();
    UntilBoardReady(*this);
    const auto canvas = Scenes::CreateCanvas("test", 5000);
    Instantiate("Levels/Controls/PlayLevelButton", canvas).SetWorldPosition({540, 300});

    Option("Skip Level");
    Wait(0.5);
    EXPECT_EQ(TextOf("test > play"), "Level 2");
    EXPECT_EQ(Progress().GetDisplayedLevel(), 1);

    Tap("test > play");
    Until([this] { return Progress().GetAttempt() == 0; });
    EXPECT_EQ(Progress().GetDisplayedLevel(), 2);
    UntilBoardReady(*this);

    Resources::Override("Levels/v1/9.json", R"({"DifficultLevel": 2})");
    Option("Current Level", "9");
    Until("test > Hard");
    EXPECT_EQ(Progress().GetAttempt(), -1);
    Option("Current Level", "2");
    UntilGone("test > Hard");
}

TEST_F(LevelsJourney, TheGameNoticesTheConnectionAndStillPlaysWithoutIt)
{
    Options.Device.IsDevelopment = true;
    Start();
    Option("Connection overlay", "true");
    Until([this] { return TextOf("internetAccess") == "True"; });
    EXPECT_EQ(TextOf("pingTime"), "24.0");

    Option("Online", "false");
    Until([this] { return TextOf("internetAccess") == "False"; });
    Option("Connection overlay", "false");
    UntilGone("internetAccess");

    Restart();
    EXPECT_FALSE(Network::IsOnline());
    WinLevel(*this);
}

} // namespace
} // namespace Testing
