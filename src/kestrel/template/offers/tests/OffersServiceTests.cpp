/*
 * Runs the offers' service through whole lives of an offer: configuration, activation, purchases,
 * the end of the run and the stored record. The fixture prepares a default offer named Deal, and a
 * test may replace the configuration before LaunchOffers starts the game's services. Launching
 * again within a test plays a restart, in which the stored record carries over, while Skip and
 * Advance move time on. Offers don't start by themselves at launch: a new run needs Activate,
 * whereas a run already on record continues without it.
 */
#include "kestrel/template/conditions/ConditionsInitCommands.h"
#include "kestrel/template/liveops/LiveOpsInitCommands.h"
#include "kestrel/template/offers/OffersCommands.h"
#include "kestrel/template/offers/OffersConfigs.h"
#include "kestrel/template/offers/OffersService.h"
#include "kestrel/template/payments/tests/PaymentsTest.h"
#include "support/TestLevelServices.h"
#include "support/TestScreens.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::Offers;
namespace LiveOps = Kestrel::Template::Features::LiveOps;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto General = R"({"GeneralSettings": {"PreloadTime": 3600, "DeleteAfter": 86400}})";
// "always" lists no requirements and is met. "never" asks for week day 9, which no day has, since
// days are numbered from 0 for Sunday.
constexpr auto Conditions = R"({"Conditions": {"always": {}, "never": {"Conditions": ["[week_day;=;9]"]}}})";
// "welcome" leads to the place starter_pack, which a running offer then carries as its
// ProductsPlace. "missing" leads to a place without products, for the test of offers that can't be
// resolved.
constexpr auto Products = R"({"Products": {"welcome": [{"Conditions": [], "Products": "starter_pack"}],
    "missing": [{"Products": "no_such_place"}]}})";

/// The offers over the store's stand-in, with their remote values set by each test.
class OffersTest : public PaymentsTest {
protected:
    OffersTest()
    {
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().FromReference(m_Downloads);
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Config.Set("OffersGeneralSettings", General);
        m_Config.Set("OffersConditions", Conditions);
        m_Config.Set("OffersProductsMatrix", Products);
        SetSettings(R"("dyn": {"Places": ["EnterLobby"], "Duration": 3600, "PurchaseLimit": 2, "Group": "deal"})");
        SetViews(R"("Deal": {"Graphics": {"Main": "Offers/Test"}, "Products": "welcome", "Settings": "dyn",
            "Conditions": "always"})");
    }

    // Each call replaces the whole value, so a test that sets its own views loses Deal unless it
    // lists it again. SetSettings does the same for the settings.
    void SetViews(std::string views) { m_Config.Set("OffersViews", R"({"Views": {)" + views + "}}"); }
    void SetSettings(std::string settings) { m_Config.Set("OffersSettings", R"({"Settings": {)" + settings + "}}"); }

    /// Starts the game's offers, as after a restart when they run already.
    void LaunchOffers()
    {
        Launch();
        Start<Kestrel::Template::Conditions::ConditionsServiceInitCommand,
            LiveOps::LiveOpsConditionalProductsServiceInitCommand, LiveOps::LiveOpsDefinedVariablesServiceInitCommand,
            LiveOps::LiveOpsTriggersServiceInitCommand, LiveOps::LiveOpsConfigsAutoUpdateServiceInitCommand,
            LiveOps::LiveOpsResourcesInitCommand, LiveOps::LiveOpsTimerServiceInitCommand,
            LiveOps::LiveOpsActivationServiceInitCommand, LiveOps::LiveOpsAutomaticDisplayInitCommand,
            LiveOps::LiveOpsViewsSystemInitCommand, LiveOps::LiveOpsToolsInitCommand, OffersInitCommand,
            OffersAnalyticsInitCommand>(*m_Game);
        // Each launch needs its own subscription. It is made after the commands have run, so an
        // end reported during start-up would not be collected; m_Finished itself is kept across
        // launches.
        Offers().OfferFinished.Subscribe(this, [this](const std::string& id) { m_Finished.push_back(id); });
    }

    IOffersService& Offers() { return Get<IOffersService>(); }
    // The cast to a reference throws if the bound service is of another type, so a wrong binding
    // fails the test at once.
    OffersService& Service() { return dynamic_cast<OffersService&>(Offers()); }
    void Activate() { Get<LiveOps::Tools::ILiveOpsServiceTools>().ActivationService().Activate(); }
    std::vector<std::string> Running() { return Service().GetAllActiveOffersIds(); }
    // Reports a purchase directly to the service, without the store. The offer must be running:
    // GetOffer gives null for a finished one, and the result is dereferenced here.
    void BuyIn(const std::string& offerId) { Service().PurchaseMadeInOffer(*Offers().GetOffer(offerId)); }
    std::int64_t Now() { return static_cast<std::int64_t>(m_Clock.Utc.ToUnixSeconds()); }

    TestDownloads& m_Downloads = m_Container.Create<TestDownloads>();
    TestPopups& m_Popups = m_Container.Create<TestPopups>();
    TestNavigator& m_Navigator = m_Container.Create<TestNavigator>();
    std::vector<std::string> m_Finished;
};

TEST_F(OffersTest, ADealWithADurationRunsFromItsStartAndThenNeverAgain)
{
    LaunchOffers();
    int activated = 0;
    Offers().NewOffersActivated.Subscribe(this, [&activated] { ++activated; });
    Activate();
    // Deal already runs, so the second activation must neither start it again nor raise the event.
    Activate();
    EXPECT_EQ(activated, 1);
    ASSERT_THAT(Running(), ElementsAre("Deal"));
    const std::int64_t start = Now();
    EXPECT_EQ(Offers().GetOfferEndTime("Deal"), start + 3600);
    EXPECT_EQ(Offers().GetOffer("Deal")->ConfigModel().ProductsPlace, "starter_pack");

    // A restart keeps the run's start.
    Skip(1800);
    LaunchOffers();
    // Half of the 3600 seconds went by before the restart, so 1800 remain. A run restarted at
    // launch would show 3600.
    EXPECT_EQ(Offers().GetOfferTimeLeft("Deal"), 1800);
    EXPECT_EQ(Offers().GetOfferPurchasesLeft("Deal"), 2);

    // At its end it is no longer in time; the timer ends it at its first tick after it.
    Skip(1800);
    Advance(1);
    EXPECT_THAT(m_Finished, ElementsAre("Deal"));
    EXPECT_THAT(Running(), IsEmpty());
    // Deal isn't repeatable, so its id moves from the active offers to the passed ones. The launch
    // and activation that follow check that it stays out.
    EXPECT_EQ(Stored<OffersServiceStorage>(), R"({"m_ActiveOffers":{},"m_EternallyPassedOffers":["Deal"]})");

    LaunchOffers();
    Activate();
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(OffersTest, TheSecondPurchaseEndsTheRunAndCountsForTheRunningOfferWhateverObjectTheViewHeld)
{
    LaunchOffers();
    Activate();
    // Holding the pointer keeps the old object alive through the configuration update, as an open
    // view would.
    const OfferDataPtr heldByAView = Offers().GetOffer("Deal");
    BuyIn("Deal");
    EXPECT_EQ(Offers().GetOfferPurchasesLeft("Deal"), 1);

    // A configuration update makes new objects; a purchase in the old view still ends the one that runs.
    m_Config.Update();
    ASSERT_NE(Offers().GetOffer("Deal"), heldByAView);
    // This is the second purchase of a limit of 2. It is reported with the outdated object, so the
    // service has to find the running offer by something other than the object's identity.
    Service().PurchaseMadeInOffer(*heldByAView);
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_THAT(m_Finished, ElementsAre("Deal"));
    EXPECT_EQ(Offers().GetOffer("Deal"), nullptr);
}

TEST_F(OffersTest, APurchaseOfTheDealThatFinishesAfterARestartCountsForIt)
{
    LaunchOffers();
    Activate();
    Request("starter_pack");
    // Waiting only until the store has recorded the transaction puts the restart between the
    // payment and the game's handling of it.
    StepUntil([] { return !StoreLedger::Read().Transactions.empty(); });
    LaunchOffers();
    StepFrames(3);
    // The limit of 2 less the one recovered purchase leaves 1. A lost purchase would leave 2, and
    // one counted twice would have ended the run.
    EXPECT_EQ(Offers().GetOfferPurchasesLeft("Deal"), 1);

    // Bought elsewhere, the same product is not the deal's.
    Buy("starter_pack");
    StepFrames(3);
    EXPECT_EQ(Offers().GetOfferPurchasesLeft("Deal"), 1);
}

TEST_F(OffersTest, AnOfferThatCountsAnyPurchaseCountsEachOnceThroughTheGuarantor)
{
    // With CountAnyPurchase, a purchase counts even when its product, here coins_1, is not the one
    // the offer sells.
    SetSettings(R"("any": {"Duration": 3600, "PurchaseLimit": 3, "CountAnyPurchase": true})");
    SetViews(R"("Any": {"Graphics": {"Main": "Offers/Test"}, "Products": "welcome", "Settings": "any",
        "Conditions": "always"})");
    LaunchOffers();
    Activate();
    EXPECT_EQ(Buy("coins_1"), PaymentAsyncResultState::Purchased);
    StepFrames(3);
    // Its own view's report is not counted a second time.
    BuyIn("Any");
    // One of 3 is used up by the store purchase. Had the view's report counted as well, 1 would be
    // left.
    EXPECT_EQ(Offers().GetOfferPurchasesLeft("Any"), 2);
}

TEST_F(OffersTest, AnUnlimitedDealKeepsNoCountAndAnswersTheLargestNumber)
{
    // Without a PurchaseLimit the offer can't be bought out, so two purchases leave it running.
    SetSettings(R"("free": {"Duration": 3600})");
    SetViews(R"("Free": {"Graphics": {}, "Products": "welcome", "Settings": "free", "Conditions": "always"})");
    LaunchOffers();
    Activate();
    BuyIn("Free");
    BuyIn("Free");
    EXPECT_EQ(Offers().GetOfferPurchasesLeft("Free"), std::numeric_limits<std::int64_t>::max());
    EXPECT_THAT(Stored<OffersServiceStorage>(), testing::Not(testing::HasSubstr("PurchaseCount")));
}

TEST_F(OffersTest, ARepeatableDealReturnsOnlyAfterAStartPastItsEnd)
{
    // With a limit of 1, a single purchase finishes the run while its hour is still going, which
    // separates being finished from being past the end time.
    SetSettings(R"("again": {"Duration": 3600, "Repeatable": true, "PurchaseLimit": 1})");
    SetViews(R"("Again": {"Graphics": {}, "Products": "welcome", "Settings": "again", "Conditions": "always"})");
    LaunchOffers();
    Activate();
    BuyIn("Again");
    EXPECT_THAT(Running(), IsEmpty());
    // Repeatable alone doesn't bring the offer back: the start of the finished run still blocks a
    // new one.
    Activate();
    EXPECT_THAT(Running(), IsEmpty());

    // Before its end a restart keeps it out; after it the clean-up lets the next run start with no purchases.
    LaunchOffers();
    Activate();
    EXPECT_THAT(Running(), IsEmpty());
    // The run began no later than this clock reading, so skipping its full 3600 seconds brings the
    // clock to its end.
    Skip(3600);
    LaunchOffers();
    Activate();
    EXPECT_THAT(Running(), ElementsAre("Again"));
    EXPECT_EQ(Offers().GetOfferPurchasesLeft("Again"), 1);
}

TEST_F(OffersTest, AFixedWindowStartsOnlyInsideIt)
{
    const std::int64_t now = Now();
    SetSettings(R"("fixed": {})");
    // The window comes from the view's Time and the settings give no Duration. Format needs
    // doubled braces to write single ones, and fills {0} and {1} with the two ends.
    SetViews(Format(R"("Fixed": {{"Graphics": {{}}, "Products": "welcome", "Settings": "fixed",
        "Conditions": "always", "Time": {{"From": {0}, "To": {1}}}}})",
        now + 60, now + 120));
    LaunchOffers();
    Activate();
    EXPECT_THAT(Running(), IsEmpty());
    // The clock now stands exactly at From, which shows that the window's first second belongs to
    // it.
    Skip(60);
    Activate();
    EXPECT_THAT(Running(), ElementsAre("Fixed"));
    // The end is the window's To, not a length counted from the activation.
    EXPECT_EQ(Offers().GetOfferEndTime("Fixed"), now + 120);
}

TEST_F(OffersTest, UnresolvableOffersAreSkippedWithTheirReason)
{
    // Lost names settings that don't exist and Missing leads to a place without products; each has
    // to log its own reason. Never is merely an offer whose condition isn't met. Deal stands last
    // in the list to show that those before it don't stop a good offer.
    m_Log.ExpectError("Offer with id Lost couldn't find matching settings model");
    m_Log.ExpectError("There are no products for place no_such_place in offer Missing");
    SetViews(R"("Lost": {"Products": "welcome", "Settings": "nothing", "Conditions": "always"},
        "Silent": {"Products": "welcome", "Settings": "dyn", "Conditions": ""},
        "Never": {"Products": "welcome", "Settings": "dyn", "Conditions": "never"},
        "Missing": {"Products": "missing", "Settings": "dyn", "Conditions": "always"},
        "Deal": {"Products": "welcome", "Settings": "dyn", "Conditions": "always"})");
    LaunchOffers();
    Activate();
    EXPECT_THAT(Running(), ElementsAre("Deal"));
}

TEST_F(OffersTest, OffersSwitchedOffOrDamagedStayIdleUntilTheNextStart)
{
    // The switch is read at launch: putting the general settings back through an update and
    // activating again still starts nothing.
    m_Config.Set("OffersGeneralSettings", R"({"GeneralSettings": {"Disabled": true}})");
    LaunchOffers();
    Activate();
    m_Config.Set("OffersGeneralSettings", General);
    m_Config.Update();
    Activate();
    EXPECT_THAT(Running(), IsEmpty());

    // A value that does not convert is logged by its key, and start-up goes on.
    m_Log.ExpectError("\"OffersSettings\"");
    // The general settings are valid again by this launch, so what keeps the offers idle now is
    // the damaged Duration, a word where a number is needed.
    m_Config.Set("OffersSettings", R"({"Settings": {"dyn": {"Duration": "soon"}}})");
    LaunchOffers();
    Activate();
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(OffersTest, ARecordReadsWithItsDefaultsAndIsWrittenWithoutThem)
{
    // The record is stored before the launch so that the service reads it at start. It leaves out
    // PurchaseCount and the list of passed offers, which must take their defaults.
    Store<OffersServiceStorage>(
        Format(R"({{"m_ActiveOffers": {{"Deal": {{"StartTimestamp": {0}, "ProductsPlace": "starter_pack"}}}}}})",
            Now() - 600));
    LaunchOffers();
    // The run began 600 seconds ago, and 3600 less 600 leaves 3000. No activation is needed, as
    // the offer continues from its record.
    EXPECT_EQ(Offers().GetOfferTimeLeft("Deal"), 3000);
    BuyIn("Deal");
    // The count is written once it differs from its default, while the list of passed offers is
    // written even when empty.
    EXPECT_EQ(Stored<OffersServiceStorage>(),
        Format(R"({{"m_ActiveOffers":{{"Deal":{{"StartTimestamp":{0},"ProductsPlace":"starter_pack",)"
               R"("PurchaseCount":1}}}},"m_EternallyPassedOffers":[]}})",
            Now() - 600));
}

TEST_F(OffersTest, AWeeklyStartIsTheLastOneAtOrBeforeNowAndNeverBeforeItsFirstDay)
{
    LaunchOffers();
    const auto at = [](int day, int hour) {
        return static_cast<std::int64_t>(DateTime(2026, 1, day, hour, 0, 0, DateTimeKind::Utc).ToUnixSeconds());
    };
    // The collector is built by hand on an empty storage so that its date calculation can be
    // called directly. The launch above provides the services it takes.
    OffersConfigsContainer configs(m_Config);
    OffersServiceStorage storage;
    OffersConcreteConfigCollector collector(LoggerCreator::ForChannel("OffersService"), configs, storage,
        Get<LiveOps::Tools::ILiveOpsServiceTools>().ConditionalProductsService(), m_AppTime, Payments());
    // From is the earliest moment a start may have, and Start is the expected result, with nullopt
    // for a day or time that can't be parsed. On Monday the 5th at 11:00 the noon start is still
    // to come, so the one a week earlier is expected; at 12:00 exactly, that same noon counts.
    // With From on Saturday the 10th, the first Friday is the 16th, so the result may lie after
    // Now.
    struct Case {
        const char* Day;
        const char* Time;
        std::int64_t From;
        std::int64_t Now;
        std::optional<std::int64_t> Start;
    };
    // 2026-01-05 is a Monday.
    const Case cases[] = {
        {"Monday", "12:00", 0, at(7, 9), at(5, 12)},
        {"Monday", "12:00", 0, at(5, 11), at(5, 12) - 7 * 86400},
        {"Monday", "12:00", 0, at(5, 12), at(5, 12)},
        {"Friday", "18:00", at(10, 0), at(5, 9), at(16, 18)},
        {"Saturday", "00:00:30", 0, at(10, 1), at(10, 0) + 30},
        {"Caturday", "12:00", 0, at(5, 9), std::nullopt},
        {"Monday", "noon", 0, at(5, 9), std::nullopt},
    };
    m_Log.ExpectError("Can't parse day-time settings for offer with id W");
    for (const Case& test : cases) {
        // The day and time are added to the failure message, since the cases share one line and
        // couldn't be told apart by it.
        EXPECT_EQ(collector.ParseDayTimeModel("W", test.Now, {test.Day, test.Time, test.From}), test.Start)
            << test.Day << " " << test.Time;
    }
}

TEST_F(OffersTest, TheWeekDayFollowsUtcAndGraphicsFollowTheirPlaces)
{
    SetSettings(R"("dyn": {"Places": ["P"], "PlacesPerGraphics": {"G1": ["P"], "G2": ["Q"]}, "Duration": 60,
        "ShowCooldown": 100, "ShowCooldownPerGraphics": {"G2": 5}, "Positions": {"Lobby": 10}})");
    SetViews(R"("Deal": {"Graphics": {"Main": "Offers/Test"}, "Products": "welcome", "Settings": "dyn",
        "Conditions": "always"})");
    // The two zones disagree about the day here: 23:30 UTC on Sunday is 01:30 on Monday with the
    // offset of two hours. Day 0 is Sunday, so the condition holds only if the offset is ignored.
    m_Clock.Utc = DateTime(2026, 1, 4, 23, 30, 0, DateTimeKind::Utc);
    m_Clock.Offset = TimeSpan::FromHours(2);
    LaunchOffers();
    auto& conditions = Get<Kestrel::Template::Conditions::IConditionsService>();
    EXPECT_TRUE(conditions.IsConditionMet("[week_day;=;0]"));

    Activate();
    const OfferDataPtr offer = Offers().GetOffer("Deal");
    ASSERT_TRUE(offer);
    // Main has no entry of its own in PlacesPerGraphics and follows the general Places, which hold
    // only P. G1 lists P and G2 lists Q, so at Q Main is absent.
    EXPECT_THAT(offer->GetPopupsGraphicsToDisplayAtPlace("P"), ElementsAre("Main", "G1"));
    EXPECT_THAT(offer->GetPopupsGraphicsToDisplayAtPlace("Q"), ElementsAre("G2"));
    EXPECT_THAT(offer->GetPopupsGraphicsToDisplayAtPlace("R"), IsEmpty());
    // ShowCooldownPerGraphics overrides the general 100 for G2 alone.
    EXPECT_EQ(offer->GetDisplayCooldown("Main"), 100);
    EXPECT_EQ(offer->GetDisplayCooldown("G1"), 100);
    EXPECT_EQ(offer->GetDisplayCooldown("G2"), 5);
    EXPECT_EQ(offer->GetDisplayPosition("Lobby"), 10);
    // A place without an entry in Positions gets position 0.
    EXPECT_EQ(offer->GetDisplayPosition("Other"), 0);
    EXPECT_TRUE(Service().IsPopupGraphics("Deal", "G1"));
    // Lobby occurs in the settings only as a place with a position, so it must not pass for
    // graphics.
    EXPECT_FALSE(Service().IsPopupGraphics("Deal", "Lobby"));
}

} // namespace
} // namespace Testing
