/*
 * Checks the refresh rules of the config updater against a scripted updater, a settable config and
 * stepped time. Attributions enter through the tracker's event, and the outcome is read from the
 * service's queries and from the recorded force flags.
 */
#include "game/features/common/gameconfigupdater/GameConfigUpdaterService.h"
#include "support/RuleTest.h"
#include "support/TestConfigService.h"

namespace Testing {
namespace {

using namespace Features::GameConfigUpdater;
using testing::ElementsAre;

// Notes the force flag of each request. The tests never complete Apply, so an apply stays pending
// and UpdateData can end only by its time limit.
struct ScriptedUpdater : IConfigServiceUpdater {
    bool HasDataToApply() const override { return HasData; }
    Task<> RequestData(bool force) override
    {
        Requests.push_back(force);
        return {};
    }
    Task<> ApplyData() override { return Apply.GetTask(); }

    bool HasData = false;
    std::vector<bool> Requests;
    TaskCompletionSource<> Apply;
};

class GameConfigUpdaterTest : public RuleTest {
protected:
    // Reaches the service only after Init has subscribed it to the event.
    void Attribute(std::string campaign)
    {
        m_Tracker.AdjustAttributionUpdatedAfterValidation.SafeInvoke({"network", std::move(campaign)});
    }

    TestConfigService m_Config;
    ScriptedUpdater m_Updater;
    EmptyCampaignAttributionService m_Attribution;
    Kestrel::Template::Features::Adjust::EmptyAdjustCampaignAttributionTrackerService m_Tracker;
    // Declared last because it takes references to the members above, which are built before it
    // and destroyed after it.
    GameConfigUpdaterService m_Service{Logger(), m_Config, m_Updater, m_Attribution, m_Tracker};
};

TEST_F(GameConfigUpdaterTest, ACampaignForcesOneRequestAfterItsDelay)
{
    m_Config.Patch("GameConfigUpdater", R"({"LimitRequests": true})");
    m_Service.Init();
    // An empty campaign starts no delay: after 6 s, longer than the default 5 s, no forced request
    // is due, and LimitRequests rules out a plain one.
    Attribute("");
    Advance(6);
    EXPECT_FALSE(m_Service.NeedRequestNewData());

    m_Updater.HasData = true;
    Attribute("spring");
    Advance(4);
    // Comes 4 s into the delay. Had it restarted the wait, the request would be due at 9 s and not
    // at the 5.1 s checked below.
    Attribute("summer");
    EXPECT_FALSE(m_Service.NeedRequestNewData());
    EXPECT_FALSE(m_Service.HasDataToUpdate());

    Advance(1.1);
    EXPECT_TRUE(m_Service.NeedRequestNewData());
    m_Service.RequestNewData();
    Advance(6);
    EXPECT_FALSE(m_Service.NeedRequestNewData());
    EXPECT_TRUE(m_Service.HasDataToUpdate());
    // LimitRequests only affects NeedRequestNewData, so this direct call still goes through, now
    // unforced.
    m_Service.RequestNewData();
    EXPECT_THAT(m_Updater.Requests, ElementsAre(true, false));
}

TEST_F(GameConfigUpdaterTest, AsksUntilThereIsDataAndWaitsOnlyBrieflyForTheApply)
{
    // With no record the defaults apply, which is where the 2 s expected below comes from.
    m_Config.Remove("GameConfigUpdater");
    EXPECT_TRUE(m_Service.NeedRequestNewData());
    m_Updater.HasData = true;
    EXPECT_FALSE(m_Service.NeedRequestNewData());

    m_Log.ExpectError("Update configs data timeout triggered");
    Await(m_Service.UpdateData());
    EXPECT_NEAR(Time::Now(), 2, 0.1);
}

TEST_F(GameConfigUpdaterTest, AMalformedRecordDoesNotEndTheRefreshes)
{
    m_Config.Set("GameConfigUpdater", "{");
    m_Log.ExpectError("Can't read \"GameConfigUpdater\"");
    // The unreadable record is logged and the defaults are used, so a plain request is still due.
    EXPECT_TRUE(m_Service.NeedRequestNewData());
}

TEST_F(GameConfigUpdaterTest, DoesNothingWhenDisabled)
{
    m_Config.Patch("GameConfigUpdater", R"({"Disabled": true})");
    EXPECT_FALSE(m_Service.NeedRequestNewData());
    m_Updater.HasData = true;
    EXPECT_FALSE(m_Service.HasDataToUpdate());
    // UpdateData returns before its first wait, so its task is complete at once.
    EXPECT_TRUE(m_Service.UpdateData().IsCompleted());
    m_Service.RequestNewData();
    EXPECT_TRUE(m_Updater.Requests.empty());
}

} // namespace
} // namespace Testing
