#include "engine/core/Resources.h"
#include "engine/device/Preferences.h"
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
    void PlayWithEachDamage(const std::function<void(Damage)>& damage)
    {
        const std::string& name = GetParam();
        m_Log.AllowError(name);
        for (const Damage kind : {Damage::Missing, Damage::Null, Damage::WrongType, Damage::CutShort}) {
            Options.Device.DataDir = m_Installs.Path() / EnumName(kind);
            damage(kind);
            try {
                Start();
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
    PlayWithEachDamage([&](Damage kind) {
        text = std::map<Damage, std::string>{{Damage::Missing, "{}"}, {Damage::Null, "null"},
            {Damage::WrongType, "[1]"}, {Damage::CutShort, R"({"Cut":)"}}
                   .at(kind);
    });
}

std::string NameOf(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedRemoteValueJourney, ::testing::ValuesIn(ShippedKeys()), NameOf);
INSTANTIATE_TEST_SUITE_P(Models, DamagedSavedModelJourney, ::testing::ValuesIn(SavedModels()), NameOf);

} // namespace
} // namespace Testing
