/*
 * Runs the live-ops services together in a container, against a controllable clock, config and
 * downloader, and checks what they do and what they store. LiveOpsTest starts the services through
 * their init commands; Restart builds them anew while the fakes and the saved data stay, which is
 * how the tests tell persistent state from state in memory. Fakes append to lists of names, so an
 * expectation covers order and count at once. AutomaticDisplayTest adds popups whose ending,
 * cooldown and duration a test can change while they are open.
 */
#include "kestrel/template/conditions/ConditionsInitCommands.h"
#include "kestrel/template/liveops/LiveOpsInitCommands.h"
#include "kestrel/template/liveops/automaticdisplay/LiveOpsAutomaticDisplayService.h"
#include "kestrel/template/liveops/resources/LiveOpsResourcesServiceStorage.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"
#include "support/TestLevelServices.h"

namespace Testing {
namespace {

namespace LiveOps = Kestrel::Template::Features::LiveOps;
using namespace LiveOps::AutomaticDisplay;
using namespace Kestrel::Template::Conditions;
using LiveOps::Resources::Helpers::LiveOpsSimpleResourcesProvider;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Names = std::vector<std::string>;

/// "broken" fails and "slow" stays at half.
class Downloads : public TestDownloads {
public:
    Names Deleted;

    // Looks at the first scheme alone. The request is noted before the wait, so "slow", whose wait
    // does not end, still appears in Requests.
    Task<Result> Download(std::vector<Scheme> schemes) override
    {
        const std::string key = schemes.at(0).RemotePath;
        Requests.push_back(key);
        co_await Wait::While([key] { return key == "slow"; });
        co_return Result{key == "broken" ? Code::NotFound404 : Code::Success, {}};
    }
    // Half for whatever is asked, so a percentage in a test depends on which keys are still under
    // way.
    Task<float> GetDownloadProgress(Scheme) override { co_return 0.5f; }
    Task<> Delete(std::vector<Scheme> schemes) override
    {
        for (const Scheme& scheme : schemes)
            Deleted.push_back(scheme.RemotePath);
        return {};
    }
};

class LiveOpsTest : public FeatureTest {
protected:
    // The fakes are bound in the outer container, so they and their recorded calls outlast a
    // Restart.
    LiveOpsTest()
    {
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().FromReference(m_Downloads);
        Restart();
    }

    // Replaces the services by new ones that read the saved data. References resolved from the
    // previous run are no longer valid, so tests resolve again afterwards.
    void Restart()
    {
        using namespace LiveOps;
        m_Run.reset();
        m_Run.emplace(&m_Container);
        Start<ConditionsServiceInitCommand, LiveOpsConditionalProductsServiceInitCommand,
            LiveOpsDefinedVariablesServiceInitCommand, LiveOpsTriggersServiceInitCommand,
            LiveOpsConfigsAutoUpdateServiceInitCommand, LiveOpsResourcesInitCommand, LiveOpsTimerServiceInitCommand,
            LiveOpsActivationServiceInitCommand, LiveOpsAutomaticDisplayInitCommand, LiveOpsViewsSystemInitCommand,
            LiveOpsToolsInitCommand>(*m_Run);
    }

    LiveOps::Tools::ILiveOpsServiceTools& Tools() { return m_Run->Resolve<LiveOps::Tools::ILiveOpsServiceTools>(); }
    bool Holds(const std::string& condition) { return m_Run->Resolve<IConditionsService>().IsConditionMet(condition); }

    TestConfigService& m_Config = m_Container.Create<TestConfigService>();
    Downloads& m_Downloads = m_Container.Create<Downloads>();
    std::optional<Container> m_Run;
    Names m_Calls;
};

// Stands in for both kinds of listener. A config update is passed on to Activate, so both leave
// the same trace in Calls, and "broken" throws in either case.
struct Listener : LiveOps::Activation::ILiveOpsActivationServiceListener,
                  LiveOps::ConfigsAutoUpdate::ILiveOpsConfigsAutoUpdateListener {
    Listener(Names& calls, std::string name, int order) : Calls(calls), Name(std::move(name)), Order(order) {}

    int Priority() const override { return Order; }
    void ConfigsUpdated() override { Activate(); }
    bool Activate() override
    {
        Calls.push_back(Name);
        if (Name == "broken")
            throw Exception("no luck");
        return Activates;
    }

    Names& Calls;
    std::string Name;
    int Order;
    bool Activates = false;
};

TEST_F(LiveOpsTest, EveryListenerIsAskedOnceAndAFailingOneStopsNobody)
{
    m_Log.ExpectError("Exception while activating listener: no luck");
    Listener late(m_Calls, "late", 5), broken(m_Calls, "broken", -1), early(m_Calls, "early", 3);
    auto& activation = Tools().ActivationService();
    activation.ListenerActivated.Subscribe(this, [this] { m_Calls.push_back("activated"); });
    // "late" is added twice on purpose, yet it must appear once in the calls.
    for (Listener* listener : {&late, &broken, &early, &late}) {
        activation.AddListener(*listener);
        Tools().AutoUpdateService().AddListener(*listener);
    }

    activation.Activate();
    // Activation goes by ascending priority: -1, 3, 5. The exchange empties the list for the next
    // step.
    EXPECT_THAT(std::exchange(m_Calls, {}), ElementsAre("broken", "early", "late"));

    early.Activates = true;
    activation.Activate();
    // "early" reports an activation, yet "late" is still asked; the event comes once, after the
    // last listener.
    EXPECT_THAT(std::exchange(m_Calls, {}), ElementsAre("broken", "early", "late", "activated"));

    m_Config.Update();
    // Config updates go by order of registration instead of priority, and the throwing listener
    // again does not stop the one after it.
    EXPECT_THAT(m_Calls, ElementsAre("late", "broken", "early"));
}

TEST_F(LiveOpsTest, AnItemEndsOnceInTheFirstTickAfterItsLastSecond)
{
    struct Item : LiveOps::Timer::ILiveOpsTimerServiceObserved {
        Item(std::string id, std::int64_t end) : Id(std::move(id)), End(end) {}
        std::string LiveOpsId() const override { return Id; }
        std::int64_t EndTime() const override { return End; }
        std::string Id;
        std::int64_t End;
    };
    const std::int64_t end = m_AppTime.GetCurrentTimestamp() + 10;
    Item first("first", end), second("second", end), moved("moved", end), successor("successor", 0);
    auto& timer = Tools().TimerService();
    // "first" is added twice to show that it still ends once.
    for (Item* item : {&first, &second, &moved, &first})
        timer.AddObserved(*item);
    timer.ObservedEnded.Subscribe(this, [&](LiveOps::Timer::ILiveOpsTimerServiceObserved& item) {
        m_Calls.push_back(item.LiveOpsId());
        // Adds an item while the timer is reporting ends, which must not disturb the round in
        // progress.
        if (&item == &first)
            timer.AddObserved(successor);
    });
    EXPECT_EQ(timer.GetTimeLeft("first"), 10);
    EXPECT_EQ(timer.GetTimeLeft("nobody"), 0);

    // Changed after registration: the timer has to ask for the end time again, or "moved" would
    // end with the others.
    moved.End += 100;
    Skip(10.1);
    EXPECT_EQ(timer.GetTimeLeft("first"), 0);
    // At 10.1 seconds no time is left, but the end is not reported until the next tick.
    EXPECT_THAT(m_Calls, IsEmpty());
    Skip(1);
    EXPECT_THAT(m_Calls, ElementsAre("first", "second"));
    Advance(2);
    // The successor's end lies in the past, so it ends in a later tick, and the earlier items are
    // not reported again.
    EXPECT_THAT(m_Calls, ElementsAre("first", "second", "successor"));
}

TEST_F(LiveOpsTest, OnlyFailedDownloadsAreStartedAgainAndSharedOnesDontCount)
{
    auto& resources = Tools().ResourcesService();
    const LiveOpsSimpleResourcesProvider fair("Fair", false, 50, {"quick", "slow", "broken"});
    const LiveOpsSimpleResourcesProvider race("Race", false, 50, {"quick"}, Names{"slow"});
    const LiveOpsSimpleResourcesProvider bare("Bare", false, 50, {});
    resources.PreloadResources({&fair, &race, &bare});
    resources.PreloadResources(fair);
    // Race adds no request, because "quick" is done and "slow" is under way. Announcing Fair again
    // repeats "broken" alone.
    EXPECT_THAT(m_Downloads.Requests, ElementsAre("quick", "slow", "broken", "broken"));

    // quick 100, slow 50 and broken 0 make 150 over 3 keys, which is 50.
    EXPECT_EQ(Await(resources.GetDownloadPercent("Fair")), 50);
    EXPECT_FALSE(resources.IsResourcesDownloaded("Fair"));
    EXPECT_TRUE(resources.IsResourceDownloading("Fair"));
    // Race's shared "slow" is still under way, but its own "quick" is done, and that alone decides
    // here.
    EXPECT_TRUE(resources.IsResourcesDownloaded("Race"));
    EXPECT_FALSE(resources.IsResourceDownloading("Race"));
    EXPECT_EQ(Await(resources.GetDownloadPercent("Bare")), 100);
    EXPECT_TRUE(resources.IsAnythingDownloading());

    m_Log.ExpectError("the resources are not known for given id = Nobody");
    EXPECT_TRUE(resources.IsResourcesDownloaded("Nobody"));

    Restart();
    // The lists come back from the storage, the download states do not. PreloadAllResources
    // therefore fetches Race again without a new announcement.
    EXPECT_FALSE(Tools().ResourcesService().IsResourcesDownloaded("Race"));
    Tools().ResourcesService().PreloadAllResources();
    EXPECT_TRUE(Tools().ResourcesService().IsResourcesDownloaded("Race"));
}

TEST_F(LiveOpsTest, ExpiredContentGoesUnlessASurvivorListsIt)
{
    auto& resources = Tools().ResourcesService();
    const LiveOpsSimpleResourcesProvider old("Old", false, 50, {"own", "common"}, Names{"frame", "font"});
    const LiveOpsSimpleResourcesProvider older("Older", false, 50, {}, Names{"frame"});
    // Its lifetime of 1 runs out long before the others', so what keeps it is the do-not-delete
    // flag.
    const LiveOpsSimpleResourcesProvider kept("Kept", true, 1, {"common", "font"});
    resources.PreloadResources({&old, &older, &kept});

    Skip(49);
    resources.DeleteOldResources();
    // 49 seconds are one short of the lifetime of 50.
    EXPECT_THAT(m_Downloads.Deleted, IsEmpty());
    Skip(1);
    resources.DeleteOldResources();
    // "common" and "font" stay because Kept lists them. "frame" survives Old's removal while Older
    // is stored, then goes with Older in the same call.
    EXPECT_THAT(m_Downloads.Deleted, UnorderedElementsAre("own", "frame"));
    EXPECT_TRUE(resources.IsResourcesDownloaded("Kept"));

    Json stored = Json::Parse(Stored<LiveOps::Resources::LiveOpsResourcesServiceStorage>());
    // The usage time depends on the clock, so it is taken out before the comparison. Kept has no
    // shared list, and its key is missing from the text.
    stored["m_Packs"]["Kept"].Remove("UsageTime");
    EXPECT_EQ(stored.Dump(), R"({"m_Packs":{"Kept":{"DoNotDelete":true,"Lifetime":1,"Resources":["common","font"]}}})");

    m_Downloads.Requests.clear();
    resources.PreloadResources(old);
    // "common" and "font" still count as downloaded, so they are not requested.
    EXPECT_THAT(m_Downloads.Requests, ElementsAre("own", "frame")) << "what was deleted is not taken for downloaded";
}

TEST_F(LiveOpsTest, VariablesAddUpChooseProductsAndIgnoreAMalformedUpdate)
{
    const auto products = Deserialize<LiveOps::ConditionalProducts::LiveOpsConditionalProductsList>(R"([
        {"Conditions": ["[*bought;>;3]"], "Products": "dear"}, {"Conditions": ["[*bought;=;0]"], "Products": "cheap"}])");
    // Resolves the service on each call, so it can also be used after a Restart.
    const auto place = [&] { return Tools().ConditionalProductsService().FindMatchedProductPlace(products); };
    // A variable that was not set before compares as 0.
    EXPECT_EQ(place(), "cheap");
    Tools().VariablesService().UpdateVariables("Sale", {"*bought;2", "*bought; +3 "});
    // Both updates add up, 2 + 3 = 5, and blanks and a plus sign around the number are accepted. 5
    // is above 3, so "dear" matches.
    EXPECT_EQ(place(), "dear");

    const std::pair<std::string, std::string> malformed[] = {{"seen;1", "Invalid variable name in Sale"},
        {"*seen;1;2", "Invalid count of update parts in Sale"}, {"*seen;", "updating liveOps variables for Sale"}};
    for (const auto& [command, error] : malformed) {
        m_Log.ExpectError(error);
        // The valid "*bought;1" ahead of the malformed command must be dropped too: an update
        // counts as a whole or not at all.
        Tools().VariablesService().UpdateVariables("Sale", {"*bought;1", command});
    }

    Restart();
    Tools().VariablesService().UpdateVariables("Sale", {"*bought;-8"});
    // 5 - 8 = -3 shows that the sum was stored and that none of the three malformed updates added
    // its 1. With them the result would be 0, and "cheap" would match.
    EXPECT_TRUE(Holds("[*bought;=;-3]"));
    EXPECT_EQ(place(), std::nullopt);
}

TEST_F(LiveOpsTest, OnlyStoredTriggersOfTheSameTypeSurviveARestart)
{
    using enum ConditionVariableTypes;
    Preferences::SetString("UserModel-OffersTriggersStorage", R"({"m_Data":{"mood":{"Value":"glad","Type":3}}})");
    // The fixture has already started the services once, so they must start again to read the text
    // written above.
    Restart();
    // A pointer rather than a reference, because it has to be set to the new service after the
    // next Restart.
    auto* triggers = &Tools().TriggersService();
    triggers->RegisterTrigger("wins", Long, true);
    triggers->RegisterTrigger("score", Long, true);
    // The last argument decides whether a value is stored; "seen" is the one that is not.
    triggers->RegisterTrigger("seen", Bool, false);
    triggers->RegisterTrigger("mood", String, true);
    triggers->SetTriggerLong("wins", 5);
    triggers->SetTriggerLong("score", 7);
    triggers->SetTriggerBool("seen", true);
    EXPECT_TRUE(Holds("[wins;=;5]&&[seen;=;true]&&[mood;=;glad]"));
    m_Log.ExpectError("GetTrigger: Trigger 'seen' of type Long is not registered");
    // Reading a Bool trigger as Long logs an error and yields 0 instead of converting the value.
    EXPECT_EQ(triggers->GetTriggerLong("seen"), 0);

    Restart();
    // A stored value cannot be used in a condition until its trigger is registered again.
    EXPECT_FALSE(Holds("[wins;=;5]"));
    m_Log.ExpectError("Trigger score has different type in storage");
    triggers = &Tools().TriggersService();
    triggers->RegisterTrigger("wins", Long, true);
    // Was stored as Long. The differing type discards the stored 7, so the value tested below is
    // less than 0.5.
    triggers->RegisterTrigger("score", Double, true);
    triggers->RegisterTrigger("seen", Bool, false);
    EXPECT_TRUE(Holds("[wins;=;5]&&[score;<;0.5]&&[seen;=;false]"));
    triggers->RemoveStoredTrigger("wins");
    EXPECT_EQ(triggers->GetTriggerLong("wins"), 0);
}

// A participant that a test can steer. Display notes the popup when it opens and reads StaysOpen
// and End afterwards, so a test may choose the ending while the popup is open.
struct Popup : ILiveOpsAutomaticDisplayParticipant, Owner {
    enum class Ending { Displayed, Declined, Terminates, NoAnswer, Fails };

    Popup(Names& shown, std::string id, int priority) : Shown(shown), Id(std::move(id)), Priority(priority) {}

    std::string LiveOpsId() const override { return Id; }
    int GetDisplayPriority(const std::string&) const override { return Priority; }
    std::int64_t GetDisplayCooldown(const std::string&) const override { return Cooldown; }
    bool HasResourcesDownloaded() const override { return IsDownloaded; }
    Names GetGraphicsThatCanBeDisplayed(const std::string& place) const override
    {
        return place == Place ? Graphics : Names();
    }

    Task<std::optional<LiveOpsAutomaticDisplayResult>> Display(std::string graphics, std::string) override
    {
        Shown.push_back(Id + graphics);
        co_await Wait::While([this] { return StaysOpen; });
        if (End == Ending::Fails)
            throw Exception("no luck");
        if (End == Ending::NoAnswer)
            co_return std::nullopt;
        // Terminates also counts as displayed; it additionally asks the run to stop.
        co_return LiveOpsAutomaticDisplayResult{Id, End != Ending::Declined, End == Ending::Terminates};
    }

    Names& Shown;
    std::string Id;
    int Priority;
    std::string Place = "Lobby";
    Names Graphics = {""};
    std::int64_t Cooldown = 60;
    bool IsDownloaded = true;
    bool StaysOpen = false;
    Ending End = Ending::Displayed;
};

class AutomaticDisplayTest : public LiveOpsTest {
protected:
    ILiveOpsAutomaticDisplaySystem& System() { return m_Run->Resolve<ILiveOpsAutomaticDisplaySystem>(); }

    Popup& Add(std::string id, int priority)
    {
        // Popups are held by shared pointers, so the returned reference stays good when the vector
        // grows, until the popup is removed from it.
        Popup& popup = *m_Popups.emplace_back(MakeShared<Popup>(m_Calls, std::move(id), priority));
        System().RegisterParticipant(popup);
        return popup;
    }

    Names Show()
    {
        m_Calls.clear();
        Await(System().AutomaticDisplay("Lobby"));
        // Checked after each run, because a failing or terminating popup must not leave the flag
        // set.
        EXPECT_FALSE(System().IsDisplaying());
        return m_Calls;
    }

    std::vector<std::shared_ptr<Popup>> m_Popups;
};

TEST_F(AutomaticDisplayTest, PopupsOpenByPriorityAndThoseThatWereShownCoolDown)
{
    struct Offers : ILiveOpsAutomaticDisplayParticipantsProvider {
        std::vector<std::shared_ptr<ILiveOpsAutomaticDisplayParticipant>> GetParticipants(const std::string&) override
        {
            // The null entry checks that a provider may return one without upsetting the run.
            return {nullptr, Offer};
        }
        std::shared_ptr<Popup> Offer;
    } offers;
    offers.Offer = MakeShared<Popup>(m_Calls, "offer", 5);
    // The largest possible value: added to a current time it would overflow, and the offer must
    // still stay on cooldown.
    offers.Offer->Cooldown = std::numeric_limits<std::int64_t>::max();
    System().RegisterParticipantsProvider(offers);

    m_Log.ExpectError("Exception during automatic display of broken: no luck");
    Add("last", 10).End = Popup::Ending::Terminates;
    Add("beyond", 11).End = Popup::Ending::NoAnswer;
    Add("twin", 5).Graphics = {"A", "B"};
    Add("shy", 5).End = Popup::Ending::Declined;
    Add("broken", 0).End = Popup::Ending::Fails;
    Add("missing", 0).IsDownloaded = false;
    Add("elsewhere", 0).Place = "Board";

    // "missing" has no resources and "elsewhere" belongs to another place. Equal priorities keep
    // their order, with the provider's offer after the registered ones. "last" ends the run, so
    // "beyond" is not reached.
    EXPECT_THAT(Show(), ElementsAre("broken", "twinA", "twinB", "shy", "offer", "last"));
    // Cooldowns are kept for a live operation and graphics together, so "twin" has a separate
    // record for B.
    EXPECT_THAT(Stored<LiveOpsAutomaticDisplayServiceStorage>(), testing::HasSubstr(R"("twin_B":{"Time":)"));
    Skip(59);
    // After 59 of 60 seconds the shown popups still cool down. The failed and the declined one
    // have no cooldown, and with "last" out of the way "beyond" gets its turn.
    EXPECT_THAT(Show(), ElementsAre("broken", "shy", "beyond"));
    Skip(1);
    // At exactly 60 seconds the cooldown is over. The offer stays away, and "last" again cuts off
    // "beyond".
    EXPECT_THAT(Show(), ElementsAre("broken", "twinA", "twinB", "shy", "last"));
}

TEST_F(AutomaticDisplayTest, AnOlderRunLeavesTheFlagToTheNewerOneHoweverItEnds)
{
    using enum Popup::Ending;
    m_Log.ExpectError("no luck");
    Popup& older = Add("older", 0);
    Popup& newer = Add("newer", 0);
    newer.Place = "Board";
    // Without a cooldown both popups can open again in each pass of the loop.
    older.Cooldown = newer.Cooldown = 0;

    for (const Popup::Ending ending : {Displayed, Terminates, NoAnswer, Fails}) {
        SCOPED_TRACE(static_cast<int>(ending));
        older.End = ending;
        older.StaysOpen = newer.StaysOpen = true;
        // Both runs are started without being awaited, so the second begins while the first popup
        // is still open.
        const auto olderRun = System().AutomaticDisplay("Lobby");
        const auto newerRun = System().AutomaticDisplay("Board");

        older.StaysOpen = false;
        // The overtaken run yields no result if its popup was displayed normally, and does yield
        // one for the other three endings.
        EXPECT_EQ(Await(olderRun).has_value(), ending != Displayed);
        // The newer popup is still open, so the older run must not clear the flag as it finishes.
        EXPECT_TRUE(System().IsDisplaying());
        newer.StaysOpen = false;
        EXPECT_EQ(Await(newerRun).value().size(), 1);
        EXPECT_FALSE(System().IsDisplaying());
    }
}

TEST_F(AutomaticDisplayTest, AParticipantThatLeavesBeforeItsTurnIsSkipped)
{
    Popup& first = Add("first", 0);
    Popup& leaving = Add("leaving", 1);
    first.StaysOpen = true;
    const auto run = System().AutomaticDisplay("Lobby");
    System().UnregisterParticipant(leaving);
    // Also drops the fixture's pointer, so the waiting run must not rely on the participant still
    // existing. The reference "leaving" must not be used from here on.
    m_Popups.pop_back();
    first.StaysOpen = false;
    Await(run);
    EXPECT_THAT(m_Calls, ElementsAre("first"));
}

TEST_F(AutomaticDisplayTest, TheOldestCooldownsAreDroppedAtAStartWithTooMany)
{
    const auto record = [this](int number) {
        m_Run->Resolve<ILiveOpsAutomaticDisplayService>().RecordLiveOpsShowed(ToText(number), "", 60);
    };
    const auto stored = [] { return Json::Parse(Stored<LiveOpsAutomaticDisplayServiceStorage>()); };
    for (int number = 1; number < 150; ++number)
        record(number);
    Restart();
    // 149 records are still within the limit, so a restart keeps them.
    EXPECT_EQ(stored()["m_TimeData"].Size(), 149);

    record(150);
    // Recording "1" again adds no record and does not move it to the newest end, as its absence
    // below shows.
    record(1);
    Restart();
    record(151);
    const Json records = stored()["m_TimeData"];
    // With 150 records the start cuts back to the newest 80, from 71 to 150; recording 151 makes
    // 81.
    EXPECT_EQ(records.Size(), 81);
    EXPECT_FALSE(records.Contains("1"));
    // The order is renumbered from 0 when records are dropped: 71 to 150 take 0 to 79, and 151
    // follows with 80.
    EXPECT_EQ(records["71"]["Order"].AsInt(), 0);
    EXPECT_EQ(records["151"]["Order"].AsInt(), 80);
}

} // namespace
} // namespace Testing
