/*
 * Checks that a failing attribution tracker cannot disturb the ad that raised the event, which
 * places count as the game's own, and how campaign names are masked and cut. The fakes replace the
 * tracker with one that throws on Track and the advertising service with one that derives a place
 * from its name, so one invoked callback runs the real path from display request to logged error.
 */
#include "kestrel/template/adjust/AdjustTrackers.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/template/adjust/AdjustCampaignAttribution.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::Adjust;
using namespace Kestrel::Platform::Adjust;
using Kestrel::Platform::Advertising::AdvertisingType;

/// A tracker service that was never started.
class UnstartedTracker final : public IAdjustTrackerService {
public:
    void AddSessionCallbackParameter(const std::string&, const std::string&) override {}
    void Init() override {}
    void Track(const std::string& name, std::optional<AdjustTrackerParams>) override
    {
        // Counted before the throw, so a failed attempt still shows in the total.
        ++Calls;
        throw InvalidOperationException(name + ": Not initialized");
    }
    void TrackAdRevenue(AdjustTrackerAdRevenueSource, const AdjustTrackerAdRevenueParams&) override {}
    void TrackSubscription(const AdjustTrackerSubscriptionParams&) override {}
    Task<std::optional<std::string>> GetAdjustId() override { return TaskFromResult(std::optional<std::string>()); }
    Task<std::string> GetAdvertisingId() override { return TaskFromResult(std::string()); }
    Task<std::optional<AdjustCampaignAttributionData>> GetAttributionData() override
    {
        return TaskFromResult(std::optional<AdjustCampaignAttributionData>());
    }
    void SetPushToken(const std::string&) override {}

    int Calls = 0;
};

class Places final : public Kestrel::Template::Advertising::EmptyAdvertisingService {
public:
    class Place final : public Kestrel::Template::Advertising::IAdvertisingPlacementFacade {
    public:
        explicit Place(bool isSystem) : m_IsSystem(isSystem) {}
        RewardsList Rewards() const override { return {}; }
        bool SystemPlace() const override { return m_IsSystem; }

    private:
        bool m_IsSystem;
    };

    std::shared_ptr<const Kestrel::Template::Advertising::IAdvertisingPlacementFacade> GetPlaceFacade(
        const std::string& name) const override
    {
        // A null facade stands for a place the service does not know; only interstitial_system is
        // a system place.
        if (name == "unknown")
            return {};
        return std::make_shared<Place>(name == "interstitial_system");
    }
};

TEST(AdjustTrackersTest, ARewardedAdOfAGamesPlaceIsTrackedAndAFailingTrackerNeverBreaksTheAd)
{
    LogCapture log;
    log.ExpectError("The event rewarded_ad could not be tracked");
    Kestrel::Platform::Advertising::IAdvertisingManagerCallbacks callbacks;
    Places places;
    UnstartedTracker tracker;
    AdjustRewardedAdTracker rewarded(callbacks, places, tracker);
    rewarded.Init();
    // Only shop_free_coins reaches the tracker: the second place is a system one and the third has
    // no facade. No exception may leave Invoke for any of them.
    for (const char* place : {"shop_free_coins", "interstitial_system", "unknown"})
        EXPECT_NO_THROW(callbacks.AdUnitDisplayRequested.Invoke("unit", AdvertisingType::RewardedVideo, place));
    EXPECT_EQ(tracker.Calls, 1);
}

TEST(AdjustTrackersTest, CampaignsLoseTheirFirstMatchingMaskAndValuesAreCutToTheirLength)
{
    // The first mask that matches is removed and no other, so the order of the masks matters: with
    // ab before abc_, abc_summer loses just ab and leaves c_summer.
    const AdjustCampaignAttributionTrackerSettings inOrder{{"abc_", "ab"}, 36};
    const AdjustCampaignAttributionTrackerSettings reversed{{"ab", "abc_"}, 36};
    EXPECT_EQ(inOrder.Filter("abc_summer"), "summer");
    EXPECT_EQ(reversed.Filter("abc_summer"), "c_summer");
    EXPECT_EQ(inOrder.Truncate(std::string(40, 'n')), std::string(36, 'n'));
    EXPECT_EQ(inOrder.Truncate(std::string(36, 'n')), std::string(36, 'n'));
    // A limit of 0 leaves nothing, while -1 turns cutting off and keeps all 99 characters.
    EXPECT_EQ((AdjustCampaignAttributionTrackerSettings{{}, 0}.Truncate("x")), "");
    EXPECT_EQ((AdjustCampaignAttributionTrackerSettings{{}, -1}.Truncate(std::string(99, 'n'))).size(), 99u);
}

} // namespace
} // namespace Testing
