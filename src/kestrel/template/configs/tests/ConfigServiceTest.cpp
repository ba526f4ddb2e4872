/*
 * Runs the configuration service against built-in assets, default records and a hosted server
 * file, and checks which value wins, how texts convert and what failures leave behind. Tests that
 * use the fixture's service lay down their inputs first and then call StartService, because the
 * start reads the defaults and makes the first fetch. Later server changes reach readers only
 * after a fetch and an apply, and m_Updates counts the events that announce them. The last three
 * tests build a source, a service or an updater by hand to control their inputs and timing.
 */
#include "kestrel/template/configs/ConfigService.h"
#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Network.h"
#include "hosted/remoteconfig/LocalRemoteConfig.h"
#include "hosted/remoteconfig/RemoteConfigServer.h"
#include "kestrel/template/configs/BuiltInConfigSources.h"
#include "kestrel/template/configs/ConfigServiceInitCommand.h"
#include "kestrel/template/configs/ConfigServiceUpdater.h"
#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Configs;
using namespace Hosted::RemoteConfig;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The member defaults fill what a record leaves out: {"Name": "Rex"} reads as Rex with 4 legs.
struct Pet {
    std::string Name = "nameless";
    int Legs = 4;

    RECORD(Name, Legs)
};

// Shares the Name field with Pet, so one text can be read as two types.
struct Tag {
    std::string Name;

    RECORD(Name)
};

// Holds its pet by pointer, so a shallow copy of a record would let two readers change the same
// pet.
struct Kennel {
    std::shared_ptr<Pet> Resident;

    RECORD(Resident)
};

// Takes a JSON array of configs and wraps it in an object. The doubled braces in the pattern come
// out as single ones.
void SetBuiltInValues(std::string_view configs)
{
    Resources::Override(std::string(ResourceDataProviderConfigAssetHolder::ConfigPath) + ".json",
        Format(R"({{"Configs": {0}}})", configs));
}

class ConfigServiceTest : public FeatureTest {
protected:
    ConfigServiceTest()
    {
        // Defaults common to the tests; a test replaces one by overriding the same path before the
        // service starts.
        Resources::Override("Config/Pet.json", R"({"Name": "Rex"})");
        Resources::Override("Config/Kennel.json", R"({"Resident": {"Name": "Rex"}})");
    }

    IConfigService& StartService()
    {
        Start<ConfigServiceInitCommand>();
        auto& service = m_Container.Resolve<IConfigService>();
        // Subscribed after the start command, so m_Updates leaves out anything raised during the
        // start.
        service.ConfigurationDataUpdated.Subscribe(this, [this] { ++m_Updates; });
        return service;
    }

    // Changes one key on the server side only; a running service keeps its old value until it
    // fetches and applies.
    static void Publish(const std::string& key, Json value)
    {
        RemoteConfigServer::Publish(DataFolder::Hosted(), key, std::move(value));
    }
    // Writes the server file as raw text, which lets a test set a fault, a delay or broken JSON
    // that Publish has no argument for.
    static void WriteServer(std::string_view text) { Files::Write(DataFolder::Hosted() / "remote-config.json", text); }

    int m_Updates = 0;
};

TEST_F(ConfigServiceTest, HostedValuesBeatDefaultsWhichBeatBuiltInAssets)
{
    // Asset is in both configs and priority 5 beats 1, giving "high". The built-in Pet is "{}",
    // which would read as "nameless", so getting Rex below shows that the default record won.
    SetBuiltInValues(R"([{"Priority": 5, "Values": [{"Key": "Asset", "Value": "high"}, {"Key": "Pet", "Value": "{}"}]},
                         {"Priority": 1, "Values": [{"Key": "Asset", "Value": "low"}]}])");
    Resources::Override("Config/Colour.json", R"("red")");
    Resources::Override("Config/Size.json", "3");
    Publish("Colour", "blue");
    const auto& config = StartService();

    EXPECT_EQ(config.GetDataString("Colour"), "blue");
    EXPECT_EQ(config.GetDataLong("Size"), 3);
    EXPECT_EQ(config.GetDataAndConvert<Pet>("Pet")->Name, "Rex");
    EXPECT_EQ(config.GetDataString("Asset"), "high");

    // "Col" is only the beginning of "Colour", so keys must match whole. A missing key gives
    // nothing, or 0 for a number, and doesn't throw.
    EXPECT_FALSE(config.ContainsKey("Col"));
    EXPECT_EQ(config.GetDataString("Col"), std::nullopt);
    EXPECT_EQ(config.GetDataLong("Col"), 0);
    EXPECT_FALSE(config.GetDataAndConvert<Pet>("Col"));
}

TEST_F(ConfigServiceTest, RecordsAreNothingWhenEmptyAndFailWhenMalformed)
{
    // Cut stops inside its object, Trailing has text after a complete one, and Unfit has a word
    // where Legs needs a number.
    WriteServer(
        R"({"Values": {"Empty": "", "Null": null, "Cut": "{\"Legs\": ", "Trailing": "{} x", "Unfit": {"Legs": "many"},
                               "Loose": {"legs": 2, "Wings": 2}}})");
    const auto& config = StartService();

    EXPECT_FALSE(config.GetDataAndConvert<Pet>("Empty"));
    EXPECT_FALSE(config.GetDataAndConvert<Pet>("Null"));
    for (const char* key : {"Cut", "Trailing", "Unfit"}) {
        // The second read makes sure that a failure isn't remembered as an empty record.
        for (int read = 0; read < 2; ++read)
            EXPECT_THROW(config.GetDataAndConvert<Pet>(key), JsonException) << key << " read " << read;
    }
    // Member names match in any case and unknown ones are skipped: "legs" sets Legs to 2, "Wings"
    // is dropped and Name keeps its default.
    EXPECT_EQ(Serialize(config.GetDataAndConvert<Pet>("Loose")), R"({"Name":"nameless","Legs":2})");
}

TEST_F(ConfigServiceTest, AFetchWaitsOutItsIntervalAndCountsOnlyOnceApplied)
{
    auto& config = StartService();
    auto& updater = m_Container.Resolve<IConfigServiceUpdater>();
    Publish("Colour", "green");

    // The start has just fetched, so an unforced request falls within the interval and brings
    // nothing new.
    Await(updater.RequestData(false));
    EXPECT_FALSE(updater.HasDataToApply());

    Skip(12 * 3600);
    Await(updater.RequestData(false));
    EXPECT_TRUE(updater.HasDataToApply());
    // Fetched values stay apart until they are applied: readers still miss the key and no event
    // has been raised.
    EXPECT_FALSE(config.ContainsKey("Colour"));
    EXPECT_EQ(m_Updates, 0);

    Await(updater.ApplyData());
    EXPECT_EQ(config.GetDataString("Colour"), "green");
    EXPECT_FALSE(updater.HasDataToApply());
    EXPECT_EQ(m_Updates, 1);

    Publish("Colour", "gold");
    // Forcing passes over the interval, and the second argument applies in the same call, so this
    // adds exactly one update.
    Await(config.FetchData(true, true));
    EXPECT_EQ(config.GetDataString("Colour"), "gold");
    EXPECT_FALSE(config.HasFetchedDataToApply());
    EXPECT_EQ(m_Updates, 2);
    EXPECT_EQ(LocalRemoteConfig().GetValue("Colour"), "gold") << "the next launch starts from what was activated";
}

TEST_F(ConfigServiceTest, ARecordReadAgainFollowsItsTextAndAMalformedOneFailsEveryTime)
{
    auto& config = StartService();
    auto first = config.GetDataAndConvert<Pet>("Pet");
    first->Name = "changed by its reader";
    EXPECT_EQ(config.GetDataAndConvert<Pet>("Pet")->Name, "Rex") << "each read has a record of its own";
    EXPECT_EQ(config.GetDataAndConvert<Tag>("Pet")->Name, "Rex") << "and each type";
    config.GetDataAndConvert<Kennel>("Kennel")->Resident->Name = "changed by its reader";
    EXPECT_EQ(config.GetDataAndConvert<Kennel>("Kennel")->Resident->Name, "Rex") << "even what it points to";
    EXPECT_EQ(config.GetDataAndConvert<Pet>("Pet")->Legs, 4);

    // Good, cut, empty and good texts follow each other, so each refresh must replace the outcome
    // of the one before. A null name means that no record is expected: an empty text then reads as
    // nothing and the cut one throws.
    const std::pair<Json, const char*> changes[] = {{Json::Parse(R"({"Name": "Tom", "Legs": 3})"), "Tom"},
        {"{\"Name\": ", nullptr}, {"", nullptr}, {Json::Parse(R"({"Name": "Ann"})"), "Ann"}};
    for (const auto& [value, name] : changes) {
        Publish("Pet", value);
        Await(config.FetchData(true, true));
        // Read twice, because a repeated read of unchanged text must end as the first one did,
        // whether in a record or an exception.
        for (int read = 0; read < 2; ++read) {
            if (name)
                EXPECT_EQ(config.GetDataAndConvert<Pet>("Pet")->Name, name);
            else if (value.AsString().empty())
                EXPECT_FALSE(config.GetDataAndConvert<Pet>("Pet"));
            else
                EXPECT_THROW(config.GetDataAndConvert<Pet>("Pet"), JsonException);
        }
    }
    // Tom's record had 3 legs and Ann's gives no number, so 4 shows that nothing was carried over.
    EXPECT_EQ(config.GetDataAndConvert<Pet>("Pet")->Legs, 4) << "a record made anew from its text";
}

TEST_F(ConfigServiceTest, AFailedFetchIsLoggedAndKeepsTheValues)
{
    Publish("Colour", "blue");
    auto& config = StartService();

    // Pairs what the server file holds with the reason expected in the log. The delay of 1000
    // seconds is there to outlast the fetch's time limit.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"Fault": "Error"})", "The server reported an error"},
        {R"({"Fault": "Throttled"})", "The fetch was throttled"},
        {R"({"DelaySeconds": 1000})", "The server did not answer in time"},
        {R"({"Values": )", "The server's answer is malformed"},
    };
    for (const auto& [server, reason] : faults) {
        WriteServer(server);
        m_Log.ExpectError(std::string("Exception while force fetching data: ") + reason);
        // The await returns normally: a failed fetch shows only in the log, with nothing left to
        // apply and the old value still served.
        Await(config.FetchData(true, false));
        EXPECT_FALSE(config.HasFetchedDataToApply());
        EXPECT_EQ(config.GetDataString("Colour"), "blue");
    }
}

TEST_F(ConfigServiceTest, StartsOnItsDefaultsWhenOffline)
{
    Publish("Pet", Json::Parse(R"({"Name": "Tom"})"));
    // Has to come before the start, which makes the first fetch. Tom is then out of reach and the
    // default Rex is served.
    Network::SetOnline(false);

    EXPECT_EQ(StartService().GetDataAndConvert<Pet>("Pet")->Name, "Rex");
    EXPECT_TRUE(m_Log.Contains("Error while fetching remote config during initialization: FirebaseErrorCode: 2"));
    EXPECT_TRUE(m_Log.Contains("used cached data"));
}

TEST_F(ConfigServiceTest, ASlowFirstFetchIsLeftBehindAndActivatesWithoutAnEvent)
{
    // The answer takes 5 seconds and the start waits at most 5000 ms, so the start goes on without
    // it.
    WriteServer(R"({"Values": {"Colour": "blue"}, "DelaySeconds": 5})");
    const auto& config = StartService();

    EXPECT_NEAR(Time::Real(), 5, 0.2);
    EXPECT_TRUE(m_Log.Contains("Initial fetch timeout, timeout value = 5000"));
    EXPECT_FALSE(config.ContainsKey("Colour"));

    // One more second lets the late answer arrive and activate by itself. Readers see "blue", yet
    // subscribers aren't told.
    Advance(1);
    EXPECT_EQ(config.GetDataString("Colour"), "blue");
    EXPECT_EQ(m_Updates, 0);
}

TEST_F(ConfigServiceTest, MalformedDefaultsLeaveTheServiceUnusable)
{
    // The parse error is logged and the start still returns, but the service stays in
    // Initializing. Reads are refused from then on, and so is another Init.
    Resources::Override("Config/Pet.json", "{");
    m_Log.ExpectError("Config/Pet.json");
    auto& config = StartService();

    EXPECT_THAT([&] { config.GetDataBool("Pet"); },
        ThrowsMessage<InvalidOperationException>("Can't call GetDataBool before service is initialized"));
    EXPECT_THAT([&] { Await(config.Init()); },
        ThrowsMessage<InvalidOperationException>("Can't initialize second time, current state = Initializing"));
}

TEST_F(ConfigServiceTest, DefaultsReadAheadServeOnlyTheTextsTheyWereParsedFrom)
{
    constexpr auto tag = R"({"Name": "Fido"})";
    Resources::Override("Config/Tag.json", tag);
    // Placed after the overrides, whose texts it parses, and before the start, which uses the
    // results.
    FirebaseRemoteConfigDefaultValuesGetter::ReadAhead();
    // Differs from the default Kennel, so the default parsed ahead must not answer for it.
    Publish("Kennel", Json::Parse(R"({"Resident": {"Name": "Tom"}})"));
    const auto& config = StartService();

    EXPECT_EQ(config.GetDataAndConvert<Pet>("Pet")->Name, "Rex");
    EXPECT_EQ(config.GetDataAndConvert<Kennel>("Kennel")->Resident->Name, "Tom") << "the hosted text, not the default";
    using Getter = FirebaseRemoteConfigDefaultValuesGetter;
    // These checks depend on the reads above: reading Pet took its parsed default, and reading
    // Kennel gave up the one that no longer fitted.
    EXPECT_FALSE(Getter::TakeParsed("Pet", R"({"Name": "Rex"})")) << "taken once, by its reader";
    EXPECT_FALSE(Getter::TakeParsed("Kennel", R"({"Resident": {"Name": "Rex"}})")) << "given up for the hosted text";
    // Nobody has read Tag, so its parsed default is still there for the same text.
    const auto parsed = Getter::TakeParsed("Tag", tag);
    ASSERT_TRUE(parsed) << "parsed beside the start";
    EXPECT_EQ(FromJson<Tag>(*parsed).Name, "Fido");
}

TEST_F(ConfigServiceTest, MalformedDefaultsReadAheadLeaveTheServiceUnusable)
{
    Resources::Override("Config/Pet.json", "{");
    // The broken text is met while reading ahead, yet the service ends up as unusable as when the
    // start meets it.
    FirebaseRemoteConfigDefaultValuesGetter::ReadAhead();
    m_Log.ExpectError("Config/Pet.json");
    auto& config = StartService();

    EXPECT_THAT([&] { config.GetDataBool("Pet"); },
        ThrowsMessage<InvalidOperationException>("Can't call GetDataBool before service is initialized"));
}

TEST_F(ConfigServiceTest, BuiltInTextsConvertTheSameEverywhere)
{
    // Spaces around a value and the case of "TRUE" don't matter, and a comma groups thousands, so
    // "1,250.5" is 1250.5. "yes" is neither a number nor a true flag and gives 0 and false; "0.5"
    // read as a whole number gives 0.
    SetBuiltInValues(
        R"([{"Values": [{"Key": "Half", "Value": "0.5"}, {"Key": "Big", "Value": "1,250.5"}, {"Key": "Count", "Value": " -7 "},
                                     {"Key": "Yes", "Value": " TRUE "}, {"Key": "Word", "Value": "yes"}]}])");
    const auto& config = StartService();

    EXPECT_EQ(config.GetDataDouble("Half"), 0.5);
    EXPECT_EQ(config.GetDataDouble("Big"), 1250.5);
    EXPECT_EQ(config.GetDataDouble("Word"), 0);
    EXPECT_EQ(config.GetDataLong("Half"), 0);
    EXPECT_EQ(config.GetDataLong("Count"), -7);
    EXPECT_TRUE(config.GetDataBool("Yes"));
    EXPECT_FALSE(config.GetDataBool("Word"));
}

TEST_F(ConfigServiceTest, TheEditorSourceAnswersOnlyActiveEntries)
{
    // Each call makes a new source from the given asset text, or from no text at all, and finishes
    // Init before handing it out, since reads need it.
    const auto load = [this](std::optional<std::string> asset) {
        Resources::Override(std::string(EditorConfigServiceSourceAsset::ConfigPath) + ".json", std::move(asset));
        auto source = MakeShared<EditorConfigServiceSource>();
        Await(source->Init());
        return source;
    };

    // The first A is inactive and is passed over, so the second answers with 2. An entry without
    // IsActive counts as active, and Blank exists as a key although it has no value.
    const auto source = load(
        R"({"m_Values": [{"Key": "A", "Value": "1", "IsActive": false}, {"Key": "A", "Value": "2"}, {"Key": "Blank"}]})");
    EXPECT_EQ(source->GetDataLong("A"), 2);
    EXPECT_TRUE(source->ContainsKey("Blank"));
    EXPECT_EQ(source->GetDataString("Blank"), std::nullopt);

    // The switch of the whole asset overrules its entries, even one that is active.
    const auto switchedOff = load(R"({"m_IsActive": false, "m_Values": [{"Key": "A", "Value": "2"}]})");
    EXPECT_FALSE(switchedOff->ContainsKey("A"));
    EXPECT_FALSE(load(std::nullopt)->ContainsKey("A"));
}

TEST_F(ConfigServiceTest, ARepeatedSourceAndAWrongTypeAreReported)
{
    Resources::Override(std::string(EditorConfigServiceSourceAsset::ConfigPath) + ".json",
        R"({"m_Values": [{"Key": "A", "Value": "2"}]})");
    m_Log.ExpectError("Overriding sourceKey, key = EditorConfigServiceSource");
    m_Log.ExpectError("GetDataString: invalid type for key = A");
    EditorConfigServiceSource replaced;
    EditorConfigServiceSource kept;
    // Both sources report the same id, so the later one replaces the earlier, which never gets its
    // Init. A is bound to a whole number; reading it as a string logs an error but still returns
    // "2".
    ConfigService config(Logger(), {.TypesBinding = {{"A", TypeIdOf<std::int64_t>()}}}, {&replaced, &kept});
    Await(config.Init());

    EXPECT_EQ(config.GetDataLong("A"), 2);
    EXPECT_EQ(config.GetDataString("A"), "2");
    EXPECT_THAT([&] { replaced.ContainsKey("A"); },
        ThrowsMessage<InvalidOperationException>(HasSubstr("source is not initialized")));
}

TEST_F(ConfigServiceTest, TheUpdaterRunsOneStepAtATimeAndRecoversFromFailures)
{
    // Every fetch or apply returns an unfinished task and keeps its source in Calls, so the test
    // decides when and how a step ends.
    struct ScriptedConfig : TestConfigService {
        Task<> FetchData(bool, bool) override { return Calls.emplace_back().GetTask(); }
        Task<> ApplyFetchedData() override { return Calls.emplace_back().GetTask(); }
        bool HasFetchedDataToApply() const override { return true; }

        std::vector<TaskCompletionSource<>> Calls;
    } config;
    ConfigServiceUpdater updater(config);
    // While a step runs, the updater reports no data, although the config says it has some, and a
    // further request completes at once. After the step fails, its exception reaches the caller
    // and the updater is free again.
    const auto fail = [&](const Task<>& step) {
        EXPECT_FALSE(updater.HasDataToApply());
        EXPECT_TRUE(updater.RequestData(true).IsCompleted());
        config.Calls.back().SetException(std::make_exception_ptr(IOException("broken")));
        EXPECT_THROW(Await(step), IOException);
        EXPECT_TRUE(updater.HasDataToApply());
    };

    fail(updater.RequestData(false));
    fail(updater.ApplyData());
    // One call for each step: the requests made in between never reached the config.
    EXPECT_EQ(config.Calls.size(), 2u);
}

} // namespace
} // namespace Testing
