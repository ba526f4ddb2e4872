#include "engine/device/AppInfo.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/LinkOpener.h"
#include "game/features/gameconfigupdater/GameConfigUpdaterService.h"
#include "hosted/remoteconfig/RemoteConfigServer.h"
#include "kestrel/template/applicationupdater/ApplicationUpdaterSystem.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using Hosted::RemoteConfig::RemoteConfigServer;
using Kestrel::Template::ApplicationUpdater::ApplicationUpdaterSystem;
using Kestrel::Template::Configs::IConfigService;

constexpr auto TestKey = "ConfigService_TestString";

class RemoteConfigJourney : public Journey {
protected:
    std::optional<std::string> TestValue() const { return Resolve<IConfigService>().GetDataString(TestKey); }

    void StartOutdated()
    {
        Config("ApplicationUpdater",
            R"({"RecommendedToUpdateVersions": ["Any"], "AutoOpenSettings": {"Places": ["UpdateTest"]}})");
        Start();
    }
};

TEST_F(RemoteConfigJourney, AnEditedValueArrivesWithARefreshAndStaysUntilAnUpdate)
{
    m_Log.ExpectError("Cheat: ConfigManager_FetchThenApplyData");
    m_Log.AllowError("The device is offline");
    Start();
    RemoteConfigServer::Publish(DataFolder::Hosted(), TestKey, "edited");
    Wait(1);
    EXPECT_EQ(TestValue(), "built-in default");

    Option("Fetch -> Apply Data");
    Until([&] { return m_Log.Contains("ConfigService_TestString after separate apply = edited"); });
    EXPECT_TRUE(m_Log.Contains("ConfigService_TestString = built-in default"));

    Option("Print Config Versions");
    EXPECT_TRUE(m_Log.Contains(R"([IConfigVersionsAnalytics] Versions: {"1":1})"));

    m_Log.ExpectError("Exception while fetching data: The device is offline");
    SetOnline(false);
    Skip(3600);
    Restart();
    EXPECT_EQ(TestValue(), "edited");

    Option("Reset saved version");
    Restart();
    EXPECT_EQ(TestValue(), "built-in default");
}

TEST_F(RemoteConfigJourney, ACampaignBringsNewValuesLongBeforeTheFetchInterval)
{
    Start();
    auto& updater = Resolve<Features::GameConfigUpdater::IGameConfigUpdaterService>();
    RemoteConfigServer::Publish(DataFolder::Hosted(), TestKey, "campaign");
    Option("Imitate Attribution Update");
    Until([&] { return updater.NeedRequestNewData(); });

    updater.RequestNewData();
    Until([&] { return updater.HasDataToUpdate(); });
    EXPECT_EQ(TestValue(), "built-in default");
    Await(updater.UpdateData());
    EXPECT_EQ(TestValue(), "campaign");
}

TEST_F(RemoteConfigJourney, MalformedValuesAreReportedAndTheGameStillStarts)
{
    m_Log.ExpectError("JsonException");
    for (const char* key : {"LocalizationOverride", "ConfigSynonyms", "GameConfigUpdater"})
        Config(key, R"("{ not json")");
    Start();

    EXPECT_TRUE(m_Log.Contains("LocalizationOverrideProcessorInitCommand Failed"));
    EXPECT_EQ(Analytics("app_init_completed").size(), 1);
}

TEST_F(RemoteConfigJourney, ConditionsKnowANewPlayer)
{
    Start();
    auto& user = Resolve<Kestrel::Template::UserData::IUserModelData>();
    const auto& install = Resolve<Kestrel::Template::InstallIdentification::IInstallIdentificationService>();
    const auto& conditions = Resolve<Kestrel::Template::Conditions::IConditionsService>();

    const std::pair<const char*, FormatArgument> variables[] = {{"user_id", user.UserId()},
        {"client_install_id", install.GetInstallId()}, {"user_created_at", user.CreatedAt()},
        {"install_created_at", user.CreatedAt()}, {"is_prod", true}, {"build_id", "1"},
        {"app_version", AppInfo::Version()}, {"day_lt", 0}, {"day_in", 0}, {"days_since_prev_login", 0},
        {"ltv_iap_usd_approx", "0.0"}, {"total_purchase_count", 0}, {"avg_5_purch_usd_approx", "0.0"},
        {"days_since_last_purchase", -1}, {"is_no_ads_forever", false}};
    for (const auto& [name, value] : variables)
        EXPECT_TRUE(conditions.IsConditionMet(Format("[{0};=;{1}]", name, value))) << name;

    user.SetIsDev(true);
    EXPECT_TRUE(conditions.IsConditionMet("[is_prod;=;false]"));
}

TEST_F(RemoteConfigJourney, AnOutdatedVersionIsAskedOnceToUpdate)
{
    StartOutdated();
    auto& updater = Resolve<ApplicationUpdaterSystem>();
    ASSERT_TRUE(updater.CanBeDisplayed("UpdateTest"));

    const auto prompt = updater.Display("UpdateTest");
    Until("New version");
    EXPECT_FALSE(prompt.IsCompleted());
    Tap("Update");
    EXPECT_TRUE(Await(prompt).Displayed);
    EXPECT_EQ(LinkOpener::Current().LastOpened(), "https://wayfarer.example/download");
    EXPECT_FALSE(updater.CanBeDisplayed("UpdateTest"));
}

TEST_F(RemoteConfigJourney, WithoutAnUpdateInTheStoreThePromptEndsQuietly)
{
    StartOutdated();
    Files::Write(DataFolder::Hosted() / "app-update.json", R"({"Availability": "UpdateNotAvailable"})");
    auto& updater = Resolve<ApplicationUpdaterSystem>();

    EXPECT_TRUE(Await(updater.Display("UpdateTest")).Displayed);
    EXPECT_FALSE(updater.CanBeDisplayed("UpdateTest"));
}

} // namespace
} // namespace Testing
