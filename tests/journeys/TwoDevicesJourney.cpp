#include "engine/device/Preferences.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "support/Balances.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using Kestrel::Template::UserState::IUserStateService;

/// Each entry of a state in the cloud, by its key.
std::map<std::string, std::string> CloudEntries(const std::string& state)
{
    std::map<std::string, std::string> entries;
    for (const auto& [key, fields] : Hosted::DocumentDatabase::PeekCollection("SyncProgress/" + state + "/State"))
        entries[key] = fields["D"].AsString();
    return entries;
}

/// A player's two devices, each with a progress of its own, beside one cloud.
class TwoDevicesJourney : public Journey {
protected:
    TwoDevicesJourney()
    {
        m_Cloud = Options.Device.DataDir.parent_path() / "cloud";
        Options.Device.HostedDir = m_Cloud / "hosted";
        UseDevice("a");
    }

    void UseDevice(const std::string& name) { Options.Device.DataDir = m_Cloud / name; }
    std::string State() { return Resolve<IUserStateService>().GetGameStateIdFromServer(); }

    /// Starts at that level with these balances, and waits for the start's save to the cloud.
    void StartWith(int level, const std::vector<std::pair<const char*, const char*>>& balances)
    {
        StartInLobby(*this, level);
        CloseDuePopups(*this);
        for (const auto& [option, value] : balances)
            Option(option, value);
        const int saves = m_Log.Count("Saving user state finished, status = Success");
        Resolve<IUserStateService>().SaveUserState();
        Until([&] { return m_Log.Count("Saving user state finished, status = Success") > saves; });
    }

    /// The stored values of these keys.
    static std::map<std::string, std::string> Stored(const std::map<std::string, std::string>& keys)
    {
        std::map<std::string, std::string> stored;
        for (const auto& [key, value] : keys)
            stored[key] = Preferences::HasKey(key) ? Preferences::ValueText(key) : "";
        return stored;
    }

    /// The synchronised models that still hold the device's own value where the cloud's differs. The game goes on
    /// changing some as it plays the loaded state, such as the session's number.
    static std::vector<std::string> KeptOwn(
        const std::map<std::string, std::string>& cloud, const std::map<std::string, std::string>& own)
    {
        std::vector<std::string> kept;
        for (const auto& [key, value] : cloud) {
            const auto now = Json::TryParse(Preferences::HasKey(key) ? Preferences::ValueText(key) : "");
            const auto before = Json::TryParse(own.at(key));
            if (now != Json::TryParse(value) && now == before)
                kept.push_back(key + " " + own.at(key) + " in place of " + value);
        }
        return kept;
    }

    std::filesystem::path m_Cloud;
};

TEST_F(TwoDevicesJourney, TheStateThatTheAccountWasFirstLinkedToWinsWholeOverTheDeviceThatJoinsIt)
{
    // The first device links the account to its state.
    StartWith(8, {{"Coins", "1111"}, {"Undo", "3"}});
    const std::string stateA = State();
    SignIntoFacebook(*this);
    Until("FacebookSignOut");
    const auto balancesOfA = ReadBalances(*this);
    Quit();

    // The second played apart and has come further, with more of everything, saved under a state of its own.
    UseDevice("b");
    StartWith(15, {{"Coins", "2222"}, {"Undo", "9"}, {"Shuffle", "4"}, {"Magnet", "2"}});
    const std::string stateB = State();
    ASSERT_NE(stateB, stateA);
    const auto cloudOfA = CloudEntries(stateA);
    const auto cloudOfB = CloudEntries(stateB);
    ASSERT_FALSE(cloudOfA.empty());
    ASSERT_FALSE(cloudOfB.empty());

    const auto ownOfB = Stored(cloudOfA);
    SignIntoFacebook(*this);
    Until("reinitializationProgress");
    UntilGone("reinitializationProgress");
    UntilLobbyReady(*this);
    CloseDuePopups(*this);
    EXPECT_EQ(State(), stateA);
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 8);
    EXPECT_EQ(ReadBalances(*this), balancesOfA);
    EXPECT_THAT(KeptOwn(cloudOfA, ownOfB), ::testing::IsEmpty()) << "Nothing of the second device's own is left";
    EXPECT_EQ(CloudEntries(stateA), cloudOfA) << "A load writes nothing";
    EXPECT_EQ(CloudEntries(stateB), cloudOfB) << "The abandoned state keeps what was saved under it";

    Restart();
    UntilLobbyReady(*this);
    EXPECT_EQ(State(), stateA);
    EXPECT_EQ(ReadBalances(*this), balancesOfA);
}

} // namespace
} // namespace Testing
