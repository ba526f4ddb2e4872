/*
 * Exercises localization through the service as the init commands start it, with test texts and a
 * test config in place of the game's. StartService runs the commands, so config values, replaced
 * start assets and the developer flag have to be set before it is called. Later steps then change
 * the language, load assets or add processors on the running service, and read the outcome through
 * GetText. Errors that a test provokes are announced to m_Log.
 */
#include "engine/core/Resources.h"
#include "kestrel/platform/localization/LocalizationService.h"
#include "kestrel/platform/localization/ModuleTexts.h"
#include "kestrel/platform/localization/StringParamsUtility.h"
#include "kestrel/platform/localization/UserLocalizationModel.h"
#include "kestrel/template/localization/LocalizationInitCommands.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"
#include "support/TestLocale.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Localization;
using namespace Kestrel::Template::Features::Localization;
using enum SystemLanguage;

// Has to equal the Guid of testFixed in the fixture's texts.
constexpr auto FixedId = "ad1f0f08-0000-4645-a760-04c362a059fe";

class LocalizationTest : public FeatureTest {
protected:
    LocalizationTest()
    {
        // testCoins has no Guid, so its id is derived from its name; testFixed brings its own. The
        // two cover both ways of getting an id.
        Resources::Override("Texts/Test.json", R"({
            "testCoins": {"English": "{0} coins", "German": "{0} Münzen"},
            "testFixed": {"Guid": "ad1f0f08-0000-4645-a760-04c362a059fe", "English": "Fixed", "German": "Fest"}})");
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
    }

    ILocalizationService& StartService()
    {
        Start<LocalizationInitCommand, LocalizationOverrideProcessorInitCommand>();
        return m_Container.Resolve<ILocalizationService>();
    }

    TestConfigService m_Config;
};

TEST_F(LocalizationTest, StartsInTheSavedLanguageElseTheDevicesElseTheDefault)
{
    // Each row holds the saved value, the device's locale and the expected language. French isn't
    // offered, so a saved "French" gives way to the German device, and a French device to the
    // default, English. "german" fails on its case, while the number in "15" is accepted and
    // yields German.
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {{"null", "de_DE", German},
        {"null", "fr_FR", English}, {R"("English")", "de_DE", English}, {R"("15")", "en_US", German},
        {R"("French")", "de_DE", German}, {R"("german")", "en_US", English}};
    for (const auto& [saved, device, expected] : cases) {
        const ScopedLocale locale(device);
        // Doubled braces come out of Format as single ones. The saved value goes in as raw JSON,
        // which is why the rows carry their own quotes.
        Store<UserLocalizationModel>(Format(R"({{"Language":{0}}})", saved));
        // A container for each row, on top of the fixture's, makes every row a new launch.
        Container launch(&m_Container);
        Start<LocalizationInitCommand>(launch);

        EXPECT_EQ(launch.Resolve<ILocalizationService>().CurrentLanguage(), expected) << saved << " on " << device;
        // The language in use is written back, even when the saved value was unusable.
        EXPECT_EQ(Stored<UserLocalizationModel>(), Format(R"({{"Language":"{0}"}})", expected));
    }
}

TEST_F(LocalizationTest, OnlyAnotherOfferedLanguageIsAChange)
{
    auto& service = StartService();
    std::vector<std::string> changes;
    // Reading a text inside the handler shows that the new language already applies when the event
    // is raised.
    service.OnSystemLanguageChanged.Subscribe(this, [&](SystemLanguage from, SystemLanguage to) {
        changes.push_back(Format("{0} to {1}: {2}", from, to, service.GetText("testCoins", 5)));
    });

    // English is already current, French isn't offered and the second German changes nothing, so
    // one event remains.
    for (const SystemLanguage language : {English, French, German, German})
        service.SetCurrentLanguage(language);
    EXPECT_THAT(changes, testing::ElementsAre("English to German: 5 Münzen"));
    EXPECT_EQ(service.GetText(FixedId), "Fest");
    EXPECT_EQ(service.GetText("noSuchText"), "");
}

TEST_F(LocalizationTest, ATemplateThatCannotBeFilledComesBackUnchanged)
{
    const std::vector<FormatArgument> one{1250};
    const std::vector<FormatArgument> two{3, "ten"};
    // A single argument fills neither "{0} / {0}" nor a lone "{0:N0}", although the index exists
    // in both.
    for (const char* text : {"plain", "{0} / {0}", "{0:N0}", "{}", "{1}", "{0} {", "} {0}"})
        EXPECT_EQ(StringParamsUtility::ApplyParamsToString(text, one), text);

    EXPECT_EQ(StringParamsUtility::ApplyParamsToString("Win {0}", {}), "Win {0}");
    // Beside a plain {0}, the formatted one is filled too, and doubled braces become single.
    EXPECT_EQ(StringParamsUtility::ApplyParamsToString("{0} = {0:N0} {{x}}", one), "1250 = 1,250 {x}");
    // Arguments are chosen by number, not by order of appearance.
    EXPECT_EQ(StringParamsUtility::ApplyParamsToString("{1}/{0}", two), "ten/3");
}

TEST_F(LocalizationTest, RemoteOverridesWinInTheirLanguageAndAreReadOnce)
{
    // The null record is passed over and "english" matches no language, so testCoins stays "5
    // coins" in English. In German the first of two records for the same text wins, and the empty
    // text for testFixed leaves "Fest" standing. "{{0}}" becomes "{0}" in Format, so the override
    // is itself a template.
    m_Config.Set("LocalizationOverride",
        Format(R"({{"OverrideRecords": [null,
        {{"Id": "{0}", "SystemLanguage": "english", "Text": "wrong case"}},
        {{"Id": "{0}", "SystemLanguage": "German", "Text": "{{0}} Taler"}},
        {{"Id": "{0}", "SystemLanguage": "German", "Text": "second"}},
        {{"Id": "testFixed", "SystemLanguage": "English", "Text": "By name"}},
        {{"Id": "testFixed", "SystemLanguage": "German", "Text": ""}}]}})",
            ModuleTexts::DeriveId("testCoins")));
    auto& service = StartService();
    // Removed before anything is read: the overrides seen below can come only from the copy made
    // at the start.
    m_Config.Remove("LocalizationOverride");
    m_Config.Update();

    EXPECT_EQ(service.GetText("testCoins", 5), "5 coins");
    EXPECT_EQ(service.GetText(FixedId), "By name");
    service.SetCurrentLanguage(German);
    EXPECT_EQ(service.GetText("testCoins", 5), "5 Taler");
    EXPECT_EQ(service.GetText(FixedId), "Fest");
}

TEST_F(LocalizationTest, AnEmptyOverrideRecordFailsOnlyItsOwnCommand)
{
    // The key is present but converts to nothing, so the override command throws. The service from
    // the command before it still answers.
    m_Config.Set("LocalizationOverride", "null");
    m_Log.ExpectError("remoteConfig can't be null!");
    EXPECT_EQ(StartService().GetText(FixedId), "Fixed");
}

TEST_F(LocalizationTest, ProcessorsAreAskedByPriorityThenByAge)
{
    auto& service = StartService();
    const auto add = [&](std::string text, std::int16_t priority) {
        const LocalizationOverrideRemoteConfig overrides{{{FixedId, "English", std::move(text)}}};
        auto processor = std::make_shared<LocalizationRemoteConfigOverrideProcessor>(overrides, priority);
        service.AddNewLocalizationOverrideProcessor(processor);
        return processor;
    };
    // Added first but asked last, because 5 is greater than 1.
    add("five", 5);
    const auto first = add("first", 1);
    const auto second = add("second", 1);
    // The repeated add is refused with a log entry, so one removal is enough to bring up "second".
    service.AddNewLocalizationOverrideProcessor(first);
    EXPECT_TRUE(m_Log.Contains("Trying add already added overrideProcessor!"));

    EXPECT_EQ(service.GetText(FixedId), "first");
    service.RemoveLocalizationOverrideProcessor(first);
    EXPECT_EQ(service.GetText(FixedId), "second");
    service.RemoveLocalizationOverrideProcessor(second);
    EXPECT_EQ(service.GetText(FixedId), "five");
}

TEST_F(LocalizationTest, AdditionalAssetsFillGapsUntilTheirFirstUnload)
{
    // An empty text counts as a gap. The Guid "1" ties this entry to m_Id "1" in the additional
    // asset.
    Resources::Override("Texts/Test.json", R"({"gap": {"Guid": "1", "English": "", "German": "Lücke"}})");
    // The German record must lose, since the start asset already has a German text.
    Resources::Override("Extra.json", R"({"m_Localizations": [null, {"m_Id": "1", "m_Records": [null,
        {"m_Language": "English", "m_Text": "filled"}, {"m_Language": "German", "m_Text": "zu spät"}]}]})");
    Resources::Override("Damaged.json", "{");
    m_Log.ExpectError("Exception while loading asset: Damaged");
    auto& service = StartService();
    EXPECT_EQ(service.GetText("gap"), "") << "there is no fallback language";

    // Loads aren't counted: "Extra" is loaded twice, yet the single unload below takes its text
    // away. Of the other keys, only "Damaged" is expected to log an error.
    for (const char* key : {"Extra", "Extra", "Unknown", "", "Damaged"})
        Await(service.LoadLocalizationAsset(key));
    EXPECT_EQ(service.GetText("gap"), "filled");
    service.UnloadLocalizationAsset("Extra");
    EXPECT_EQ(service.GetText("gap"), "");

    // The unload comes before the load is awaited, so a load that finishes late must not bring the
    // text back.
    const Task<> load = service.LoadLocalizationAsset("Extra");
    service.UnloadLocalizationAsset("Extra");
    Await(load);
    EXPECT_EQ(service.GetText("gap"), "") << "its screen left while it was loading";

    Await(service.LoadLocalizationAsset("Extra"));
    service.SetCurrentLanguage(German);
    EXPECT_EQ(service.GetText("gap"), "Lücke");
}

TEST_F(LocalizationTest, WithoutItsStartAssetsItStaysEmpty)
{
    // std::nullopt makes the resource absent, so there is no list of languages to check a choice
    // against.
    Resources::Override("Configs/Localization/AvailableLanguageConfigAsset.json", std::nullopt);
    m_Log.ExpectError("Default AvailableLanguageConfigAsset is null!");
    m_Log.ExpectError("m_AvailableLanguageConfigAsset is null, can't validate current language");
    auto& service = StartService();

    service.SetCurrentLanguage(German);
    // The start returns without throwing, but the service reports itself as not initialized and
    // refuses the language.
    EXPECT_FALSE(service.Initialized());
    EXPECT_NE(service.CurrentLanguage(), German);
    EXPECT_EQ(service.GetText(FixedId), "");
    EXPECT_TRUE(service.AllAvailableLanguages().empty());
}

TEST_F(LocalizationTest, DevelopersHearOfEachFaultOfAnAssetOnce)
{
    // The three objects with Id A give three findings each for the shared id, the unparsable id
    // and the lack of records; one of them also lacks a key. The last object's id parses without
    // dashes and in mixed case. Its two English records give one duplicate, one lack of text and
    // one lack of a sprite, and German has no record.
    Resources::Override("Folder/Faulty.json", R"({"m_Localizations": [null,
        {"m_Id": "A", "m_Key": "a"}, {"m_Id": "A", "m_Key": "a"}, {"m_Id": "A"},
        {"m_Id": "0123456789abcdef0123456789ABCDEF", "m_Key": "b", "m_Records": [null,
            {"m_Language": "English", "m_Text": "one"}, {"m_Language": "English", "m_SpriteReference": "two"}]}]})");
    const std::pair<const char*, int> findings[] = {
        {"There are LocalizationObjects with same Ids! Id:A\n[LocalizationConfigAsset: Faulty]", 3},
        {"The LocalizationObject is Null!", 1},
        {"Can't parse Id:", 3},
        {"Key is Empty or Null for Id:A", 1},
        {"There are no Records! \n[LocalizationConfigAsset: Faulty -> LocalizationObjectId:A]!", 3},
        {"LocalizationRecord is Null!", 1},
        {"There are more then one Records for Language: English!", 1},
        {"There is no Record for Language: German!", 1},
        {"There is no Text for Record with Language: English!", 1},
        {"There is no Sprite for Record with Language: English!", 1},
    };
    // Set before the start, because the checker is created there and only for developers.
    m_Container.Resolve<Kestrel::Template::UserData::IUserModelData>().SetIsDev(true);
    auto& service = StartService();

    // The counts are those of a single visit, so loading the asset again must add no findings.
    for (int visit = 0; visit < 2; ++visit) {
        Await(service.LoadLocalizationAsset("Folder/Faulty"));
        service.UnloadLocalizationAsset("Folder/Faulty");
    }
    for (const auto& [finding, count] : findings) {
        m_Log.AllowError(finding);
        EXPECT_EQ(m_Log.Count(finding), count) << finding;
    }
}

} // namespace
} // namespace Testing
