#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsProvider.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeInterruption.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeLevelsServices.h"
#include "game/features/events/dailyweeklychallenge/tests/DailyWeeklyChallengeTestFixture.h"
#include "game/features/progress/levels/LevelsRemoteConfigService.h"
#include "support/TestLevelServices.h"

namespace Testing {
namespace {

using namespace Features::DailyWeeklyChallenge;
using Reason = DailyWeeklyChallengeInterruptionReason;
using ::testing::ElementsAre;

TEST_F(DailyWeeklyChallengeTest, TheCountdownTicksEveryHalfSecondOfGameTimeAndStandsWhilePaused)
{
    DailyWeeklyChallengeGameTimeService time;
    int ticks = 0;
    int elapsed = 0;
    time.TimeTick.Subscribe(this, [&] { ++ticks; });
    time.TimeElapsed.Subscribe(this, [&] { ++elapsed; });

    // A pause made before the time is set does not keep the later Start from running. Setting the
    // time raises one tick by itself, before any time passes.
    time.Pause();
    time.SetGameTime(30, false);
    EXPECT_EQ(ticks, 1);
    time.Start();
    // A second Start must not add a second countdown, which would take 20 seconds off in 10 and
    // double the ticks.
    time.Start();
    Advance(10);
    EXPECT_NEAR(time.TimeLeft(), 20, 0.5);
    time.Pause();
    Advance(5);
    EXPECT_NEAR(time.TimeLeft(), 20, 0.5);
    // No time passes between Unpause and Stop, so the five seconds that follow test the stop
    // alone.
    time.Unpause();
    time.Stop();
    Advance(5);
    EXPECT_NEAR(time.TimeLeft(), 20, 0.5) << "a stopped countdown keeps its time";
    time.Start();
    // This is five seconds more than the 20 left: the time ends at exactly 0, not below, and
    // TimeElapsed is raised once. The 61 ticks are the one from SetGameTime plus 30 / 0.5 = 60.
    // The pause and the stop add none.
    Advance(25);
    EXPECT_EQ(time.TimeLeft(), 0);
    EXPECT_EQ(ticks, 61);
    EXPECT_EQ(elapsed, 1);

    std::vector<std::int64_t> requested;
    time.AddTimeRequested.Subscribe(this, [&](std::int64_t seconds) { requested.push_back(seconds); });
    time.RequestAddTime(30);
    EXPECT_THAT(requested, ElementsAre(30));
    EXPECT_EQ(time.TimeLeft(), 0) << "the view adds the time";
}

// A magnet that does nothing but count its revive calls, so a test can tell whether a hand
// overflow revive reached it.
class IdleMagnet : public Features::BoosterMagnet::IBoosterMagnetService {
public:
    void Init() override {}
    bool Available() const override { return true; }
    int GetMinLevel() const override { return 0; }
    int GetCoinsPrice() const override { return 0; }
    int MagnetCount() const override { return 0; }
    void UseMagnet(Random*, const Json&) override {}
    void UseMagnetByAds() override {}
    void UseMagnetRevive() override { ++Revives; }

    int Revives = 0;
};

TEST_F(DailyWeeklyChallengeTest, RevivesArePricedByTheDaysRevivesAndPaidWithCoins)
{
    Boot();
    Features::MahjongGame::MahjongService board;
    IdleMagnet magnet;
    DailyWeeklyChallengeGameTimeService time;
    DailyWeeklyChallengeInterruptionService revives(board, magnet, Coins(), *m_Days, time);
    std::vector<std::int64_t> added;
    time.AddTimeRequested.Subscribe(this, [&](std::int64_t seconds) { added.push_back(seconds); });
    m_Challenge->SetSelectedLevel(0);

    // The day's first time revive costs 100 coins and gives 30 seconds. A price of 0, as for Exit,
    // means that no revive is offered, not that it is free: Revive returns false for it.
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::TimeElapsed), 100);
    EXPECT_EQ(revives.GetReviveReward(Reason::TimeElapsed), 30);
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::Exit), 0);
    EXPECT_FALSE(revives.Revive(Reason::TimeElapsed)) << "no coins";
    EXPECT_FALSE(revives.Revive(Reason::Exit));

    Coins().AddCoins("Test_reward", 1000);
    EXPECT_TRUE(revives.Revive(Reason::TimeElapsed));
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "AddTime_used");
    EXPECT_EQ(Json::Parse(m_Analytics.Last("balance_changed").at("extraParams")).Dump(), R"({"add_time":30})");
    // One revive moves the day on to the second entry, 200 coins for 20 seconds. That entry also
    // serves the third revive and would serve later ones.
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::TimeElapsed), 200);
    EXPECT_EQ(revives.GetReviveReward(Reason::TimeElapsed), 20);
    EXPECT_TRUE(revives.Revive(Reason::TimeElapsed));
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::TimeElapsed), 200) << "past the list, its last entry";
    EXPECT_THAT(added, ElementsAre(30, 20));

    // Each reason keeps its own count: after two time revives the first hand overflow still costs
    // 100. It goes to the magnet and adds no time. In all 100 + 200 + 100 coins are spent, which
    // leaves 600.
    EXPECT_TRUE(revives.Revive(Reason::HandOverflow));
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "Revive_used");
    EXPECT_EQ(magnet.Revives, 1);
    EXPECT_EQ(CoinsOwned(), 1000 - 100 - 200 - 100);

    // A busy board blocks reviving whatever the price or the coins held.
    board.SetIsBusy(true);
    EXPECT_FALSE(revives.IsCanUseReviveNow());

    // The counts belong to the day, over every start of its level.
    m_Challenge->SetSelectedLevel(1);
    // Day 1 has had no revives and starts at the first price again. Going back to day 0 finds its
    // one hand overflow revive still counted, so the next costs 200.
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::TimeElapsed), 100);
    m_Challenge->SetSelectedLevel(0);
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::HandOverflow), 200);
}

TEST_F(DailyWeeklyChallengeTest, AnEmptyPriceListOffersNoRevive)
{
    // The attempts are listed in reverse, so taking the first entry by position would give 70
    // coins and 15 seconds. There is no list for hand overflow at all.
    m_Config.Set("DWCContinue", R"({"ContinueData": [{"WeekId": -1, "Data": {"AdditionalTimesData": [
        {"Attempt": 2, "Cost": 70, "Time": 15}, {"Attempt": 1, "Cost": 40, "Time": 45}]}}]})");
    Boot();
    Features::MahjongGame::MahjongService board;
    IdleMagnet magnet;
    DailyWeeklyChallengeGameTimeService time;
    DailyWeeklyChallengeInterruptionService revives(board, magnet, Coins(), *m_Days, time);
    m_Challenge->SetSelectedLevel(0);
    Coins().AddCoins("Test_reward", 1000);
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::TimeElapsed), 40) << "found by attempt, not by place";
    EXPECT_EQ(revives.GetReviveReward(Reason::TimeElapsed), 45);
    EXPECT_EQ(revives.GetReviveCoinsPrice(Reason::HandOverflow), 0);
    // With 1000 coins in hand the refusal comes from the missing price. Neither the magnet nor the
    // balance may be touched.
    EXPECT_FALSE(revives.Revive(Reason::HandOverflow));
    EXPECT_EQ(magnet.Revives, 0);
    EXPECT_EQ(CoinsOwned(), 1000);
}

TEST_F(DailyWeeklyChallengeTest, TheChallengeOpensByItselfOnceADayWhileADayCanBePlayedFree)
{
    // Must be stored before LoadModel reads it below. It holds one view shown on the 4th, while
    // the clock stands on the 5th.
    Store<DailyWeeklyChallengeAutoDisplayServiceStorage>(R"({"m_DailyViewLimit":1,"m_Day":4})");
    Boot();
    m_Container.Bind<DailyWeeklyChallengeAutoDisplayServiceStorage>().FromInstance(
        DailyWeeklyChallengeAutoDisplayServiceStorage::LoadModel());
    m_Container.Bind<IDailyWeeklyChallengeAutoDisplayService>().To<DailyWeeklyChallengeAutoDisplayService>();
    auto& display = m_Container.Resolve<IDailyWeeklyChallengeAutoDisplayService>();
    display.Init();

    // Init sees another day of the month, sets the count back to 0 and stores the 5th. Despite its
    // name, m_DailyViewLimit holds the views already counted.
    EXPECT_EQ(Stored<DailyWeeklyChallengeAutoDisplayServiceStorage>(), R"({"m_DailyViewLimit":0,"m_Day":5})");
    EXPECT_TRUE(display.CanDisplayInPlace("ExitLobbyVictory"));
    EXPECT_FALSE(display.CanDisplayInPlace("lobby_icon"));
    EXPECT_EQ(display.FromLevel(), 16);
    EXPECT_TRUE(display.CheckDailyViewLimit());
    display.AddAutoDisplayView();
    EXPECT_FALSE(display.CheckDailyViewLimit());
    display.Init();
    EXPECT_FALSE(display.CheckDailyViewLimit()) << "the same day of the month keeps its count";

    // On Monday only day 0 is unlocked. Once it has three stars there is nothing left to offer.
    EXPECT_TRUE(display.CheckAccessDays());
    Earn(0, 3);
    EXPECT_FALSE(display.CheckAccessDays()) << "no day left to earn a star on";
    // On Thursday day 3 is the newest and still has its free game. Once that is used, day 3 is a
    // retry and days 1 and 2 need an ad, so the answer turns to false.
    m_Clock.Utc = m_Clock.Utc.AddDays(3);
    EXPECT_TRUE(display.CheckAccessDays());
    m_Challenge->SetSelectedLevel(3);
    m_Days->IncreaseAttemptsForCurrentLevel();
    m_Days->UseFreeGame(3);
    EXPECT_FALSE(display.CheckAccessDays()) << "the days left need an ad";

    // A week that is over counts more unlocked days than it has, but only its seven are asked about.
    m_Clock.Utc = m_Clock.Utc.AddDays(9);
    // No refresh has run, so the week still counts from 5 January and has 13 days unlocked on the
    // 17th. Asking about indexes past 6 could fail or add entries, hence the check that seven are
    // still stored.
    EXPECT_FALSE(display.CheckAccessDays());
    EXPECT_EQ(Json::Parse(Stored<DailyWeeklyChallengeDaysServiceStorage>())["m_DaysData"].Elements().size(), 7u);
}

// Keeps the remote path of each file asked for and delivers nothing. IsDownloaded stays false even
// after a Download, so a level that needs a download cannot become ready.
class RecordingDownloads : public Kestrel::Template::Features::Downloading::IDownloadingService {
public:
    std::vector<std::string> Requested;

    void Init(int) override {}
    void DownloadInBackground(Kestrel::Template::Features::Downloading::DownloadingServiceSchemes) override {}
    Task<Kestrel::Template::Features::Downloading::DownloadingServiceDownloadResult> Download(
        Kestrel::Template::Features::Downloading::DownloadingServiceSchemes schemes) override
    {
        for (const auto& scheme : schemes)
            Requested.push_back(scheme.RemotePath);
        return TaskFromResult(Kestrel::Template::Features::Downloading::DownloadingServiceDownloadResult{});
    }
    Task<bool> IsDownloaded(Kestrel::Template::Features::Downloading::DownloadingServiceScheme) override
    {
        return TaskFromResult(false);
    }
    bool IsDownloading(const Kestrel::Template::Features::Downloading::DownloadingServiceScheme&) const override
    {
        return false;
    }
    Task<float> GetDownloadProgress(Kestrel::Template::Features::Downloading::DownloadingServiceScheme) override
    {
        return TaskFromResult(0.0f);
    }
    void StopDownload(const Kestrel::Template::Features::Downloading::DownloadingServiceSchemes&) override {}
    Task<> Delete(Kestrel::Template::Features::Downloading::DownloadingServiceSchemes) override { return {}; }
    bool IsAnythingDownloading() const override { return false; }
};

// Puts fixed prefixes before the paths, so the full address of a request can be compared as text.
class FixedAddress : public Kestrel::Template::Features::Downloading::IDownloadingServiceServerAddress {
public:
    std::string ServerAddress() const override { return "http://content.invalid/"; }
    std::string AppendToServerAddress(std::string_view path) const override
    {
        return ServerAddress() + std::string(path);
    }
    std::string DownloadingFolder() const override { return "files"; }
    std::string AppendToDownloadingFolder(std::string_view path) const override { return "files/" + std::string(path); }
};

TEST_F(DailyWeeklyChallengeTest, LevelFilesComeBuiltInOrFromTheirWeeksVersionAndStayInTheDataFolder)
{
    Boot();
    RecordingDownloads downloads;
    FixedAddress address;
    DailyWeeklyChallengeLevelsDownloadService downloader(*m_Challenge, downloads, address);
    DailyWeeklyChallengeLevelsLoadService loader(downloader);

    EXPECT_EQ(downloader.GetConfigVersion(), "dwc1");
    // Levels are numbered from 1 here, so 1 and 7 are the first and last of the week. Both are
    // ready under version dwc1 without a request.
    EXPECT_TRUE(Await(loader.EnsureLevelCanBeLoaded(1)));
    EXPECT_TRUE(Await(loader.EnsureLevelCanBeLoaded(7)));
    EXPECT_EQ(loader.ClampLevel(100), 100);
    EXPECT_THAT(downloads.Requested, ElementsAre()) << "the shipped week downloads nothing";

    m_Config.Patch("DWCLevels", R"({"LevelsData": [{"WeekId": -1, "Data": {
        "LevelsVersionPlatforms": {"Android": "dwc9"}, "MapsConfigVersionPlatforms": {"Android": "dwc9"}}}]})");
    EXPECT_FALSE(Await(loader.EnsureLevelCanBeLoaded(1)));
    EXPECT_THAT(downloads.Requested, ElementsAre("http://content.invalid/Levels/dwc9/1.json"));

    // Drops the dwc9 request, so the next check sees only what the new version causes.
    downloads.Requested.clear();
    m_Config.Patch("DWCLevels", R"({"LevelsData": [{"WeekId": -1, "Data": {
        "LevelsVersionPlatforms": {"Android": "../../.."}, "MapsConfigVersionPlatforms": {"Android": "x"}}}]})");
    EXPECT_FALSE(Await(loader.EnsureLevelCanBeLoaded(1)));
    EXPECT_THAT(downloads.Requested, ElementsAre()) << "a version that leaves the folder is nowhere";

    // A version that is missing for the platform is an error in the settings and throws, unlike a
    // file that can't be had, which gives false.
    m_Config.Patch("DWCLevels", R"({"LevelsData": [{"WeekId": -1, "Data": {"LevelsVersionPlatforms": {}}}]})");
    EXPECT_THROW(Await(loader.EnsureLevelCanBeLoaded(1)), KeyNotFoundException);
}

TEST_F(DailyWeeklyChallengeTest, ADaysLevelHasNoDifficultyName)
{
    Boot();
    RecordingDownloads downloads;
    FixedAddress address;
    DailyWeeklyChallengeLevelsDownloadService downloader(*m_Challenge, downloads, address);
    DailyWeeklyChallengeLevelsLoadService loader(downloader);
    Features::MahjongGame::MahjongService board;
    Features::MahjongMapGenerator::MahjongMapGeneratorService generator(board);
    Features::Levels::LevelsRemoteConfigService levelsConfig(m_Config);
    TestDownloads faceDownloads;
    TestUserProgress progress;
    Features::MahjongGame::MahjongGameGraphicsProvider provider(faceDownloads, m_Config, progress, Logger());
    const auto faceModel = Features::MahjongGame::MahjongGameGraphicsFactoryUserModel::LoadModel();
    Features::MahjongGame::MahjongGameGraphicsFactory faces(*faceModel, provider, Logger());
    DailyWeeklyChallengeLevelsService levels(generator, board, *m_Challenge, *m_Days, loader, levelsConfig, faces);

    // Levels 1 and 7 are the ends of the week, and 0 and -1 lie outside it. All four give no name,
    // and the outside ones must not throw.
    for (const int level : {1, 7, 0, -1})
        EXPECT_EQ(Await(levels.GetDifficultLevelName(level)), std::nullopt) << level;
    EXPECT_FALSE(levels.IsInLevel());
}

} // namespace
} // namespace Testing
