/*
 * Drives the system against a console and a user model, with the fixture itself standing in for
 * the deep link and build number services. One test covers start-up with a link and a later
 * cancelled prompt, the other how the code is put together.
 */
#include "engine/console/DebugService.h"
#include "engine/core/Resources.h"
#include "kestrel/template/devuser/DevUserService.h"
#include "kestrel/template/devuser/DevUserSystem.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::BuildNumber;
using namespace Kestrel::Template::Features::DeepLinking;
using namespace Kestrel::Template::Features::DevUser;
using Kestrel::Template::UserData::UserModel;

class DevUserTest : public FeatureTest, public IDeepLinkService, public IBuildNumberService {
protected:
    void AddDeepLinkReceiver(IDeepLinkReceiver& receiver) override
    {
        // The links arrive inside the registration call, so Init finds a prompt open when it
        // starts to wait.
        receiver.ReceiveEarlyDeepLinks({"game://SetUserIsDev", "game://open?setuserisdev=1"});
    }
    void Init() override {}
    void Init(const BuildNumberConfig&) override {}
    std::optional<std::string> BuildNumber() const override { return m_BuildNumber; }

    std::optional<std::string> m_BuildNumber;
    // Members are built in this order: the service needs m_User, and the system needs the service
    // and the console.
    UserModel& m_User = m_Container.Resolve<UserModel>();
    DebugService m_Console;
    DevUserService m_Service{m_User};
    DevUserSystem m_System{m_Service, *this, *this, m_Console};
};

TEST_F(DevUserTest, StartUpWaitsForThePinAndAnyWrongAnswerClearsTheFlag)
{
    const Task<> started = m_System.Init();
    StepFrames(5);
    EXPECT_FALSE(started.IsCompleted());
    for (const char digit : std::string(m_Console.Pin().value().Required))
        m_Console.TypePinDigit(digit);
    Await(started);
    EXPECT_TRUE(m_User.IsDev());
    EXPECT_TRUE(m_Console.IsTriggerEnabled());

    m_System.ReceiveDeepLink("game://other");
    EXPECT_FALSE(m_Console.Pin());
    m_System.ReceiveDeepLink("game://setuserisdev");
    m_Console.CancelPin();
    EXPECT_FALSE(m_User.IsDev());
    EXPECT_FALSE(m_Console.IsTriggerEnabled());
}

TEST_F(DevUserTest, TheBuildNumberOverlaysTheDigitsOfTheSetting)
{
    Resources::Override("Configs/DevUser/DevUserSettings.json", R"({"DefaultEntryDigits": "9876"})");
    // A short build number replaces only the last digits, so 12 turns 9876 into 9812, and of
    // 512340 only 2340 counts.
    for (const auto& [build, code] : {std::pair{"", "9876"}, {"12", "9812"}, {"512340", "2340"}, {"1.2b", "1826"}}) {
        m_BuildNumber = build;
        m_System.ReceiveDeepLink("setuserisdev");
        EXPECT_EQ(m_Console.Pin().value().Required, code);
        m_Console.CancelPin();
    }
}

} // namespace
} // namespace Testing
