/*
 * Tests the profile feature by running its real start-up commands in a container whose neighbours,
 * such as levels, progress, popups and configuration, are test doubles. A test sets the doubles'
 * fields or raises a win, then checks the services, the stored JSON, the analytics events or the
 * log. Stored models and overridden resources have to be prepared before StartProfile, because the
 * start reads them. The colour sets and name rules are tested directly, without a start.
 */
#include "engine/core/Resources.h"
#include "game/features/player/profile/ProfileAnalytics.h"
#include "game/features/player/profile/ProfileAutoDisplay.h"
#include "game/features/player/profile/ProfileInitCommand.h"
#include "game/features/player/profile/ProfileNameRules.h"
#include "game/features/player/profile/ProfileService.h"
#include "game/features/player/profile/ProfileSystem.h"
#include "game/features/player/profile/ProfileTutorial.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationAvatarsSystem.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationService.h"
#include "kestrel/platform/wordfilter/WordFilterService.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"
#include "support/TestLevelServices.h"

namespace Testing {
namespace {

using namespace Features::Profile;
using namespace Kestrel::Platform::PopupManager;

// The win counter asks only for the bag type; the other answers are zeros and empty values.
class TestGoldChest : public Features::GoldDominoesChest::IGoldDominoesChestService {
public:
    // No value and an empty string both mean that the win brings no fairy gift.
    std::optional<std::string> Bag;

    int CollectedExpiredCount() const override { return 0; }
    int CurrentGoldProgress() const override { return 0; }
    int CurrentLevelGoldPlatesCount() const override { return 0; }
    std::optional<std::string> CurrentBagType() const override { return Bag; }
    std::optional<BagCounts> BagOpenCount() const override { return {}; }
    std::optional<RewardsList> LastCollectedRewards() const override { return {}; }
};

// Gives the same answer for whichever condition is asked, so the tests don't show which one the
// counter uses.
class TestCoinsRush : public Features::CoinsRush::ICoinsRushConditionsProcessor {
public:
    bool IsWon = false;

    bool CheckCondition(Features::CoinsRush::CoinsRushConditionType) const override { return IsWon; }
};

// A popup that never moves on by itself: the test writes State, and the profile system's waits
// react to it.
class TestPopup : public IPopup {
public:
    std::string PopupNameValue;
    // Comes before ViewInitializing, so a popup just requested has not raised its flag yet.
    PopupState State = PopupState::ViewLoading;

    const std::string& Name() const override { return PopupNameValue; }
    PopupPtr Parent() const override { return nullptr; }
    PopupState CurrentState() const override { return State; }
    SceneObject PopupSceneObject() const override { return {}; }
    Task<> WaitDisposed() override
    {
        return Wait::Until([this] { return State == PopupState::Disposed; });
    }
};

// Records each request and hands out a new popup for it, without loading or drawing anything.
class TestPopups : public IPopupManager {
public:
    // The requests in order, each with the prefab's path and the custom parameters, which carry
    // the profile popup's mode.
    std::vector<std::pair<std::string, ParamMap>> Shown;
    // Shared with the profile system, so a state set here is the one its waits and IsOpening see.
    std::shared_ptr<TestPopup> Last;

    bool Paused() const override { return false; }
    void SetPaused(bool) override {}
    bool HasPopups() const override { return Last && Last->State != PopupState::Disposed; }
    PopupPtr ShowPopup(const std::string& name, ShowParams params, const std::string&) override
    {
        Shown.emplace_back(name, params.CustomParams);
        Last = std::make_shared<TestPopup>();
        Last->PopupNameValue = name;
        return Last;
    }
    void ClosePopup(const std::string&) override {}
    void AddLayer(const std::string&, int) override {}
};

class ProfileTest : public FeatureTest {
protected:
    // Binds the neighbours first, since the commands resolve them while starting.
    ProfileTest()
    {
        m_Container.Bind<Features::UserProgress::IUserProgressService>().FromReference(m_Progress);
        m_Container.Bind<Features::Levels::ILevelsService>().FromReference(m_Levels);
        m_Container.Bind<Features::GoldDominoesChest::IGoldDominoesChestService>().FromReference(m_GoldChest);
        m_Container.Bind<Features::CoinsRush::ICoinsRushConditionsProcessor>().FromReference(m_CoinsRush);
        m_Container.Bind<IPopupManager>().FromReference(m_Popups);
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
        // Brings up no popup by itself; the tests ask the participant directly.
        m_Container.Bind<AutomaticDisplay::ILiveOpsAutomaticDisplaySystem>()
            .To<AutomaticDisplay::EmptyLiveOpsAutomaticDisplaySystem>();
        // Signed into no network.
        namespace Social = Kestrel::Platform::SocialAuthentication;
        m_Container.Bind<Social::ISocialAuthenticationStorage>().FromInstance(
            Social::SocialAuthenticationStorage::LoadModel());
        m_Container.Bind<Logger>().FromValue(LoggerCreator::ForChannel("Social"));
        m_Container.Bind<Social::ISocialAuthenticationService>().To<Social::SocialAuthenticationService>();
        m_Container.Bind<Social::ISocialAuthenticationAvatarsSystem>().To<Social::SocialAuthenticationAvatarsSystem>();
        // The name entry is due from level 5 and only on entering the lobby; the level and place
        // checks below build on these values.
        m_Config.Set("ProfileAutoOpenConfig",
            R"({"FromLevel": 5, "AutomaticDisplaySettings": {"Places": ["EnterLobby"], "Priority": 2}})");
    }

    // The analytics command is started as well, since several tests read the events it sends.
    void StartProfile() { Start<ProfileInitCommand, ProfileAnalyticsInitCommand>(); }
    IProfileService& Profile() { return m_Container.Resolve<IProfileService>(); }
    IProfileSystem& System() { return m_Container.Resolve<IProfileSystem>(); }

    // The attempt has to be set before the event is raised, because the counter reads it while
    // handling the win.
    void Win(int attempt)
    {
        m_Progress.Attempt = attempt;
        m_Levels.OnWinLevel.SafeInvoke({});
    }

    // The doubles are made by member initializers, so they exist when the constructor's body binds
    // them.
    TestUserProgress& m_Progress = m_Container.Create<TestUserProgress>();
    TestLevels& m_Levels = m_Container.Create<TestLevels>();
    TestGoldChest& m_GoldChest = m_Container.Create<TestGoldChest>();
    TestCoinsRush& m_CoinsRush = m_Container.Create<TestCoinsRush>();
    TestPopups& m_Popups = m_Container.Create<TestPopups>();
    TestConfigService& m_Config = m_Container.Create<TestConfigService>();
};

// Tells apart what is in memory and what is stored, by comparing the service's answers with the
// JSON after each step.
TEST_F(ProfileTest, AProfileIsStoredOnlyByItsFirstRegistrationAndBySaving)
{
    StartProfile();
    auto& profile = Profile();
    EXPECT_FALSE(profile.IsRegistered());
    EXPECT_EQ(Stored<ProfileStorage>(), "");

    int registeredByDefault = 0;
    const Owner listener;
    profile.OnProfileRegisteredByDefault.Subscribe(&listener, [&] { ++registeredByDefault; });
    profile.RegisterDefault(3, 2);
    EXPECT_EQ(registeredByDefault, 1);
    const std::string name = profile.GetName();
    ASSERT_TRUE(name.starts_with("Guest")) << name;
    // Skips the five letters of "Guest". Printing the number again and comparing rules out leading
    // zeros: "007" would come back as "7". Text that is no number becomes -1 and fails the range.
    const int number = Strings::TryParseInt(name.substr(5)).value_or(-1);
    EXPECT_TRUE(number >= 0 && number < 1000 && std::to_string(number) == name.substr(5)) << name;
    EXPECT_EQ(Stored<ProfileStorage>(),
        Format(R"({{"m_IsRegistered":true,"m_Name":"{0}","m_AvatarId":3,"m_ThemeId":2}})", name));

    // Registered already: the new values stay in memory, and a name is not replaced.
    profile.RegisterDefault(4, 5);
    EXPECT_EQ(profile.GetName(), name);
    EXPECT_EQ(profile.GetCurrentAvatarId(), 4);
    // Memory has avatar 4 by now while the stored record still has 3.
    EXPECT_THAT(Stored<ProfileStorage>(), testing::HasSubstr(R"("m_AvatarId":3)"));
    // A repeated registration must not write the waiting avatar 4 either.
    profile.Register();
    EXPECT_THAT(Stored<ProfileStorage>(), testing::HasSubstr(R"("m_AvatarId":3)"));

    profile.SetName("Anna");
    // Reads the models again from what is stored, which drops the unsaved "Anna".
    Reinitialize();
    EXPECT_EQ(profile.GetName(), name) << "a name that was never saved is lost";
    profile.SetName("Anna");
    profile.SaveProfile();
    Reinitialize();
    EXPECT_EQ(profile.GetName(), "Anna");
}

// The three wins are a first try with a bag and a won event, a retry with neither, and a first try
// with neither. That makes two first tries, one gift and one event win.
TEST_F(ProfileTest, EachWinCountsWhatItWasAndSavesTheStatistics)
{
    StartProfile();
    auto& stats = m_Container.Resolve<IProfileGeneralStatsService>();
    m_GoldChest.Bag = "Small";
    m_CoinsRush.IsWon = true;
    Win(0);
    // An empty bag type has to count as no bag, although the optional holds a value.
    m_GoldChest.Bag = "";
    m_CoinsRush.IsWon = false;
    Win(1); // a win after a retry is no first try
    Win(0);
    EXPECT_EQ(stats.FirstTryWins(), 2);
    EXPECT_EQ(stats.FairyGifts(), 1);
    EXPECT_EQ(stats.CoinsRushWins(), 1);
    // No test step saves, so this text is there only because the counter saves after each win.
    EXPECT_EQ(Stored<ProfileGeneralStats>(), R"({"m_FirstTryWins":2,"m_FairyGifts":1,"m_CoinsRushWins":1})");
}

TEST_F(ProfileTest, AColourSetHoldsEachIdFromZeroOnce)
{
    // Makes the red part a tenth of the id, so a colour tells which entry it came from: 0.2 is
    // entry 2.
    const auto set = [](std::vector<int> ids) {
        ProfileColorConfigAsset colors;
        for (const int id : ids)
            colors.m_Data.push_back({.Id = id, .Color = {.r = id / 10.0f}});
        return colors;
    };
    EXPECT_NO_THROW(set({0, 1, 2}).Validate());
    // All of 0, 2, 2 lie within 0 to 2, so the range check passes and the missing 1 is reported. A
    // duplicate in a set of valid ids always leaves such a gap, which is how duplicates are
    // caught.
    EXPECT_THROW(
        {
            try {
                set({0, 2, 2}).Validate();
            } catch (const Exception& error) {
                EXPECT_STREQ(error.what(), "Missing ID 1 in ProfileColorConfigAsset!");
                // Thrown on so that the surrounding EXPECT_THROW still sees it; without this the
                // test would fail.
                throw;
            }
        },
        Exception);
    // Three entries allow ids 0 to 2. The 5 also leaves a gap at 2, but ranges are checked first,
    // so the message names 5.
    EXPECT_THROW(
        {
            try {
                set({0, 1, 5}).Validate();
            } catch (const Exception& error) {
                EXPECT_STREQ(error.what(), "Invalid ID 5 found in ProfileColorConfigAsset!");
                throw;
            }
        },
        Exception);
    EXPECT_EQ(set({0, 1, 2}).ColorOf(2).r, 0.2f);
    EXPECT_EQ(set({0, 1, 2}).ColorOf(7).r, 0.0f) << "an unknown id has entry 0's colour";
}

TEST_F(ProfileTest, TheBuiltInCatalogueHasSixteenFacesAndTenColoursAfterItsPlaceholders)
{
    // Stored before the start with -10, the id of the Facebook picture, so that Init finds it with
    // no account signed in.
    Store<ProfileStorage>(R"({"m_IsRegistered":true,"m_Name":"Anna","m_AvatarId":-10,"m_ThemeId":3})");
    StartProfile();
    auto& system = System();
    // Ids 0 to 16, of which 0 is below the minimum, so sixteen faces can be chosen; the eleven
    // themes leave ten in the same way.
    EXPECT_EQ(system.GetAvatarsCount(), 17);
    EXPECT_EQ(system.GetThemesCount(), 11);
    EXPECT_EQ(system.GetMinimumAvatarId(), 1);
    EXPECT_EQ(system.GetAvatarDataById(0).Avatar, "Profile/Atlases/Avatars/0");
    EXPECT_EQ(system.GetAvatarDataById(16).Avatar, "Profile/Atlases/Avatars/16");
    // One past the last id gives an empty picture instead of reading beyond the list.
    EXPECT_EQ(system.GetAvatarDataById(17).Avatar, "");
    // An unknown id still gets a background, that of entry 0.
    EXPECT_EQ(system.GetAvatarDataById(99).AvatarBackground, system.GetAvatarDataById(0).AvatarBackground);
    // Without a signed-in account its picture is the first face, and a stored one is replaced at once.
    EXPECT_EQ(system.GetAvatarDataById(-10).Avatar, system.GetAvatarDataById(1).Avatar);
    EXPECT_EQ(Profile().GetCurrentAvatarId(), 1);
    // The replacement is saved too, not only made in memory.
    EXPECT_THAT(Stored<ProfileStorage>(), testing::HasSubstr(R"("m_AvatarId":1)"));
}

// The theme file is the only thing taken away; the backgrounds and pictures are still there to
// load.
TEST_F(ProfileTest, AMissingColourSetLeavesTheCatalogueEmptyAndStartUpGoesOn)
{
    Resources::Override("Configs/Profile/ProfileThemeConfigAsset.json", std::nullopt);
    // Announced before the start, during which the error is logged.
    m_Log.ExpectError(
        "Can't find ProfileColorConfigAsset object at path = Configs/Profile/ProfileThemeConfigAsset.asset");
    StartProfile();
    EXPECT_EQ(System().GetThemesCount(), 0);
    // Init puts its results into the members only after all of them have loaded, so the failed
    // themes keep the pictures out as well.
    EXPECT_EQ(System().GetAvatarsCount(), 0);
    // An empty set has no entry 0 to fall back on and gives the default colour.
    EXPECT_EQ(System().GetThemeColorById(3), ProfileColor{});
}

// Follows one popup from its request through its failure, then opens the profile popup for the now
// registered player.
TEST_F(ProfileTest, TheNameEntryOpensByItselfForANewPlayerFromItsLevelAndItsFlagsFollowIt)
{
    StartProfile();
    auto& display = m_Container.Resolve<IProfileAutoDisplaySystem>();
    // Casting the reference throws when the system does not take part in the automatic display,
    // which fails the test at once.
    auto& participant = dynamic_cast<AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant&>(display);
    // Made here because StartProfile does not run the tutorial's own command.
    auto& keys = m_Container.Create<ProfileTutorialService>();
    const auto keysAt = [&](int level) {
        // A fresh list for each question, since a popup key left from an earlier one would count
        // again.
        std::vector<std::string> keywords;
        keys.AddKeys(level, keywords);
        return Strings::Join("|", keywords);
    };

    // One below the configured level.
    m_Progress.Level = 4;
    EXPECT_FALSE(participant.CanBeDisplayed("EnterLobby"));
    m_Progress.Level = 5;
    // The level is reached, but this place is not among the configured ones.
    EXPECT_FALSE(participant.CanBeDisplayed("ExitLobbyVictory"));
    ASSERT_TRUE(participant.CanBeDisplayed("EnterLobby"));
    EXPECT_EQ(participant.DisplayPriority(), 2);

    const auto result = Await(participant.Display("EnterLobby"));
    EXPECT_TRUE(result.Displayed && result.TerminateQueue);
    EXPECT_EQ(m_Popups.Shown.back().first, "Profile/Prefabs/EnterNamePopup");
    EXPECT_EQ(m_Analytics.Last("popup_opened").at("popup_name"), "ProfileCreationPopup");
    EXPECT_EQ(m_Analytics.Last("popup_opened").at("popup_game_place"), "EnterLobby");
    // The popup is still loading, so even the right level gives no keyword.
    EXPECT_EQ(keysAt(5), "");
    m_Popups.Last->State = PopupState::ViewShowing;
    // The flag is raised by a wait on the popup's state, so frames have to pass before the
    // keywords change.
    StepFrames(2);
    EXPECT_EQ(keysAt(4), "[profile-creation-popup]");
    EXPECT_EQ(keysAt(5), "[profile-creation-popup]|[profile-available]");
    System().OpenProfile("EnterLobby");
    EXPECT_EQ(m_Popups.Shown.size(), 1) << "no second popup while one is coming";
    m_Popups.Last->State = PopupState::ShowFailed;
    // The wait has to notice the failure and then holds the flag for two more frames, so fewer
    // steps could still find it set.
    StepFrames(4);
    EXPECT_EQ(keysAt(5), "") << "a popup that fails clears its flag";

    Profile().RegisterDefault(1, 1);
    // The level and place still fit; being registered is what rules the name entry out now.
    EXPECT_FALSE(participant.CanBeDisplayed("EnterLobby"));
    // The system counts a popup as open until it is disposed, even a failed one; without this line
    // OpenProfile would do nothing.
    m_Popups.Last->State = PopupState::Disposed;
    System().OpenProfile("EnterLobby");
    EXPECT_EQ(m_Popups.Shown.back().second.Get<std::string>("ProfileStateParam"), "Profile");
    EXPECT_EQ(m_Analytics.Last("popup_opened").at("popup_name"), "ProfilePopup");

    m_Config.Remove("ProfileAutoOpenConfig");
    EXPECT_FALSE(participant.CanBeDisplayed("EnterLobby"));
}

TEST_F(ProfileTest, TheLaunchReportTellsTheSavesAndWhetherTheProfileWasFilledByDefault)
{
    StartProfile();
    EXPECT_TRUE(m_Analytics.Events("profile_started").empty()) << "nothing for a player without a profile";
    Profile().RegisterDefault(2, 3);
    // Registration stores the profile without raising OnProfileSaved, so it is not reported as a
    // change.
    EXPECT_TRUE(m_Analytics.Events("profile_changed").empty());
    Profile().SaveProfile();
    Profile().SaveProfile();
    // Two calls of SaveProfile give 2; the registration before them is not counted.
    EXPECT_EQ(m_Analytics.Last("profile_changed").at("change_num"), "2");
    EXPECT_EQ(m_Analytics.Last("profile_changed").at("avatar_id"), "2");
    EXPECT_EQ(m_Analytics.Last("profile_changed").at("background_id"), "3");

    // A second container built on the first and started anew plays the next launch and finds the
    // models the first one stored.
    Container restarted(&m_Container);
    Start<ProfileInitCommand, ProfileAnalyticsInitCommand>(restarted);
    const auto started = m_Analytics.Last("profile_started");
    EXPECT_EQ(started.at("change_num"), "2");
    EXPECT_EQ(started.at("is_auto_filled"), "True");
    // After the launch report the stored flag is false, while the count of 2 remains.
    EXPECT_EQ(Stored<ProfileAnalyticsStorage>(), R"({"m_ModificationsCount":2,"m_IsAutoFilled":false})");
}

TEST_F(ProfileTest, ANameHoldsLettersOfItsScriptsAndDigitsUpToTenUnits)
{
    // The mixed names marked false hold just one refused character each, which is enough to refuse
    // the whole text.
    const std::pair<const char*, bool> characters[] = {{"Anna", true}, {"Jürgen", true}, {"Ñandú", true}, {"Ї", true},
        {"Е", true}, {"ẞ", true}, {"さくら", true}, {"カタ", true}, {"山田", true}, {"Ana Lu", false},
        {"Ana-Lu", false}, {"Ann😀", false}, {"Ёлка", false}, {"ё", false}, {"Ы", false}, {"Ø", false}, {"×", false}};
    for (const auto& [name, supported] : characters)
        EXPECT_EQ(ProfileNameRules::HasUnsupportedCharacter(name), !supported) << name;

    // Ten letters fit exactly and the eleventh is too much.
    EXPECT_FALSE(ProfileNameRules::IsTooLong("Annabellaa"));
    EXPECT_TRUE(ProfileNameRules::IsTooLong("Annabellaaa"));
    EXPECT_EQ(ProfileNameRules::CutToMaxLength("AnnabellaLouise"), "AnnabellaL");
    // Each ideograph takes three bytes in UTF-8 but one UTF-16 unit, so ten of the twelve stay.
    EXPECT_EQ(ProfileNameRules::CutToMaxLength("山田山田山田山田山田山田"), "山田山田山田山田山田");

    // The real filter, so the flagged name depends on its word lists.
    Kestrel::Platform::WordFilter::WordFilterService filter;
    // An empty name is invalid before the filter is asked.
    EXPECT_TRUE(ProfileNameRules::IsInvalid("", filter));
    EXPECT_TRUE(ProfileNameRules::IsInvalid("Shithead", filter));
    EXPECT_FALSE(ProfileNameRules::IsInvalid("Anna", filter));
}

} // namespace
} // namespace Testing
