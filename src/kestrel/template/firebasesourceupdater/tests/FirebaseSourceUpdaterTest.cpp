/*
 * Runs the init command through simulated launches and checks whether a fetched remote value
 * survives. The launches in one test share the saved version, so their order matters: each result
 * depends on what the earlier ones stored.
 */
#include "kestrel/template/firebasesourceupdater/FirebaseSourceUpdater.h"

#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "hosted/remoteconfig/LocalRemoteConfig.h"
#include "hosted/remoteconfig/RemoteConfigServer.h"
#include "kestrel/template/firebasesourceupdater/FirebaseSourceUpdaterInitCommand.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Configs;
using namespace Hosted::RemoteConfig;

class FirebaseSourceUpdaterTest : public FeatureTest {
protected:
    /// Launches a version on a device that holds a fetched value, and tells whether that survived.
    bool KeepsValuesAt(std::string version)
    {
        // Every launch starts with a freshly fetched value, so a removal in an earlier launch
        // can't affect the answer.
        RemoteConfigServer::Publish(DataFolder::Hosted(), "Colour", "blue");
        Await(LocalRemoteConfig::DefaultInstance().FetchAndActivate());

        AppInfo::SetVersion(std::move(version));
        // A new child container per launch makes the command bind and resolve its services again,
        // as a restarted app would.
        Container launch(&m_Container);
        Start<FirebaseSourceUpdaterInitCommand>(launch);
        // Reads through a new instance, not the default one that did the fetching.
        return LocalRemoteConfig().GetValue("Colour") == "blue";
    }

    const std::string m_SettingsFile = std::string(FirebaseSourceUpdateSettingsAsset::Path) + ".json";
};

TEST_F(FirebaseSourceUpdaterTest, ANewVersionForgetsTheStoredValuesOnce)
{
    // Nothing is saved yet, so the first launch removes the value and saves 3.0.0. The second
    // finds the same version and keeps it; 3.1.0 differs and removes it again.
    EXPECT_FALSE(KeepsValuesAt("3.0.0"));
    EXPECT_TRUE(KeepsValuesAt("3.0.0"));
    EXPECT_FALSE(KeepsValuesAt("3.1.0"));
    EXPECT_EQ(Stored<FirebaseSourceUpdaterStorage>(), R"({"m_LastAppVersion":"3.1.0"})");
    EXPECT_TRUE(m_Log.Contains("Detected update, oldVersion = <null>"));
    EXPECT_TRUE(m_Log.Contains("Data removed = True, newVersion = 3.1.0"));
}

TEST_F(FirebaseSourceUpdaterTest, DoesNothingWhenSwitchedOffOrWithoutSettings)
{
    // Nothing is saved here, so the value would be removed if the switch were ignored.
    Resources::Override(m_SettingsFile, R"({"m_IsEnabled": false})");
    EXPECT_TRUE(KeepsValuesAt("3.1.0"));

    Resources::Override(m_SettingsFile, std::nullopt);
    m_Log.ExpectError("Can't find FirebaseSourceUpdateSettingsAsset object at path = "
                      "Configs/ConfigManager/FirebaseSourceUpdateSettingsAsset.asset");
    EXPECT_TRUE(KeepsValuesAt("3.1.0"));
    // Neither launch reached the point where the version is saved: the first returned early and
    // the second failed while binding.
    EXPECT_EQ(Stored<FirebaseSourceUpdaterStorage>(), "");
}

} // namespace
} // namespace Testing
