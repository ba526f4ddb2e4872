/*
 * Checks when a booster may be had for an advertisement, using small fakes for the shop, its
 * display limits and the challenge's levels. The fixture binds the fakes, writes two sets of
 * settings and starts the conditions before the feature itself. The tests then open the shop or
 * start and end levels, and read the result through `OffersAds()`. The displays counted by
 * `CountingShopAdvertising` link the two sides: a shop visit raises them, and the answer depends
 * on them.
 */
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingInitCommand.h"
#include "game/features/boosters/boostersbyadvertising/IBoostersByAdvertisingService.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "game/features/economy/shoppopuprelatedadvertising/IShopPopupRelatedAdvertisingService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "kestrel/template/conditions/ConditionVariable.h"
#include "kestrel/template/conditions/ConditionsInitCommands.h"
#include "support/EconomyTest.h"

namespace Features::BoostersByAdvertising {
namespace {

using namespace ShopPopupRelatedAdvertising;
using Kestrel::Platform::PopupManager::PopupPtr;

/// Allows advertisements once the displays reach the limit of the first attempt.
struct CountingShopAdvertising : IShopPopupRelatedAdvertisingService {
    // Negative while no settings are active; advertisements are then refused however many displays
    // there were.
    int Limit = -1;
    int Displays = 0;

    void RegisterFeature(const std::string&, const std::string&) override {}
    void SetActiveSettings(const std::string&, std::optional<ShopPopupRelatedAdvertisingSettings> settings) override
    {
        Limit = settings ? settings->AttemptCounterSettings.at(0).AttemptShopPopupDisplayLimit : -1;
    }
    void IncreaseShopPopupDisplayedCount(const std::string&) override { ++Displays; }
    void ResetShopPopupDisplayedCount(const std::string&) override { Displays = 0; }
    bool CanUseAdsForBooster(const std::string&, int, bool checkCount) override
    {
        // With a limit of 2, one display is refused and the second allowed. Without `checkCount`
        // the displays are ignored, but active settings are still needed.
        return Limit >= 0 && (!checkCount || Displays >= Limit);
    }
};

struct UnseenShop : ShopPopup::IShopPopupSystem {
    PopupPtr ShowPopup(const std::string& place, const std::string& = {}) override
    {
        // The request is announced although no popup is made, so a visit can be counted without a
        // screen. The caller gets an empty pointer.
        ShowPopupDisplayRequested.SafeInvoke(place);
        return {};
    }
    void ShowPopupFromNoCoins(const std::string&, const std::string&) override {}
};

/// Challenge levels that only start when the test says so.
struct ScriptedChallengeLevels : DailyWeeklyChallenge::IDailyWeeklyChallengeLevelsService {
    bool IsInLevel() const override { return false; }
    void Init() override {}
    Task<> StartLevel(std::optional<Levels::LevelServiceLoadMapsResult>) override { return {}; }
    void InterruptLevel() override {}
    Task<std::optional<std::string>> GetDifficultLevelName(int) override
    {
        return TaskFromResult(std::optional<std::string>());
    }
    int ClampLevel(int level) const override { return level; }
};

class BoostersForAds : public Testing::EconomyTest {
protected:
    // The order matters: the conditions service has to be started before the `level` variable can
    // be registered with it, and the variable has to be there before the feature reads settings
    // whose conditions name it.
    BoostersForAds()
    {
        m_Container.Bind<IShopPopupRelatedAdvertisingService>().FromReference(m_ShopAds);
        m_Container.Bind<ShopPopup::IShopPopupSystem>().FromReference(m_Shop);
        m_Container.Bind<Challenge>().To<ScriptedChallengeLevels>();
        // On levels 5 and 6 the limit is 0, so a booster is offered with no visit at all.
        // Elsewhere the second set, which has no conditions, asks for two visits.
        m_Config.Set("BoostersForAds", R"({"SettingsSets": [
            {"AvailabilityConditions": ["[level;=;5]", "[level;=;6]"],
             "AttemptCounterSettings": [{"AttemptShopPopupDisplayLimit": 0}]},
            {"AttemptCounterSettings": [{"AttemptShopPopupDisplayLimit": 2}]}]})");
        Start<Kestrel::Template::Conditions::ConditionsServiceInitCommand>();
        m_Container.Resolve<Kestrel::Template::Conditions::IConditionsService>().RegisterVariableProvider(m_Level);
        Start<BoostersByAdvertisingInitCommand>();
    }

    using Challenge = DailyWeeklyChallenge::IDailyWeeklyChallengeLevelsService;
    IBoostersByAdvertisingService& Service() { return m_Container.Resolve<IBoostersByAdvertisingService>(); }
    // The fake ignores the price, so 50 has no part in its answer.
    bool OffersAds() { return Service().IsCanUseAdsForBooster(50); }

    CountingShopAdvertising& m_ShopAds = m_Container.Create<CountingShopAdvertising>();
    // Reads the level anew at each evaluation, so a test can change `m_Levels.Level` after the
    // start.
    Kestrel::Template::Conditions::ConditionVariable m_Level{"level", [this] { return m_Levels.Level; }};
    UnseenShop& m_Shop = m_Container.Create<UnseenShop>();
};

// One visit for "booster" is below the limit of 2, and the one for "lives" does not count, so the
// second "booster" visit brings the first yes.
TEST_F(BoostersForAds, VisitsToTheBoosterShopUnlockThemForTheRestOfTheLevel)
{
    m_Levels.StartLevel();
    m_Shop.ShowPopup("booster");
    m_Shop.ShowPopup("lives");
    EXPECT_FALSE(OffersAds());
    m_Shop.ShowPopup("booster");
    EXPECT_TRUE(OffersAds());

    // Clearing the count by hand shows two things: a further visit is no longer counted in this
    // level, and the yes holds without the displays.
    m_ShopAds.Displays = 0;
    m_Shop.ShowPopup("booster");
    EXPECT_EQ(m_ShopAds.Displays, 0);
    EXPECT_TRUE(OffersAds());

    m_Levels.StartLevel();
    EXPECT_FALSE(OffersAds());
}

TEST_F(BoostersForAds, TheButtonsHearOfEveryLevelsStartAndEnd)
{
    std::vector<bool> answers;
    Service().OnCanUseAdsNowChanged.Subscribe(this, [&] { answers.push_back(OffersAds()); });
    m_Levels.Level = 5;

    WinLevel();
    LoseLevel();
    m_Levels.StartLevel();
    m_Container.Resolve<Challenge>().OnLevelStarted.SafeInvoke({});
    m_ShopAds.CanUseAdsNowChanged.SafeInvoke("Continue");
    // The won and the lost level give true at their start and false at their end, the next level's
    // start gives true and the challenge's start false. The change reported for "Continue" adds no
    // seventh answer.
    EXPECT_THAT(answers, testing::ElementsAre(true, false, true, false, true, false));

    m_Config.Remove("BoostersForAds");
    m_Config.Update();
    m_Levels.StartLevel();
    EXPECT_FALSE(OffersAds());
}

} // namespace
} // namespace Features::BoostersByAdvertising
