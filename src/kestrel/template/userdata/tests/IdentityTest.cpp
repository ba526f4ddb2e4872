/*
 * Starts the identity features in a fresh container over the same stored data to see what survives
 * a restart. The install id, the user and the install time must stay as the first start made them,
 * an older user may lower the install time once, and a loaded state without a user must get a new
 * one. The conversion of versions is checked by itself.
 */
#include "kestrel/platform/reinitialization/ReinitializationInitCommand.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"
#include "kestrel/template/installidentification/InstallIdentificationInitCommand.h"
#include "kestrel/template/installtime/IInstallTimeService.h"
#include "kestrel/template/installtime/InstallTimeCommands.h"
#include "kestrel/template/installtime/InstallTimeServiceStorage.h"
#include "kestrel/template/userdata/UserInitCommand.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Reinitialization;
using namespace Kestrel::Template::InstallIdentification;
using namespace Kestrel::Template::InstallTime;
using namespace Kestrel::Template::UserData;

class IdentityTest : public FeatureTest {
protected:
    // The old container and its services are destroyed here, while the stored data and the clock
    // belong to the fixture and live on. References taken from User() before this call are no
    // longer valid.
    void Restart()
    {
        m_Game.emplace();
        m_Game->Bind<Kestrel::Platform::AppTime::IAppTimeService>().FromReference(m_AppTime);
        Start<InstallIdentificationInitCommand, ReinitializationInitCommand, InstallTimeInitCommand, UserInitCommand,
            InstallTimeMigrationCommand>(*m_Game);
    }

    UserModel& User() { return m_Game->Resolve<UserModel>(); }
    std::string InstallId() { return m_Game->Resolve<IInstallIdentificationService>().GetInstallId(); }

    std::optional<Container> m_Game;
};

TEST_F(IdentityTest, TheFirstStartMakesAnIdentityThatLaterOnesKeep)
{
    Restart();
    const std::string installId = InstallId();
    const std::string userId = User().UserId();
    EXPECT_NE(installId, userId);

    // A day later and with a newer version, anything made anew would show in the stored values.
    Skip(86400);
    AppInfo::SetVersion("3.1.0");
    Restart();
    EXPECT_EQ(InstallId(), installId);
    // Version 3.1.0 would give 3001000, so 3000000 shows that the code of the first start was
    // kept.
    EXPECT_EQ(Stored<UserModel>(),
        R"({"CreatedAt":1767607200,"UserId":")" + userId
            + R"(","IsDev":false,"m_IsPayer":false,"m_InstallVersionCode":3000000})");
    EXPECT_EQ(Stored<InstallTimeServiceStorage>(), R"({"InstallTime":1767607200,"Migrated":true})");
}

TEST_F(IdentityTest, AnOlderUserLowersTheInstallTimeOnce)
{
    // The first user brings the install time down to 5000. The second is older still, but the
    // migration is already marked as done, so 1000 is not taken over.
    for (const char* user : {R"({"CreatedAt":5000,"UserId":"old"})", R"({"CreatedAt":1000,"UserId":"older"})"}) {
        Store<UserModel>(user);
        Restart();
        EXPECT_EQ(m_Game->Resolve<IInstallTimeService>().InstallTime(), 5000);
    }
}

TEST_F(IdentityTest, ALoadedStateWithoutAUserGetsANewOne)
{
    AppInfo::SetDevelopment(true);
    Restart();
    const std::string userId = User().UserId();

    // The order matters: the empty state must be stored before Reload reads it, and the
    // reinitialisation then finds no id and makes a user.
    Store<UserModel>("{}");
    User().Reload();
    Await(m_Game->Resolve<IReinitializationService>().Reinitialize());
    // The length of a GUID written with its hyphens.
    EXPECT_EQ(User().UserId().size(), 36u);
    EXPECT_NE(User().UserId(), userId);
    // The loaded state has no such entry, so the flag falls back to that of the development build.
    EXPECT_TRUE(User().IsDev());
}

TEST_F(IdentityTest, VersionsBecomeNumbers)
{
    // For "2.10.0" the code goes 2, then 2 * 1000 + 10 = 2010, then 2010000. Spaces and a plus
    // sign are accepted in a part; an empty part is no number, and an empty text counts as one
    // such part.
    const OrderedMap<std::string, std::int64_t> versions{
        {"2.10.0", 2010000}, {"1.2", 1002}, {" +7 ", 7}, {"1.2.3.x", 1002003}, {"2.x", -1}, {"1..2", -1}, {"", -1}};
    for (const auto& [version, code] : versions)
        EXPECT_EQ(UserDataUtils::ConvertInstallVersion(version), code) << version;
}

} // namespace
} // namespace Testing
