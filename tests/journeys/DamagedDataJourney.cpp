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

enum class Damage { Missing, Null, WrongType, CutShort };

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
    void PlayWithEachDamage(
        const std::function<void(Damage)>& damage, const std::function<void(Damage)>& started = [](Damage) {})
    {
        const std::string& name = GetParam();
        m_Log.AllowError(name);
        for (const Damage kind : {Damage::Missing, Damage::Null, Damage::WrongType, Damage::CutShort}) {
            Options.Device.DataDir = m_Installs.Path() / EnumName(kind);
            damage(kind);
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
    const std::string shipped = Resources::ReadText("Config/" + key + ".json").value();
    PlayWithEachDamage([&](Damage kind) {
        switch (kind) {
        // Readers take an empty value for none, and the service's value wins over the game's own.
        case Damage::Missing: Config(key, R"("")"); break;
        case Damage::Null: Config(key, "null"); break;
        case Damage::WrongType: Config(key, WithEveryMemberOfTheWrongType(Json::Parse(shipped)).Dump()); break;
        case Damage::CutShort: Config(key, Json(shipped.substr(0, shipped.size() / 2)).Dump()); break;
        }
    });
}

TEST_P(DamagedSavedModelJourney, TheGamePlaysOn)
{
    const std::string key = "UserModel-" + GetParam();
    std::string text;
    Options.Prepare = [&](Container&) { Preferences::SetString(key, text); };
    PlayWithEachDamage(
        [&](Damage kind) {
            text = std::map<Damage, std::string>{{Damage::Missing, "{}"}, {Damage::Null, "null"},
                {Damage::WrongType, "[1]"}, {Damage::CutShort, R"({"Cut":)"}}
                       .at(kind);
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
        const std::string text = std::map<Damage, std::string>{{Damage::Missing, ""},
            {Damage::Null, "garbage\n#\n\n" + line + "\n"}, {Damage::WrongType, std::string("\x01\xff\x00\x7f", 4)},
            {Damage::CutShort, line + "\n" + line.substr(0, line.size() / 2)}}
                                     .at(kind);
        Files::Write(Options.Device.DataDir / "player/files" / GetParam(), text);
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
        text = std::map<Damage, std::string>{{Damage::Missing, ""}, {Damage::Null, "null"}, {Damage::WrongType, "[1]"},
            {Damage::CutShort, "4"}}
                   .at(kind);
    });
}

std::string NameOf(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedRemoteValueJourney, ::testing::ValuesIn(ShippedKeys()), NameOf);
INSTANTIATE_TEST_SUITE_P(Models, DamagedSavedModelJourney, ::testing::ValuesIn(SavedModels()), NameOf);
INSTANTIATE_TEST_SUITE_P(Preferences, DamagedPreferenceJourney, ::testing::Values("SequenceNumberDataKey"), NameOf);
INSTANTIATE_TEST_SUITE_P(Files, DamagedEventFileJourney,
    ::testing::Values("restoration.dat", "restoration.journal", "analytics-sequence"),
    [](const ::testing::TestParamInfo<std::string>& info) {
        return Strings::Replace(Strings::Replace(info.param, ".", "_"), "-", "_");
    });

} // namespace
} // namespace Testing
