#include "engine/core/Resources.h"
#include "engine/device/PreferenceStore.h"
#include "engine/device/Preferences.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsModels.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/SourceFolder.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// `WrongMembers` gives every member of the value's known form the wrong type: of the shipped value, or of what the
/// game stored of a model, so that a model that the game never stored has no such run.
enum class Damage { Missing, Null, WrongType, WrongMembers, CutShort };

/// The keys whose built-in values the modules ship as `config/<Key>.json`.
std::vector<std::string> ShippedKeys()
{
    std::vector<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder())) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".json" && path.parent_path().filename() == "config")
            keys.push_back(path.stem());
    }
    std::ranges::sort(keys);
    return keys;
}

/// Remote values that the game reads but ships no value of, each as the service could send it.
std::map<std::string, std::string> UnshippedValues()
{
    return {
        {"PaperCutApplicationTutorial", R"({"TutorialAccessType": "NextLoginEntry"})"},
        {"MahjongGameBackgroundsOverride",
            R"({"TotalLevelsCount": 100, "RepeatLast": 20, "Overrides": [{"Levels": [1, 2], "Background": "X"}]})"},
        {"GraphicsFactoryIconsOverride",
            R"({"TotalLevelsCount": 100, "RepeatLast": 20, "Overrides": [{"Levels": [1, 2], "Icons": [3, 2]}]})"},
        {"LocalizationOverride", R"({"OverrideRecords": [{"Id": "play", "SystemLanguage": "English", "Text": "Go"}]})"},
    };
}

std::vector<std::string> RemoteKeys()
{
    auto keys = ShippedKeys();
    for (const auto& [key, value] : UnshippedValues())
        keys.push_back(key);
    return keys;
}

std::vector<std::string> SavedModels()
{
    std::vector<std::string> names;
    for (const std::string& line :
        Strings::Split(Files::Read(SourceFolder() / "game/startup/tests/saved-models.txt").value(), "\n")) {
        if (!Strings::IsBlank(line))
            names.push_back(line);
    }
    return names;
}

/// A value as an install's store holds it; none when the install never stored it.
std::optional<std::string> StoredValue(const fs::path& install, const std::string& key)
{
    PreferenceStore store;
    store.Open(install / "player/preferences.db");
    const auto value = store.Find(key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

/// Scalars read leniently ("5" as 5), so a wrong value of a scalar is a container and the other way round.
Json WithEveryMemberOfTheWrongType(const Json& value)
{
    Json wrong = Json::Object();
    for (const auto& [name, member] : value.Members())
        wrong[name] = member.IsArray() || member.IsObject() ? Json("wrong") : Json::Array({Json("wrong")});
    return wrong;
}

/// For each damage of the value in turn, on a fresh install: the game starts, a level is won and the lobby opens.
/// An error line is allowed only when it names the value.
class DamagedDataJourney : public Journey, public ::testing::WithParamInterface<std::string> {
protected:
    /// `damage` returns false for a damage that the value can't have.
    void PlayWithEachDamage(
        const std::function<bool(Damage)>& damage, const std::function<void(Damage)>& started = [](Damage) {})
    {
        const std::string& name = GetParam();
        m_Log.AllowError(name);
        for (const Damage kind :
            {Damage::Missing, Damage::Null, Damage::WrongType, Damage::WrongMembers, Damage::CutShort}) {
            Options.Device.DataDir = m_Installs.Path() / EnumName(kind);
            if (!damage(kind))
                continue;
            try {
                Start();
                started(kind);
                if (!Preferences::SetAsideKeys().empty())
                    DismissDamageNotice();
                UntilBoardReady(*this);
                WinLevel(*this);
                SkipWinSequence(*this);
                GoToLobby(*this);
                Quit();
            } catch (const std::exception& error) {
                FAIL() << name << " " << EnumName(kind) << ": " << Describe(error);
            }
        }
    }

    void DismissDamageNotice()
    {
        Until("Progress not loaded");
        Tap("OK");
        UntilGone("Progress not loaded");
    }

    const Files::TemporaryFolder m_Installs;
};

using DamagedRemoteValueJourney = DamagedDataJourney;
using DamagedSavedModelJourney = DamagedDataJourney;

TEST_P(DamagedRemoteValueJourney, TheGamePlaysOn)
{
    const std::string& key = GetParam();
    const auto unshipped = UnshippedValues();
    const std::string shipped =
        unshipped.contains(key) ? unshipped.at(key) : Resources::ReadText("Config/" + key + ".json").value();
    PlayWithEachDamage([&](Damage kind) {
        switch (kind) {
        // Readers take an empty value for none, and the service's value wins over the game's own.
        case Damage::Missing: Config(key, R"("")"); break;
        case Damage::Null: Config(key, "null"); break;
        case Damage::WrongType: Config(key, "[1]"); break;
        case Damage::WrongMembers: Config(key, WithEveryMemberOfTheWrongType(Json::Parse(shipped)).Dump()); break;
        case Damage::CutShort: Config(key, Json(shipped.substr(0, shipped.size() / 2)).Dump()); break;
        }
        return true;
    });
}

TEST_P(DamagedSavedModelJourney, TheGamePlaysOn)
{
    const std::string key = "UserModel-" + GetParam();
    std::string text;
    Options.Prepare = [&](Container&) { Preferences::SetString(key, text); };
    PlayWithEachDamage(
        [&](Damage kind) {
            if (kind == Damage::WrongMembers) {
                const auto stored = StoredValue(m_Installs.Path() / EnumName(Damage::Missing), key);
                const auto value = stored ? Json::TryParse(*stored) : std::nullopt;
                if (!value || !value->IsObject() || value->Members().empty())
                    return false;
                text = WithEveryMemberOfTheWrongType(*value).Dump();
                return true;
            }
            text = std::map<Damage, std::string>{{Damage::Missing, "{}"}, {Damage::Null, "null"},
                {Damage::WrongType, "[1]"}, {Damage::CutShort, R"({"Cut":)"}}
                       .at(kind);
            return true;
        },
        [&](Damage kind) {
            // Text that a model read and could not parse is kept for recovery under a key of its own.
            if (kind == Damage::CutShort && m_Log.Contains("Failed to deserialize a " + GetParam() + "."))
                EXPECT_EQ(Preferences::GetString("Damaged-" + key + "-1"), text);
        });
}

using DamagedStoredValueJourney = Journey;

TEST_F(DamagedStoredValueJourney, AValueDamagedInAWholeStoreIsKeptAsideAndThePlayerIsToldOnce)
{
    m_Log.ExpectError("Failed to deserialize a CurrencyCoinsUserModel");
    m_Log.ExpectError("Failed to deserialize a LivesUserModel");
    Start();
    UntilBoardReady(*this);
    WinLevel(*this);
    SkipWinSequence(*this);
    GoToLobby(*this);
    Quit();

    // A few bytes overwritten in two values, as a failing disk or an editor leaves them; the file itself is whole.
    std::map<std::string, std::string> damaged;
    {
        PreferenceStore store;
        store.Open(Options.Device.DataDir / "player/preferences.db");
        for (const std::string key : {"UserModel-CurrencyCoinsUserModel", "UserModel-LivesUserModel"}) {
            std::string text = std::get<std::string>(*store.Find(key));
            text.replace(text.find(':'), 2, "#\x01");
            store.Set(key, damaged[key] = text);
        }
        store.Flush();
    }

    Start();
    Until("Progress not loaded");
    Tap("OK");
    UntilGone("Progress not loaded");
    Wait(2);
    EXPECT_FALSE(Sees("Progress not loaded")) << "Told once";
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 2);
    EXPECT_EQ(Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(), 300) << "Starts afresh";
    for (const auto& [key, text] : damaged)
        EXPECT_EQ(Preferences::GetString("Damaged-" + key + "-1"), text);
    if (Sees("play"))
        Tap("play");
    UntilBoardReady(*this);
    WinLevel(*this);

    Kill();
    Start();
    Wait(2);
    EXPECT_FALSE(Sees("Progress not loaded"));
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 3);
    EXPECT_EQ(Preferences::SetAsideKeys().size(), 0U);
}

/// The files in which analytics events wait for the network.
using DamagedEventFileJourney = DamagedDataJourney;

TEST_P(DamagedEventFileJourney, TheGamePlaysOn)
{
    Kestrel::Template::Features::GooglePubSubAnalytics::GooglePubSubAnalyticsModels::Event event;
    event.EventName = "level_started";
    const std::string line = event.ToBase64Json();
    PlayWithEachDamage([&](Damage kind) {
        if (kind == Damage::WrongMembers)
            return false;
        const std::string text = std::map<Damage, std::string>{{Damage::Missing, ""},
            {Damage::Null, "garbage\n#\n\n" + line + "\n"}, {Damage::WrongType, std::string("\x01\xff\x00\x7f", 4)},
            {Damage::CutShort, line + "\n" + line.substr(0, line.size() / 2)}}
                                     .at(kind);
        Files::Write(Options.Device.DataDir / "player/files" / GetParam(), text);
        return true;
    });
}

/// The count of the analytics events, which numbers them on from where it stands.
using DamagedPreferenceJourney = DamagedDataJourney;

TEST_P(DamagedPreferenceJourney, TheGamePlaysOn)
{
    const std::string& key = GetParam();
    std::string text;
    Options.Prepare = [&](Container&) { Preferences::SetString(key, text); };
    PlayWithEachDamage([&](Damage kind) {
        if (kind == Damage::WrongMembers)
            return false;
        text = std::map<Damage, std::string>{{Damage::Missing, ""}, {Damage::Null, "null"}, {Damage::WrongType, "[1]"},
            {Damage::CutShort, "4"}}
                   .at(kind);
        return true;
    });
}

std::string NameOf(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedRemoteValueJourney, ::testing::ValuesIn(RemoteKeys()), NameOf);
INSTANTIATE_TEST_SUITE_P(Models, DamagedSavedModelJourney, ::testing::ValuesIn(SavedModels()), NameOf);
INSTANTIATE_TEST_SUITE_P(Preferences, DamagedPreferenceJourney, ::testing::Values("SequenceNumberDataKey"), NameOf);
INSTANTIATE_TEST_SUITE_P(Files, DamagedEventFileJourney,
    ::testing::Values("restoration.dat", "restoration.journal", "analytics-sequence"),
    [](const ::testing::TestParamInfo<std::string>& info) {
        return Strings::Replace(Strings::Replace(info.param, ".", "_"), "-", "_");
    });

} // namespace
} // namespace Testing
