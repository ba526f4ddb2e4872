/*
 * Changes remote config values and checks when the running game takes them up, what it does with
 * broken ones, and how conditions and the update prompt follow. Fetching and applying are separate
 * steps, so a published value can be on the device while the game still uses the old one. The
 * tests move the clock, cut the network and restart the game to tell fetched, applied and saved
 * values apart.
 */
#include "engine/device/AppInfo.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/LinkOpener.h"
#include "hosted/remoteconfig/RemoteConfigServer.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"
#include "support/TestBoards.h"

namespace Testing {
namespace {

using Hosted::RemoteConfig::RemoteConfigServer;
using Kestrel::Template::Configs::IConfigService;

constexpr auto TestKey = "ConfigService_TestString";

class RemoteConfigJourney : public Journey {
protected:
    // Empty when the config service has no value under the key.
    std::optional<std::string> TestValue() const { return Resolve<IConfigService>().GetDataString(TestKey); }

    // A short board is enough, since what matters here is the start of a level, when values are
    // applied and fetched.
    void StartALevel() { PlayMaps(*this, {FlatMap("AAA")}); }

    void ExpectToHold(const Kestrel::Template::Conditions::ConditionsList& conditions) const
    {
        for (const std::string& condition : conditions)
            EXPECT_TRUE(Resolve<Kestrel::Template::Conditions::IConditionsService>().IsConditionMet(condition))
                << condition;
    }

    void CallThisVersionOutdated()
    {
        Config("ApplicationUpdater", R"({"RecommendedToUpdateVersions": ["Any"],
            "AutoOpenSettings": {"Places": ["EnterLobby", "ExitLobbyVictory"]}})");
    }
};

TEST_F(RemoteConfigJourney, AnEditedValueArrivesWithARefreshAndStaysUntilAnUpdate)
{
    m_Log.ExpectError("Cheat: ConfigManager_FetchThenApplyData");
    m_Log.AllowError("The device is offline");
    Start();
    RemoteConfigServer::Publish(DataFolder::Hosted(), TestKey, "edited");
    Wait(1);
    // Publishing alone changes nothing in a running game; the value has to be fetched and applied
    // first.
    EXPECT_EQ(TestValue(), "built-in default");

    Option("Fetch -> Apply Data");
    Until([&] { return m_Log.Contains("ConfigService_TestString after separate apply = edited"); });
    // The log also holds the old value, which shows that the fetch by itself did not replace it.
    EXPECT_TRUE(m_Log.Contains("ConfigService_TestString = built-in default"));

    Option("Print Config Versions");
    EXPECT_TRUE(m_Log.Contains(R"([IConfigVersionsAnalytics] Versions: {"1":1})"));
    EXPECT_EQ(Analytics("app_init_completed").back().at("configs"), R"({"1":1})");

    m_Log.ExpectError("Exception while fetching data: The device is offline");
    // Offline and an hour later, the restarted game can't fetch, so the edited value must come
    // from what was saved.
    SetOnline(false);
    Skip(3600);
    Restart();
    EXPECT_EQ(TestValue(), "edited");

    Option("Reset saved version");
    Restart();
    // Still offline, so with the saved version gone only the built-in value is left.
    EXPECT_EQ(TestValue(), "built-in default");
}

TEST_F(RemoteConfigJourney, OneLevelStartFetchesAndTheNextApplies)
{
    Start();
    UntilBoardReady(*this);
    RemoteConfigServer::Publish(DataFolder::Hosted(), TestKey, "later");
    // Half a day passes so that the next level start is due to fetch again.
    Skip(12 * 3600);
    StartALevel();
    // This start still plays with the old value and only fetches the new one, which the following
    // start applies.
    EXPECT_EQ(TestValue(), "built-in default");
    StartALevel();
    EXPECT_EQ(TestValue(), "later");

    // A campaign does not wait for the fetch interval.
    RemoteConfigServer::Publish(DataFolder::Hosted(), TestKey, "campaign");
    // No time is skipped this time, unlike before the first fetch; the attribution update alone
    // makes the next start fetch.
    Option("Imitate Attribution Update");
    Wait(5.1);
    StartALevel();
    EXPECT_EQ(TestValue(), "later");
    StartALevel();
    EXPECT_EQ(TestValue(), "campaign");
}

TEST_F(RemoteConfigJourney, MalformedValuesAreReportedAndTheGameStillStarts)
{
    m_Log.ExpectError("JsonException");
    // The inner quotes belong to the value, so each record is a JSON string with broken JSON
    // inside, where the game looks for an object.
    for (const char* key : {"LocalizationOverride", "ConfigSynonyms", "GameConfigUpdater"})
        Config(key, R"("{ not json")");
    Start();

    EXPECT_TRUE(m_Log.Contains("LocalizationOverrideProcessorInitCommand Failed"));
    EXPECT_EQ(Analytics("app_init_completed").size(), 1);
    EXPECT_FALSE(Analytics("app_init_completed")[0].contains("configs"));

    Config("ConfigSynonyms", R"({"LevelsVersion": 3})");
    // Sent without a restart. The record maps LevelsVersion to 3, so the event carries 3 as the
    // key and the version, 1, as its value.
    Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>().GetNewEvent("probe")->Send();
    EXPECT_EQ(Analytics("probe").at(0).at("configs"), R"({"3":1})") << "the mended record reaches every event";
}

TEST_F(RemoteConfigJourney, ADamagedLevelsVersionGivesWayToTheBuiltInOne)
{
    m_Log.ExpectError("Can't read \"LevelsVersion\": JsonException");
    m_Log.ExpectError("The remote value \"LevelsVersion\" is unusable; the built-in one is used");
    // Valid JSON with text where a number belongs, so it fails when the field is read and not when
    // the record is parsed.
    Config("LevelsVersion", R"({"TotalLevelsCount": "many"})");
    Start();
    // A board can only appear if levels were found, so reaching it shows that the built-in record
    // took over.
    UntilBoardReady(*this);
}

TEST_F(RemoteConfigJourney, ConditionsFollowANewPlayerThroughPurchasesAndDays)
{
    Start();
    auto& user = Resolve<Kestrel::Template::UserData::IUserModelData>();
    const auto& install = Resolve<Kestrel::Template::InstallIdentification::IInstallIdentificationService>();

    // Names and the values a new player must have. A pair such as day_lt and 0 becomes the
    // condition [day_lt;=;0] below. The install date is compared with the user's, as both arise in
    // this first start.
    const std::pair<const char*, FormatArgument> variables[] = {{"user_id", user.UserId()},
        {"client_install_id", install.GetInstallId()}, {"user_created_at", user.CreatedAt()},
        {"install_created_at", user.CreatedAt()}, {"is_prod", true}, {"build_id", "1"},
        {"app_version", AppInfo::Version()}, {"day_lt", 0}, {"day_in", 0}, {"days_since_prev_login", 0},
        {"ltv_iap_usd_approx", "0.0"}, {"total_purchase_count", 0}, {"avg_5_purch_usd_approx", "0.0"},
        {"days_since_last_purchase", -1}, {"is_no_ads_forever", false}};
    for (const auto& [name, value] : variables)
        ExpectToHold({Format("[{0};=;{1}]", name, value)});

    // The same player flips from production to not production as soon as the developer flag is
    // set.
    user.SetIsDev(true);
    ExpectToHold({"[is_prod;=;false]"});

    UntilStoreReady(*this);
    for (const char* offer : {"coins_1", "no_ads"}) {
        StartPurchase(*this, offer);
        ConfirmPurchase(*this);
    }
    Wait(1);
    // Two purchases that add up to 5.98 give an average of 2.99. The average is taken over the two
    // made, not over five.
    ExpectToHold({"[total_purchase_count;=;2]", "[ltv_iap_usd_approx;=;5.98]", "[avg_5_purch_usd_approx;=;2.99]",
        "[days_since_last_purchase;=;0]", "[is_no_ads_forever;=;true]"});

    for (const int days : {3, 2}) {
        Quit();
        // The extra minute carries the clock safely past the full number of days: 3 days become
        // 259,260 seconds.
        Skip(days * 86400 + 60);
        Start();
    }
    // The skips add up to 5 days since the install and the purchases. The player came back on two
    // later days, so day_in is 2, and the last gap was 2 days.
    ExpectToHold({"[day_lt;=;5]", "[day_in;=;2]", "[days_since_prev_login;=;2]", "[days_since_last_purchase;=;5]"});
}

TEST_F(RemoteConfigJourney, TheLobbyAsksAnOutdatedVersionOncePerRunToUpdate)
{
    // Set before the start, so that the first entry into the lobby already finds the version
    // outdated.
    CallThisVersionOutdated();
    StartInLobby(*this);
    Until("New version");
    Tap("Later");
    UntilGone("New version");
    EXPECT_NE(LinkOpener::Current().LastOpened(), "https://wayfarer-puzzle.com/download");

    // A second visit in the same run must stay without the prompt; the wait gives it time to
    // appear if it were to.
    GoToLobby(*this);
    Wait(2);
    EXPECT_FALSE(Sees("New version"));

    // A new run may ask again, even though the player chose to wait in the last one.
    Restart();
    Tap("Update");
    UntilGone("New version");
    EXPECT_EQ(LinkOpener::Current().LastOpened(), "https://wayfarer-puzzle.com/download");
}

TEST_F(RemoteConfigJourney, WithoutAnUpdateInTheStoreThePromptEndsQuietly)
{
    StartInLobby(*this);
    // Set only after the lobby has opened, so that its first entry doesn't use up the prompt
    // before the store's listing is written.
    CallThisVersionOutdated();
    // The second listing says nothing about availability, which must count as no update as well.
    for (const char* listing : {R"({"Availability": "UpdateNotAvailable"})", "{}"}) {
        Files::Write(DataFolder::Hosted() / "app-update.json", listing);
        GoToLobby(*this);
        Wait(2);
        EXPECT_FALSE(Sees("New version")) << "the store is asked once per run: " << listing;
    }
}

} // namespace
} // namespace Testing
