/*
 * Tests the picture collection from a player's first start to the last picture: stars granted and
 * spent, finished pictures paid, old saves migrated, content fetched, and the tutorial and star
 * offer that build on it. The fixture supplies settings, two pictures and fakes for popups,
 * navigation and downloads; StartCollection then builds a game over them, and Restart replaces
 * that game to show what was kept on the disk. A saved model or another starting level has to be
 * in place before StartCollection. The last test needs no game and gives its texts straight to the
 * parser.
 */
#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionSystem.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionInitCommand.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionTutorial.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationContent.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationPictureDescription.h"
#include "game/features/collection/papercutapplicationcollectionstaradspopup/PaperCutApplicationStarAdsPopupService.h"
#include "game/features/shell/lobby/LobbyService.h"
#include "kestrel/template/downloading/DownloadingServiceServerAddress.h"
#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"
#include "support/EconomyTest.h"
#include "support/TestLevelServices.h"
#include "support/TestScreens.h"

namespace Testing {
namespace {

using namespace Features::PaperCutApplicationCollection;
using namespace Features::PaperCutApplicationCollectionStarAdsPopup;

// Two small pictures: "A" with a colour group, "B" plain.
constexpr char CollectionSettings[] = R"({"MinLevel": 13, "InitialApplicationPoints": 5, "PaperCutApplications": [
    {"Name": "A", "Label": "a", "ResourcePath": "Pictures/A", "ZonesPrices": {"Sky": [1, 2], "House": [5, 8]},
     "Rewards": [{"Type": "Coins", "Amount": 100}]},
    {"Name": "B", "Label": "b", "ResourcePath": "Pictures/B", "ZonesPrices": {"Sun": [3]},
     "Rewards": [{"Type": "Coins", "Amount": 50}]}]})";

// What the two pictures look like: "A" ships with the game, "B" comes from the content server.
constexpr char DescriptionOfA[] = R"({"Name": "A", "Zones": [
    {"Name": "Sky", "Steps": ["Application", "Application", "ColorSelection"],
     "ColorGroups": [{"Key": "cloud", "Colors": [{"Key": "0"}, {"Key": "a"}, {"Key": "b"}]}]},
    {"Name": "House", "Steps": ["Application", "Application", "Application"]}]})";
// Sun has one price and therefore two steps. Both layers lie under "Pictures/B/", as Parse
// demands, and their order here is the order in which the tests expect them to be fetched.
constexpr char DescriptionOfB[] = R"({"Name": "B", "Zones": [{"Name": "Sun", "Steps": ["Application", "Application"],
    "Pieces": [{"Layer": "Pictures/B/Sun1", "Step": 1, "Rect": [0, 0, 10, 10], "Color": "#ffcc00"},
               {"Layer": "Pictures/B/Rays", "Step": 1, "Rect": [0, 0, 10, 10], "Color": "#ffee00"}]}]})";

// The fakes are bound in m_Container and the collection's services start in m_Game, which is built
// over it. A restart thus renews the services while the fakes keep what they have recorded.
class PaperCutApplicationCollectionTest : public EconomyTest {
protected:
    PaperCutApplicationCollectionTest()
    {
        // Only A is given as a resource. B has none, so its description has to be found in the
        // persistent folder.
        Resources::Override("Pictures/A.json", DescriptionOfA);
        m_Config.Set("PaperCutApplicationCollections", CollectionSettings);
        m_Config.Set("PaperCutApplicationStarAdsPopup",
            R"({"PopupDuration": 15, "ChanceToAppear": 1, "ApplicationPointsReward": {"Type": "ApplicationPoints", "Amount": 1}})");
        // Bound by reference, so that a test can read from its own members what the game has
        // shown, opened or requested.
        m_Container.Bind<Kestrel::Platform::PopupManager::IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Kestrel::Platform::Navigator::INavigator>().FromReference(m_Navigator);
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingService>().FromReference(m_Downloads);
        // The start of each address in the expected requests: the layer "Pictures/B/Rays" is
        // fetched from this address, then "Production/", the layer's key and ".svg".
        m_Container.Bind<Kestrel::Template::Features::Downloading::IDownloadingServiceServerAddress>().FromInstance(
            std::make_shared<Kestrel::Template::Features::Downloading::DownloadingServiceServerAddress>(
                "https://content.test/"));
        m_Container.Bind<Features::Lobby::ILobbyService>().To<Features::Lobby::LobbyService>();
        // Just the MinLevel of the settings, so the collection is open unless a test lowers the
        // level before the start.
        m_Levels.Level = 13;
    }

    // Starts the collection and the star offer in a new game. B's description is written first,
    // and only when there is none, so a test may put its own file there beforehand.
    void StartCollection()
    {
        // The content server has sent B's description; its layers come as the game asks for them.
        if (!std::filesystem::exists(DataFolder::Persistent() / "Pictures/B.json"))
            Files::Write(DataFolder::Persistent() / "Pictures/B.json", DescriptionOfB);
        m_Game = std::make_unique<Container>(&m_Container);
        m_Game->Bind<Features::GameTutorial::IGameTutorialActiveTutorialProvider>().FromReference(m_Tutorials);
        Start<PaperCutApplicationCollectionInitCommand, PaperCutApplicationStarAdsPopupInitCommand>(*m_Game);
        Skip(1);
    }

    /// Only what is on the disk goes on. The former game is kept, as the analytics keep its preprocessor.
    void Restart()
    {
        // The old game is moved away before m_Game gets the new one; assigning over it would
        // destroy it. The new game starts without the star offer and without m_Tutorials, so tests
        // of those stay with the first game.
        m_FormerGames.push_back(std::move(m_Game));
        Reinitialize();
        m_Game = std::make_unique<Container>(&m_Container);
        Start<RewardsServiceInitCommand, PaperCutApplicationCollectionInitCommand>(*m_Game);
    }

    // Looks in the current game at each call, so Collection() and Stars() reach the new services
    // after a restart. A reference taken before it still points into the former game.
    template <class T>
    T& Resolve()
    {
        return m_Game->Resolve<T>();
    }
    IPaperCutApplicationCollectionService& Collection() { return Resolve<IPaperCutApplicationCollectionService>(); }
    IPaperCutApplicationCollectionUserService& Stars() { return Resolve<IPaperCutApplicationCollectionUserService>(); }
    void SetStars(std::int64_t stars)
    {
        // The service adds amounts and does not set them, so the difference is added, negative
        // when the balance has to fall: from 5 stars to 3 it adds -2.
        Stars().AddApplicationPoints("test", stars - Stars().ApplicationPointsAmount());
    }

    /// Buys every step of picture "A" and colours its sky.
    void FinishA()
    {
        SetStars(100);
        for (const char* zone : {"Sky", "Sky", "House", "House"})
            ASSERT_TRUE(Collection().TryUpgradeApplication(zone));
        Stars().SaveColor("Sky", "cloud", "b");
    }

    // Reports no active tutorial and ignores key providers; the tutorial test asks the service for
    // its keywords directly.
    struct Tutorials : Features::GameTutorial::IGameTutorialActiveTutorialProvider {
        std::string GetActiveLevelId() override { return {}; }
        void AddKeysProvider(Features::GameTutorial::IGameTutorialActiveTutorialKeysProvider&) override {}
    } m_Tutorials;
    std::unique_ptr<Container> m_Game;
    std::vector<std::unique_ptr<Container>> m_FormerGames;
    // The subscriber under which the tests listen to the collection's events.
    Owner m_Owner;
    TestPopups m_Popups;
    TestNavigator m_Navigator;
    TestDownloads m_Downloads;
};

TEST_F(PaperCutApplicationCollectionTest, AFirstStartGrantsTheInitialStarsOnceAndChoosesTheFirstPicture)
{
    StartCollection();
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5);
    EXPECT_EQ(Collection().GetCurrentPaperApplicationStateInfo().Name, "A");
    const auto grants = m_Analytics.Events("balance_changed");
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].at("reason"), "InitialAmount_reward");
    // Charges and picture rewards carry the task they belong to; the first grant has none.
    EXPECT_FALSE(grants[0].contains("task_current"));
    EXPECT_EQ(m_Analytics.Last("meta_started").at("applications_completed"), "0");
    // Preloading goes on over several frames, so the requests are read only after some have
    // passed. The whole list is compared, order included: the scene, A's bundle, B's description
    // and last B's layers.
    StepFrames(3);
    EXPECT_EQ(m_Downloads.Requests,
        (std::vector<std::string>{"PaperCutApplications/Scenes/PaperCutApplications", "Pictures/A",
            "https://content.test/Production/Pictures/B.json", "https://content.test/Production/Pictures/B/Sun1.svg",
            "https://content.test/Production/Pictures/B/Rays.svg"}))
        << "a picture that ships is a bundle; one that does not, its description and then the layers it names";
    EXPECT_TRUE(Resolve<IPaperCutApplicationCollectionSystem>().IsAppliqueResourcesPreloaded("Pictures/A"));
    EXPECT_TRUE(Resolve<IPaperCutApplicationCollectionSystem>().IsAppliqueResourcesPreloaded("Pictures/B"));

    // Cleared so that the check below sees only the events of the second start.
    m_Analytics.Clear();
    Restart();
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5);
    EXPECT_TRUE(m_Analytics.Events("balance_changed").empty());
}

TEST_F(PaperCutApplicationCollectionTest, AFirstStartKilledBeforeTheStarsWereGrantedGrantsThemAtTheNextStart)
{
    // The collection service saves a new player's model before the stars are granted; a kill in between leaves the
    // model's mark of a balance never granted on the disk.
    Store<PaperCutApplicationCollectionUserModel>(R"({"CurrentApplicationName": "A", "ApplicationPoints": -1})");
    // The stored -1 must count as "not granted yet" and give the same 5 stars, and the same single
    // event, as a fresh start.
    StartCollection();
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5);
    ASSERT_EQ(m_Analytics.Events("balance_changed").size(), 1u);
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "InitialAmount_reward");
    // The grant must have replaced the -1 on the disk, or this second start would pay again.
    m_Analytics.Clear();
    Restart();
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5);
    EXPECT_TRUE(m_Analytics.Events("balance_changed").empty());

    // Any other negative balance is damage, and no fresh purse.
    m_Log.ExpectError("The stored ApplicationPoints of PaperCutApplicationCollectionUserModel is negative (-3)");
    Store<PaperCutApplicationCollectionUserModel>(R"({"CurrentApplicationName": "A", "ApplicationPoints": -3})");
    Restart();
    // The balance becomes 0 and not the initial 5: only -1 earns the grant.
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 0);
}

TEST_F(PaperCutApplicationCollectionTest, APictureThatDoesNotShipIsDrawnFromThePlayersFilesWhileItFitsItsSettings)
{
    StartCollection();
    auto& content = Resolve<PaperCutApplicationContent>();
    // The key ends in a preview suffix, yet the description found is the one stored for
    // "Pictures/B".
    const auto description = content.ReadDescription("B", "Pictures/BFullSizePreview");
    ASSERT_TRUE(description);
    // The stored text names the layer "Pictures/B/Rays"; the description handed out has the full
    // path of the file in the persistent folder instead.
    EXPECT_EQ(description->Zones.at(0).Pieces.at(1).Layer, (DataFolder::Persistent() / "Pictures/B/Rays.svg").string());

    // One that no longer fits is a failed load, and its layers are not fetched.
    m_Config.Set("PaperCutApplicationCollections",
        R"({"MinLevel": 13, "PaperCutApplications": [{"Name": "B", "ResourcePath": "Pictures/B",
            "ZonesPrices": {"Sun": [3, 4]}}]})");
    // Sun now has two prices and would need three steps, while the stored description still has
    // two.
    Skip(1);
    // Drops the requests made since the start, so that the list below holds those of this one
    // download.
    m_Downloads.Requests.clear();
    m_Log.ExpectError("Can't load the picture B: The picture B does not fit its settings: the steps of Sun");
    EXPECT_FALSE(Await(content.Download("Pictures/B")));
    // The description is requested, but neither of its layers: it is checked before they are asked
    // for.
    EXPECT_EQ(m_Downloads.Requests, std::vector<std::string>{"https://content.test/Production/Pictures/B.json"});
    // Reading checks against the settings as well, so the misfit gives no description here either.
    EXPECT_FALSE(content.ReadDescription("B", "Pictures/B"));
}

TEST_F(PaperCutApplicationCollectionTest, AStepCostsItsPriceAndOnlyWhatIsOwned)
{
    StartCollection();
    int failures = 0;
    std::vector<std::string> bought;
    // Counts the refusals: a refused purchase must report itself through this event as well as by
    // its result.
    Collection().OnUpgradeFailed.Subscribe(&m_Owner, [&] { ++failures; });
    Collection().OnUpgradeApplication.Subscribe(
        &m_Owner, [&](const std::string& zone, const PaperCutApplicationStateInfo&) { bought.push_back(zone); });

    // The house costs 5 and then 8: 12 stars pay the first step and leave 7, one short of the
    // second.
    SetStars(12);
    EXPECT_TRUE(Collection().TryUpgradeApplication("House"));
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 7);
    EXPECT_FALSE(Collection().TryUpgradeApplication("House")) << "7 stars for a price of 8";
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 7);
    SetStars(8);
    EXPECT_TRUE(Collection().TryUpgradeApplication("House"));
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 0);
    // More than any price of A, so the three refusals that follow are not for want of stars.
    SetStars(20);
    EXPECT_FALSE(Collection().TryUpgradeApplication("House"));
    EXPECT_TRUE(m_Log.Contains("Zone House of application A is already fully upgraded"));
    EXPECT_FALSE(Collection().TryUpgradeApplication("Chimney"));
    EXPECT_FALSE(Collection().TryUpgradeApplication(""));
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 20);
    // One for too few stars, one for the finished house, one for an unknown zone and one for an
    // empty name.
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(bought, (std::vector<std::string>{"House", "House"}));

    const auto changed = m_Analytics.Last("meta_changed");
    EXPECT_EQ(changed.at("applications_completed"), "0");
    const auto task = Json::Parse(changed.at("task_completed"));
    EXPECT_EQ(task["appl"].AsString(), "A");
    EXPECT_EQ(task["zone"].AsString(), "House");
    // Both counts are 2 because only the house has been bought: two steps in the zone and two in
    // the whole picture. The sky is untouched, so this was not the picture's last step.
    EXPECT_EQ(task["task_z"].AsInt(), 2);
    EXPECT_EQ(task["task_a"].AsInt(), 2);
    EXPECT_FALSE(task["is_last_a"].AsBool());
    // The charge is saved before the step grows, so its balance change counts the steps before it.
    const auto charges = m_Analytics.Events("balance_changed");
    // Finds the first charge, that of the first step; the second would already count one step.
    const auto used =
        std::ranges::find_if(charges, [](const auto& event) { return event.at("reason") == "Meta_used"; });
    ASSERT_NE(used, charges.end());
    EXPECT_EQ(Json::Parse(used->at("task_current"))["task_a"].AsInt(), 0);

    Restart();
    EXPECT_EQ(Collection().GetCurrentPaperApplicationStateInfo().ProgressCurrent.GetOr("House"), 2)
        << "the steps are kept with the stars that paid for them";
}

TEST_F(PaperCutApplicationCollectionTest, AFinishedPictureIsPaidOnceAndTheNextOneFollows)
{
    StartCollection();
    std::vector<std::string> completed, started;
    Collection().OnApplicationCompleted.Subscribe(
        &m_Owner, [&](const PaperCutApplicationStateInfo& info) { completed.push_back(info.Name); });
    Collection().OnNewApplicationStarted.Subscribe(
        &m_Owner, [&](const PaperCutApplicationStateInfo& info) { started.push_back(info.Name); });

    // All of A costs 1 + 2 + 5 + 8 = 16 stars, and the 84 left over pay for B's single step of 3
    // further down.
    SetStars(100);
    for (const char* zone : {"Sky", "Sky", "House", "House"})
        Collection().TryUpgradeApplication(zone);
    // An empty colour means that none is chosen: each step is bought, but the picture is not
    // complete.
    Stars().SaveColor("Sky", "cloud", "");
    EXPECT_FALSE(Collection().GetCurrentPaperApplicationStateInfo().AppliqueCompleted());
    EXPECT_FALSE(Collection().TryCompleteCurrentApplication()) << "a group still waits for its colour";

    Stars().SaveColor("Sky", "cloud", "b");
    const auto coins = Coins().CoinsAmount();
    EXPECT_TRUE(Collection().TryCompleteCurrentApplication());
    // A stays the current picture until UpdateActualPaperCutApplication chooses the next, so a
    // second request must be refused, or the 100 coins would be paid twice.
    EXPECT_FALSE(Collection().TryCompleteCurrentApplication()) << "asked again before the next picture is chosen";
    EXPECT_EQ(Coins().CoinsAmount(), coins + 100);
    EXPECT_EQ(completed, (std::vector<std::string>{"A"}));
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "Meta_reward");
    EXPECT_EQ(Json::Parse(m_Analytics.Last("balance_changed").at("task_current"))["appl"].AsString(), "A");
    const auto entry = Stars().GetHistory().at("A");
    EXPECT_TRUE(entry.Completed);
    EXPECT_EQ(entry.ZonesColorSelections->at("Sky").at("cloud"), "b");

    // Moves on to the first picture not yet passed. A's colours must then still be readable, now
    // from the history.
    Collection().UpdateActualPaperCutApplication();
    const auto next = Collection().GetCurrentPaperApplicationStateInfo();
    EXPECT_EQ(next.Name, "B");
    EXPECT_EQ(next.TotalCurrentProgress(), 0);
    EXPECT_EQ(Collection().GetPassedPaperApplicationStateInfo("A").SelectedColors().at("Sky").at("cloud"), "b");

    Collection().TryUpgradeApplication("Sun");
    EXPECT_TRUE(Collection().TryCompleteCurrentApplication());
    Collection().UpdateActualPaperCutApplication();
    EXPECT_TRUE(Collection().AllApplicationsPassed());
    EXPECT_TRUE(Collection().GetCurrentPaperApplicationStateInfo().IsEmpty());
    EXPECT_FALSE(Collection().TryCompleteCurrentApplication()) << "no picture is left to finish";
    // When no picture is left the event still fires, with an empty state; hence the empty name
    // after "B".
    EXPECT_EQ(started, (std::vector<std::string>{"B", ""}));
    // 100 coins for A and 50 for B, each paid once.
    EXPECT_EQ(Coins().CoinsAmount(), coins + 150);
}

TEST_F(PaperCutApplicationCollectionTest, StarsAreCollectedFromTheCollectionsLevelAlsoAfterALoadedState)
{
    // Set before the start, so that the collection begins below its level of 13.
    m_Levels.Level = 10;
    StartCollection();
    Rewards().Collect("Level_reward", {{"ApplicationPoints", 2}});
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 5) << "below the collection's level no collector exists";
    EXPECT_FALSE(Stars().Available());
    EXPECT_EQ(Stars().FeatureUnlockProgress(), std::make_pair(10, 14));

    // A cloud state lifts the level without a change of level.
    m_Levels.Level = 20;
    // Setting the level directly reports no change, so the new level has to be noticed when the
    // state is initialized again.
    Reinitialize();
    Rewards().Collect("Level_reward", {{"ApplicationPoints", 2}});
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 7);
    // A reported change of level must not register a second collector: the one star below would
    // then count twice and give 9 instead of 8.
    m_Levels.ChangeLevel("test", 21);
    Rewards().Collect("Level_reward", {{"ApplicationPoints", 1}});
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 8) << "registered once";
}

TEST_F(PaperCutApplicationCollectionTest, ASaveFromBeforeColoursIsMigrated)
{
    // The current picture was left to be completed: it is completed, and its rewards paid, at start-up.
    Store<PaperCutApplicationCollectionUserModel>(
        R"({"PassedApplicationsHistory": {"A": {"Completed": true}}, "CurrentApplicationName": "B",
            "CurrentApplicationZonesProgress": {"Sun": 1}, "ApplicationPoints": 4})");
    const auto coins = Coins().CoinsAmount();
    // B's only step is already bought in this save, so the start itself completes it and pays its
    // 50 coins.
    StartCollection();
    EXPECT_TRUE(Collection().ShouldCompleteCurrentApplication());
    EXPECT_EQ(Coins().CoinsAmount(), coins + 50);
    EXPECT_TRUE(Collection().IsAppliquePassed("B"));
    // The old entry for A had no colours at all. Migration adds a selection for its zones, even
    // for the house, which has no colour group.
    EXPECT_TRUE(Stars().GetHistory().at("A").ZonesColorSelections->contains("House"));
    // The reward popup is looked for only after the lobby has been entered.
    m_Navigator.GoTo("GameLobby");
    ASSERT_EQ(m_Popups.Shown.size(), 1u);
    EXPECT_EQ(m_Popups.Shown[0].first, "PaperCutApplications/RewardPopup");
}

TEST_F(PaperCutApplicationCollectionTest, ASaveFromBeforeColoursWithoutACurrentPicturePassesTheChosenOne)
{
    // The save names no current picture. A is passed, so B is the one chosen, and it counts as
    // passed although none of its steps was bought.
    Store<PaperCutApplicationCollectionUserModel>(
        R"({"PassedApplicationsHistory": {"A": {"Completed": true}}, "ApplicationPoints": 4})");
    // Noted before the start, because that is when a migration would pay.
    const auto coins = Coins().CoinsAmount();
    StartCollection();
    EXPECT_FALSE(Collection().ShouldCompleteCurrentApplication());
    EXPECT_TRUE(Collection().IsAppliquePassed("B"));
    EXPECT_EQ(Coins().CoinsAmount(), coins) << "nothing is paid";
}

TEST_F(PaperCutApplicationCollectionTest, TheTutorialsKeywordsFollowTheScreenAndTheStars)
{
    StartCollection();
    Start<PaperCutApplicationCollectionTutorialInitCommand>(*m_Game);
    auto& tutorial = Resolve<IPaperCutApplicationCollectionTutorialService>();
    // Each call fills a new list, so the text compared holds only what that one call added.
    const auto keys = [&](int level) {
        std::vector<std::string> keywords;
        tutorial.AddKeys(level, keywords);
        return Strings::Join(" ", keywords);
    };
    m_Navigator.GoTo("GameLobby");
    // One level below the collection's first, no keyword is given.
    EXPECT_EQ(keys(12), "");
    EXPECT_EQ(keys(13), "[applicationTutorButton]");
    m_Navigator.GoTo("PaperCutApplications");
    EXPECT_EQ(keys(13), "[applicationTutorButton] [applicationTutor]");
    // The same question on the same screen has another answer the second time: AddKeys remembers
    // that it has already given the purchase keyword and now points to the way out.
    EXPECT_EQ(keys(13), "[applicationTutorButton] [exitScene]");
    // With the main tutorial done, the lobby points on to the level button.
    tutorial.SetMainTutorialCompleted();
    m_Navigator.GoTo("GameLobby");
    EXPECT_EQ(keys(13), "[applicationTutorButton] [levelButton]");
    SetStars(1);
    EXPECT_EQ(keys(13), "") << "too few stars for the tutorial's purchase";

    m_Config.Set("PaperCutApplicationTutorial", R"({"TutorialAccessType": "ManualEntry"})");
    // The stars are restored first, so that the empty answer in the lobby comes from the manual
    // entry and not from a low balance. The keyword then appears only on the collection's own
    // screen.
    SetStars(5);
    EXPECT_EQ(keys(13), "");
    m_Navigator.GoTo("PaperCutApplications");
    EXPECT_EQ(keys(13), "[applicationTutor]");
}

TEST_F(PaperCutApplicationCollectionTest, TheStarAdsOfferPaysWhatTheLastStepLacks)
{
    StartCollection();
    auto& offer = Resolve<IPaperCutApplicationStarAdsPopupService>();
    // Buys everything but the last step of the house, which leaves a single price of 8 to pay.
    SetStars(100);
    for (const char* zone : {"Sky", "Sky", "House"})
        Collection().TryUpgradeApplication(zone);
    SetStars(3);
    const auto reward = offer.GetReward();
    ASSERT_TRUE(reward);
    // The settings name a reward of 1 star, but the offer raises it to what is missing.
    EXPECT_EQ(reward->at(0)->Amount, 5) << "8, the last price of the house, less 3";
    offer.CollectReward();
    EXPECT_EQ(Stars().ApplicationPointsAmount(), 8);
    EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "PaperCutApplicationStarAdsPopup_reward");
    // The 3 stars and the reward of 5 now make up the price, so there is nothing more to offer.
    EXPECT_FALSE(offer.GetReward()) << "enough stars";

    Collection().TryUpgradeApplication("House");
    // The last colour completes the picture, and an offer for a completed picture is an error that
    // gives no reward.
    Stars().SaveColor("Sky", "cloud", "a");
    m_Log.ExpectError("Cannot give extra application points for A, its already completed");
    EXPECT_FALSE(offer.GetReward());
}

TEST(PaperCutApplicationPicturesTest, ADescriptionThatDoesNotFitItsSettingsIsRefused)
{
    const auto item = Deserialize<PaperCutApplicationItem>(
        R"({"Name": "A", "ResourcePath": "Pictures/A", "ZonesPrices": {"Sky": [1, 2]}})");
    // Wraps the given fields in a picture with the one zone "Sky". The doubled braces are literal
    // ones for Format; only {0} is replaced.
    const auto zone = [](std::string_view body) {
        return Format(R"({{"Name": "A", "Zones": [{{"Name": "Sky", {0}}}]}})", body);
    };
    // The counterpart that is accepted: two prices and three steps, one colour step and one group,
    // and a layer in the picture's folder.
    const std::string fits = zone(R"("Steps": ["Application", "Application", "ColorSelection"],
        "ColorGroups": [{"Key": "cloud", "Colors": [{"Key": "0"}, {"Key": "a"}]}],
        "Pieces": [{"Layer": "Pictures/A/Sky1", "Step": 1, "Rect": [0, 0, 10, 10], "Group": "cloud"}])");
    EXPECT_EQ(PaperCutApplicationPictures::Parse(fits, item).Zones.at(0).Steps.at(2), StepType::ColorSelection);

    // In the order of Parse's checks: no zones, an unknown zone, a step too few, a colour step
    // without its group, a group without its uncoloured look, a rule for a zone that the settings
    // lack, and a rectangle of three numbers.
    const std::string broken[] = {
        R"({"Name": "A", "Zones": []})",
        R"({"Name": "A", "Zones": [{"Name": "Ground", "Steps": ["Application", "Application", "Application"]}]})",
        zone(R"("Steps": ["Application", "Application"])"),
        zone(R"("Steps": ["Application", "Application", "ColorSelection"])"),
        zone(R"("Steps": ["Application", "Application", "ColorSelection"],
            "ColorGroups": [{"Key": "cloud", "Colors": [{"Key": "a"}, {"Key": "b"}]}])"),
        zone(R"("Steps": ["Application", "Application", "Application"],
            "DependencyRules": [{"DependentZones": ["Moon"]}])"),
        zone(R"("Steps": ["Application", "Application", "Application"],
            "Pieces": [{"Layer": "Pictures/A/Sky1", "Step": 1, "Rect": [0, 0, 10]}])"),
    };
    // A downloaded description names the files to fetch and keep: none may lie outside the picture's own folder.
    const std::string outside[] = {"Pictures/B/Sky1", "Pictures/A/../../player", "Pictures/A/", "Pictures/A/a?b=1",
        "/etc/passwd", "Pictures/A/sub/Sky1"};
    std::vector<std::string> refused(std::begin(broken), std::end(broken));
    // Everything else in this piece fits, so only the place of the layer can be the reason for the
    // refusal. "Pictures/A/" fails for its empty name, the others for another folder or for a
    // character that is not plain.
    for (const auto& layer : outside)
        refused.push_back(zone(Format(R"("Steps": ["Application", "Application", "Application"],
            "Pieces": [{{"Layer": "{0}", "Step": 1, "Rect": [0, 0, 10, 10], "Color": "#ffffff"}}])",
            layer)));
    for (const auto& text : refused)
        EXPECT_THROW(PaperCutApplicationPictures::Parse(text, item), Exception) << text;
    // Text that is not whole JSON fails in the parser, before any comparison with the settings,
    // and with an exception of its own.
    EXPECT_THROW(PaperCutApplicationPictures::Parse("{", item), JsonException);

    using enum AppliqueType;
    // This key ends in "Preview" as well, so the comparison fails if SplitKey ever tests the
    // shorter ending first.
    EXPECT_EQ(PaperCutApplicationPictures::SplitKey("Pictures/AFullSizePreview"),
        std::make_pair(std::string("Pictures/A"), FullSizePreview));
    EXPECT_EQ(PaperCutApplicationPictures::SplitKey("Pictures/APreview"),
        std::make_pair(std::string("Pictures/A"), SmallPreview));
    EXPECT_EQ(
        PaperCutApplicationPictures::SplitKey("Pictures/A"), std::make_pair(std::string("Pictures/A"), Upgradable));
}

} // namespace
} // namespace Testing
