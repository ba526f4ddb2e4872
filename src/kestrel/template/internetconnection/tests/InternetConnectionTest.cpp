#include "engine/device/Network.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/internetconnection/InternetConnectionServiceInitCommand.h"
#include "support/FeatureTest.h"

namespace Kestrel::Template::Features::InternetConnection {
namespace {

class InternetConnectionTest : public Testing::FeatureTest {
protected:
    IInternetConnectionService& StartService()
    {
        Start<InternetConnectionServiceInitCommand>();
        auto& service = m_Container.Resolve<IInternetConnectionService>();
        service.OnInternetConnectionStateChanged.Subscribe(
            this, [this](bool access) { m_Heard += Format("[{0}]", access); });
        service.OnConnectionStatusesChanged.Subscribe(
            this, [this](bool reachable, bool ping) { m_Heard += Format("({0} {1})", reachable, ping); });
        return service;
    }

    /// States in brackets and statuses in parentheses.
    std::string HeardWithin(double seconds)
    {
        Advance(seconds);
        return std::exchange(m_Heard, {});
    }

    std::string m_Heard;
};

TEST_F(InternetConnectionTest, AccessFollowsTheReachabilityAndNoFailedPingEndsIt)
{
    auto& service = StartService();
    EXPECT_TRUE(service.HasAccessToInternet());
    EXPECT_EQ(HeardWithin(2), "(True True)");
    EXPECT_EQ(service.GooglePingTime(), 24);

    Network::OverrideReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(HeardWithin(2), "(True True)[True]");
    EXPECT_TRUE(m_Log.Contains("Network Reachability: ReachableViaCarrierDataNetwork"));

    for (const int tooFastOrSlow : {0, 1500}) {
        Network::SetPingTime(tooFastOrSlow);
        EXPECT_EQ(HeardWithin(10), "(True False)");
        EXPECT_EQ(service.GooglePingTime(), -1);
        EXPECT_TRUE(service.HasAccessToInternet());
    }
}

TEST_F(InternetConnectionTest, OfflineNothingIsAnnouncedButFailedPings)
{
    Network::SetOnline(false);
    auto& service = StartService();
    EXPECT_EQ(HeardWithin(13), "(False False)(False False)");
    EXPECT_FALSE(service.HasAccessToInternet());

    Network::SetOnline(true);
    EXPECT_EQ(HeardWithin(2), "(True False)[True]");
}

TEST_F(InternetConnectionTest, APingOverrulesAWrongReportUntilTheReportChanges)
{
    Network::OverrideReachability(NetworkReachability::NotReachable);
    StartService();
    EXPECT_EQ(HeardWithin(2), "(False True)[True]");

    Network::OverrideReachability(std::nullopt);
    Advance(2);
    Network::SetOnline(false);
    EXPECT_EQ(HeardWithin(2), "(True True)[True](False True)[False]");
}

} // namespace
} // namespace Kestrel::Template::Features::InternetConnection
