#include "../Watches.h"

#include "engine/device/AppState.h"
#include "engine/device/Preferences.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using Kestrel::Template::Features::RewardsService::IRewardsService;
using ::testing::HasSubstr;

/// The watches follow every start before its first frame, as the soak has them do.
class WatchesJourney : public Journey {
protected:
    void RunFrame(double seconds) override
    {
        m_Pays.Follow();
        m_Saves.Follow();
        m_EventPays.Follow();
        Journey::RunFrame(seconds);
    }

    /// The failure that the watch throws; empty when it throws none.
    template <class Watch>
    static std::string FailureOf(Watch& watch)
    {
        try {
            watch.Check();
        } catch (const DriveException& error) {
            return error.what();
        }
        return {};
    }

    /// The challenge's models as the challenge writes them, and a pay with one of the events' reasons.
    static void Store(const char* model, const std::string& text)
    {
        Preferences::SetString(Format("UserModel-{0}", model), text);
    }
    static void Week(const char* start)
    {
        Store("DailyWeeklyChallengeServiceStorage", Format(R"({{"m_WeekIndex":1,"m_StartDateTimestamp":{0}}})", start));
    }
    static void Days(bool isPaid)
    {
        Store("DailyWeeklyChallengeDaysServiceStorage",
            isPaid ? R"({"m_DaysData":[{"DayIndex":0,"StarCollected":1,"CollectedStars":[true,false,false]}]})"
                   : R"({"m_DaysData":[{"DayIndex":0,"StarCollected":1,"CollectedStars":[false,false,false]}]})");
    }
    void Pay(const char* reason) { Resolve<IRewardsService>().Collect(reason, {{"Coins", 10}}); }

    WinPayWatch m_Pays{*this};
    SaveWatch m_Saves{*this};
    EventPayWatch m_EventPays{*this};
};

TEST(WinPayBoundTest, IsTheLevelsOwnRewardAtTheHighestMultipliersBesideItsBestChestAsTheBuildShipsThem)
{
    struct Case {
        int Level;
        int Difficulty;
        std::int64_t Coins;
        std::int64_t LeaguePoints;
    };
    // Level rewards of 20, 75 and 70 coins at the streak's 3.0, chests of 25, 40 and 80, points at the first try's 2;
    // past level 100 the last 30 levels come again.
    for (const auto& [level, difficulty, coins, points] :
        {Case{9, 0, 60 + 25, 0}, Case{12, 3, 225 + 40, 80}, Case{135, 2, 210 + 80, 80}}) {
        const WinPayBound bound = LargestWinPay(level, difficulty);
        EXPECT_EQ(bound.Coins(), coins) << level << ": " << bound.Reading;
        EXPECT_EQ(bound.LeaguePoints, points) << level << ": " << bound.Reading;
    }
}

TEST_F(WatchesJourney, AWinThatPaysMoreThanItsSettingsAllowFailsWithTheAmountsAndAStreakWithinThemPasses)
{
    StartAtLevel(*this, 7);
    UntilBoardReady(*this);
    Option("WinStreak", "3");
    Restart();
    // The streak's fourth and fifth wins, at 2.5 and 3.0.
    for (int win = 0; win < 2; ++win) {
        WinLevel(*this);
        EXPECT_EQ(FailureOf(m_Pays), "") << win;
        GoToNextLevel(*this);
    }
    EXPECT_EQ(m_Pays.WinsChecked(), 2);

    // A multiplier applied twice over.
    const Owner fault;
    Resolve<IRewardsService>().AddRewardPreProcessor(
        &fault, [](const std::string& reason, Kestrel::Template::Features::RewardsService::Reward& reward) {
            if (reason == "Level_reward" && reward.Type == "Coins")
                reward.Amount *= 5;
        });
    WinLevel(*this);
    EXPECT_EQ(FailureOf(m_Pays),
        "Level 9 (difficulty 1) paid 310 coins in one win (GoldDominoesChest_reward 10, Level_reward 300) where its "
        "settings allow at most 85: the level reward's 20 coins at the streak's highest multiplier 3 make 60, the "
        "chest's best bag 25, and its 0 league points at the first try's 2 make 0");
}

// A coins multiplier pays its extra coins in a collection of its own, before the one that brings its factor has ended.
TEST_F(WatchesJourney, ACoinsMultiplierMayPayItsFactorOfTheWinButNoMore)
{
    StartAtLevel(*this, 9);
    UntilBoardReady(*this);
    WinLevel(*this);
    auto& rewards = Resolve<IRewardsService>();
    rewards.Collect("Ad_reward", {{"LevelRewardCoinsMultiplier", 5}});
    EXPECT_EQ(FailureOf(m_Pays), "") << "five times the win's 30 coins, within five times the 85 that it may pay";

    GoToNextLevel(*this);
    UntilBoardReady(*this);
    WinLevel(*this);
    const Owner fault;
    rewards.AddRewardPreProcessor(
        &fault, [](const std::string& reason, Kestrel::Template::Features::RewardsService::Reward& reward) {
            if (reason == "LevelRewardCoinsMultiplier_reward")
                reward.Amount *= 10;
        });
    rewards.Collect("Ad_reward", {{"LevelRewardCoinsMultiplier", 2}});
    EXPECT_THAT(FailureOf(m_Pays), HasSubstr("with a coins multiplier of 2: "));
}

// The events' models are written as the events write them, and their pays collected with the events' reasons.
TEST_F(WatchesJourney, AnEventsRewardPaidTwiceOrApartFromItsMarkFailsAtTheWriteAndOneWithItsMarkPasses)
{
    StartInLobby(*this);
    const auto table = [&](int stage) {
        Preferences::SetString("UserModel-TugMatchTableUserModel",
            Format(R"({{"Stage":{0},"ParticipantsTableData":[{{"Guid":"seat","TableIndex":0}}]}})", stage));
    };
    struct Case {
        const char* What;
        std::function<void()> Writes;
        const char* Failure;
    };
    const Case cases[] = {
        {"a week with a star",
            [&] {
                Week("1000");
                Days(false);
                Preferences::Save();
            },
            ""},
        {"its reward paid with its mark",
            [&] {
                Preferences::SaveTogether([&] {
                    Days(true);
                    Pay("DWCIntermediate_reward");
                });
            },
            ""},
        {"and paid again", [&] { Pay("DWCIntermediate_reward"); },
            "The challenge paid a star's reward 2 times where the disk marks 1 of them paid (paid@1000)"},
        {"a week reward marked without its pay",
            [&] {
                Store("DailyWeeklyChallengeWeeksServiceStorage",
                    R"({"m_WeekRewardsData":[{"WeekRewardType":0,"IsCollected":true}]})");
                Preferences::Save();
            },
            "claimed@1000 went from 0 to 1 in a write that paid 0 of them"},
        {"a new week with the last one's marks",
            [&] {
                Week("2000");
                Preferences::Save();
            },
            "@2000 began with 1 marked done, of which its first write paid 0"},
        {"a match",
            [&] {
                table(0);
                Preferences::Save();
            },
            ""},
        {"its first stage paid with the step",
            [&] {
                Preferences::SaveTogether([&] {
                    Pay("TugMatch_reward");
                    table(1);
                });
            },
            ""},
        {"the second paid without it", [&] { Pay("TugMatch_reward"); },
            "The tug match paid the reward of stage 1, but its table on the disk is still at stage 1 (stage@seat)"},
        {"a run's pot", [&] { Pay("CoinsRushReward"); }, ""},
        {"and again", [&] { Pay("CoinsRushReward"); },
            "The coins rush paid the pot of the run whose cooldown ends at "},
    };
    for (const auto& [what, writes, failure] : cases) {
        writes();
        if (*failure == '\0')
            EXPECT_EQ(FailureOf(m_EventPays), "") << what;
        else
            EXPECT_THAT(FailureOf(m_EventPays), HasSubstr(failure)) << what;
    }
    EXPECT_EQ(m_EventPays.PaysChecked(), 6);
}

// The game closes behind a deletion of the account, and the new player's start may write the same week of the
// challenge, with none of its stars paid, before the watch follows that start.
TEST_F(WatchesJourney, AfterADeletionOfTheAccountTheNewPlayersMarksAreHeldOnlyToItsOwnPays)
{
    StartInLobby(*this);
    Preferences::SaveTogether([&] {
        Week("1000");
        Days(true);
        Pay("DWCIntermediate_reward");
    });
    ASSERT_EQ(FailureOf(m_EventPays), "");
    Tap("settings");
    Tap("deleteAccount");
    Until("dialogButton0");
    Tap("dialogButton0");
    Until([] { return AppState::Current().IsQuitting(); });
    Restart();
    Week("1000");
    Days(false);
    Preferences::Save();
    EXPECT_EQ(FailureOf(m_EventPays), "");
    // The new player's own pay is held to its marks as before.
    Pay("DWCIntermediate_reward");
    EXPECT_THAT(FailureOf(m_EventPays), HasSubstr("paid a star's reward 1 times where the disk marks 0"));
}

// A kill just after a deletion of the account has finished leaves a new player's empty store; the next round's start
// may write the same week of the challenge, none of its stars paid, before the round forgets the deleted player's pays
// that the rounds carried. Those are held only to the store that they were paid in.
TEST_F(WatchesJourney, PaysCarriedFromEarlierRoundsAreHeldOnlyToTheStoreThatTheyWerePaidIn)
{
    bool isSameStore = false;
    m_EventPays.IsStoreOfEarlier = [&] { return isSameStore; };
    m_EventPays.Earlier({{"starpays@1000", 1}});
    StartInLobby(*this);
    Week("1000");
    Days(false);
    Preferences::Save();
    EXPECT_EQ(FailureOf(m_EventPays), "");

    isSameStore = true;
    m_EventPays.Earlier({{"starpays@1000", 1}});
    Restart();
    Preferences::Save();
    EXPECT_THAT(FailureOf(m_EventPays), HasSubstr("paid a star's reward 1 times where the disk marks 0"));
}

std::string State(GameDriver& game)
{
    return game.Resolve<Kestrel::Template::UserData::UserModel>().UserId();
}

void Save(GameDriver& game)
{
    using Kestrel::Platform::Synchronization::ISynchronizationServiceExtended;
    EXPECT_TRUE(game.Await(game.Resolve<ISynchronizationServiceExtended>().SaveState(State(game))).IsSuccess());
}

TEST_F(WatchesJourney, ASaveThatLeavesAnEntryOfAnotherDeviceFailsAtTheSaveAndOneOverAnotherDevicesSaveIsRefused)
{
    StartInLobby(*this);
    Until([this] { return m_Saves.SavesChecked() == 1; });
    EXPECT_EQ(FailureOf(m_Saves), "") << "The start-up save of a fresh install";
    const std::string document = "SyncProgress/" + State(*this);
    const std::string coins = document + "/State/UserModel-CurrencyCoinsUserModel";

    // Another device's save whose mark this one knows: only what changed here goes, and the cloud keeps its coins.
    Hosted::DocumentDatabase::Poke(coins, Json::Object({{"D", R"({"Amount":999})"}}));
    Option("Undo", "7");
    Save(*this);
    EXPECT_THAT(FailureOf(m_Saves),
        HasSubstr(R"(UserModel-CurrencyCoinsUserModel: the cloud holds {"Amount":999} where the device holds )"
            + Preferences::GetString("UserModel-CurrencyCoinsUserModel")));

    // With a mark of its own the other save makes this device's refused: nothing is written, and nothing judged.
    Hosted::DocumentDatabase::Poke(document, Json::Object({{"W", "elsewhere"}}));
    Option("Undo", "8");
    using Kestrel::Platform::Synchronization::ISynchronizationServiceExtended;
    EXPECT_EQ(Await(Resolve<ISynchronizationServiceExtended>().SaveState(State(*this))).Status,
        Kestrel::Platform::Synchronization::SynchronizationResultStatus::NeedReload);
    EXPECT_EQ(FailureOf(m_Saves), "");
    EXPECT_EQ(m_Saves.SavesChecked(), 2);
}

} // namespace
} // namespace Testing
