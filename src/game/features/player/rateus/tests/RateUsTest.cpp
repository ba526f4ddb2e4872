/*
 * Plays the rate-us popup service through the player's levels and checks at which of them the
 * popup falls due. The fixture's config sets points at levels 5 and 10 and a repeat of 10 levels
 * after them. DueLevels walks the levels in order, and at each due one it records the display and
 * then gives the answer under test. The storage is held by the fixture as well, so a test can read
 * the index and the count back after the service has changed them.
 */
#include "game/features/player/rateus/RateUsPopupService.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {
namespace {

using namespace Features::RateUs;
using enum RateUsPopupTriggerType;
using enum RateUsPopupActionType;

class RateUsTest : public FeatureTest {
protected:
    RateUsTest()
    {
        m_Config.Set("RateUsPopupConfig", R"({"TriggerPoints": [{"TriggerType": "Levels", "TriggerNumber": 5},
            {"TriggerType": "Levels", "TriggerNumber": 10}], "LevelsForRepeat": 10,
            "AutoOpenSettings": {"Places": ["EnterLobby"], "Priority": 5}})");
    }

    RateUsPopupService& Service()
    {
        // Made on first use with whatever m_Storage points to at that moment; a test that loads
        // another storage must also reset m_Service, or later calls stay with the former one.
        if (!m_Service)
            m_Service = std::make_unique<RateUsPopupService>(*m_Storage, m_Config,
                m_Container.Resolve<Kestrel::Platform::Reinitialization::IReinitializationService>());
        return *m_Service;
    }

    /// The levels at which the popup becomes due, answering each with the action.
    std::vector<int> DueLevels(int upTo, RateUsPopupActionType action, int stars = 0)
    {
        std::vector<int> due;
        for (int level = 1; level <= upTo; ++level) {
            if (Service().CanShowRateUs(Levels, level)) {
                due.push_back(level);
                // Recorded while the popup is still due: with nothing due RecordDisplay throws, as
                // the last test checks.
                Service().RecordDisplay();
                Service().ApplyUsersRateUsAction(action, stars);
            }
        }
        return due;
    }

    // Declared before the service, which is built from the config and the storage and so has to be
    // destroyed first.
    TestConfigService m_Config;
    std::shared_ptr<RateUsPopupServiceStorage> m_Storage = RateUsPopupServiceStorage::LoadModel();
    std::unique_ptr<RateUsPopupService> m_Service;
};

TEST_F(RateUsTest, ThePopupComesAtEachPointAndThenEveryFewLevels)
{
    EXPECT_EQ(DueLevels(40, Later), (std::vector{5, 10, 20, 30, 40}));
    EXPECT_EQ(m_Storage->RateUsDisplayCount(), 5);
    // Level 5 is index 0 and level 10 is index 1; level 40 then gives 1 + (40 - 10) / 10 = 4.
    EXPECT_EQ(Stored<RateUsPopupServiceStorage>(),
        R"({"m_CurrentTriggerIndex":4,"m_RateUsDisplayCount":5,"m_RateUsCompleted":false})");
}

TEST_F(RateUsTest, APoorAnswerSkipsTheNextPointAndAGoodRatingEndsIt)
{
    const std::tuple<RateUsPopupActionType, int, std::vector<int>> cases[] = {
        {Support, 0, {5, 20, 40}}, // each "Tell us" skips the next point
        {Later, 2, {5, 20, 40}}, // so does Later with a poor rating
        {Later, 5, {5, 10, 20, 30, 40}}, // but not Later with a good one
        {Rate, 2, {5, 20, 40}}, // a poor Rate only skips
        {Rate, 4, {5}}, // and a good one ends it for good
    };
    for (const auto& [action, stars, due] : cases) {
        // Each case starts from an empty store; otherwise the index left by the case before would
        // hold back the early levels.
        Preferences::DeleteAll();
        m_Storage = RateUsPopupServiceStorage::LoadModel();
        m_Service.reset();
        EXPECT_EQ(DueLevels(40, action, stars), due) << EnumName(action) << " " << stars;
    }
}

TEST_F(RateUsTest, APlayerPastEveryPointGetsItAtOnceAndADuePopupStaysDue)
{
    EXPECT_FALSE(Service().CanShowRateUs(Levels, 3));
    ASSERT_TRUE(Service().CanShowRateUs(Levels, 37));
    EXPECT_TRUE(Service().CanShowRateUs(Levels, 38)) << "due until shown";
    Service().RecordDisplay();
    EXPECT_EQ(m_Storage->CurrentTriggerIndex(), 3) << "1 + (37 - 10) / 10";
    EXPECT_FALSE(Service().CanShowRateUs(Levels, 38));
    EXPECT_FALSE(Service().CanShowRateUs(Applique, 1));
    EXPECT_THROW(Service().RecordDisplay(), ArgumentException);

    m_Config.Patch("RateUsPopupConfig", R"({"Disabled": true})");
    // Level 50 lies past the next point after index 3, which is 40, so it is the switch alone that
    // holds the popup back.
    EXPECT_FALSE(Service().CanShowRateUs(Levels, 50));
    m_Config.Remove("RateUsPopupConfig");
    EXPECT_FALSE(Service().CanShowRateUs(Levels, 50)) << "without points nothing is due";
    EXPECT_TRUE(Service().GetAutomaticDisplayConfig().Places.empty());
}

} // namespace
} // namespace Testing
