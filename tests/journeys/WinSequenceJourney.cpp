/*
 * Plays whole wins with sub-popups written as QML by the test and checks, line by line, the order
 * in which things happen. The participants and the scripted sub-popups note into one shared
 * script, so a single list shows how their calls interleave. A test sets the participants'
 * answers, starts the game past the countdown, wins a level, fires the sub-popups' events by hand
 * and then takes the script's lines to compare them. The answers have to stand before the win, but
 * may change between two wins, since the game holds the participants by reference.
 */
#include "engine/core/Resources.h"
#include "engine/scene/Button.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "journeys/ScriptedSubPopup.h"
#include "journeys/WildTaps.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/TestBoards.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using namespace Features::MahjongGameWinPopup;
using Type = MahjongGameWinPopupSubPopupsTypes;
using testing::ElementsAre;

/// A feature that takes part in every way, and notes what it hears.
struct Participant : IMahjongGameWinPopupSubPopupParticipant,
                     IMahjongGameWinPopupStateListener,
                     IMahjongGameWinPopupAdvertisingCondition {
    explicit Participant(Script& script) : Notes(script) {}

    // Notes the question before answering it, so that a test can also check that a type was not
    // asked for at all.
    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(Type type) override
    {
        Asked.push_back(type);
        return Answers.GetOr(type);
    }
    void SubPopupSequenceEnded() override { Notes.Lines.push_back("ended"); }
    MahjongGameWinPopupAdvertisingPlaces Places() const override { return MahjongGameWinPopupAdvertisingPlaces{31}; }
    // Lets the popup pass at every place it asks about. The name of the place goes into the
    // script, which puts lines such as "BeforeSubPopupHided" between those of the sub-popups.
    bool TryPass(MahjongGameWinPopupAdvertisingPlaces place) override
    {
        Notes.Lines.push_back(EnumName(place));
        return true;
    }

    Script& Notes;
    OrderedMap<Type, MahjongGameWinPopupSubPopupParticipantModel> Answers;
    std::vector<Type> Asked;
};

// Throws from each call, with a text of its own for each, so that the log tells which call failed.
struct Troublemaker : IMahjongGameWinPopupSubPopupParticipant,
                      IMahjongGameWinPopupAdditionalRewardsParticipant,
                      IMahjongGameWinPopupStateListener {
    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(Type) override { throw Exception("no answer"); }
    std::string GetViewAssetName(MahjongGameWinPopupAdditionalRewardsTypes) override { throw Exception("no share"); }
    void SubPopupSequenceEnded() override { throw Exception("unheard of"); }
};

/// The win popup past the leagues' countdown, with sub-popups of the test's own.
class WinSequenceJourney : public Journey {
protected:
    // The services hold the script and the participants by reference, and these members are
    // destroyed before the base class is. A game still running after the base's tear-down is
    // therefore quit here, while they are alive.
    void TearDown() override
    {
        Journey::TearDown();
        if (IsRunning())
            Quit();
    }

    void StartPastTheCountdown(bool withTroublemaker = false)
    {
        // The flag is copied into the lambda, which is stored in Options and may outlive this
        // call.
        Options.Prepare = [=, this](Container& services) {
            services.Bind<Script>().FromReference(m_Script);
            if (withTroublemaker) {
                services
                    .Bind<IMahjongGameWinPopupSubPopupParticipant, IMahjongGameWinPopupAdditionalRewardsParticipant,
                        IMahjongGameWinPopupStateListener>()
                    .To<Troublemaker>();
            }
            services
                .Bind<IMahjongGameWinPopupSubPopupParticipant, IMahjongGameWinPopupStateListener,
                    IMahjongGameWinPopupAdvertisingCondition>()
                .FromReference(m_First);
            // Bound only for its answers, not as a listener or a condition. With both participants
            // noting into the same script, "ended" and the places would otherwise appear twice.
            services.Bind<IMahjongGameWinPopupSubPopupParticipant>().FromReference(m_Second);
        };
        // The daily tasks would take part too; these wins are the scripted participants' alone.
        Config("DailyTasks", R"({"Conditions": ["[level;>;1000]"], "StartUtcTime": "04:00"})");
        Config("LeaguesGeneralSettings", R"({"MinLevel": 11, "Leagues": []})");
        StartAtLevel(*this, 12);
        UntilBoardReady(*this);
        for (const std::string mark : {"A", "B", "X", "Y"})
            AddSubPopup(mark);
    }

    // Mark "A" gives A.qml, the name a participant answers with, whose root item is "subA". The
    // fields go inside the ScriptedSubPopup, the content beside it and, being later, above it.
    // Doubled braces are Format's way to write a single one. Another call with the same mark
    // replaces the file.
    static void AddSubPopup(const std::string& mark, std::string_view fields = {}, std::string_view content = {})
    {
        Resources::Override(mark + ".qml",
            Format(R"(import QtQuick
            import Wayfarer
            Item {{ objectName: "sub{0}"; anchors.fill: parent; ScriptedSubPopup {{ mark: "{0}"; {1} }} {2} }})",
                mark, fields, content));
    }

    void Win()
    {
        PlayMaps(*this, {FlatMap("AAA")});
        WinLevel(*this);
    }

    // One set, a chance of 1 and a single weighted entry leave nothing to luck: the offer is
    // exactly the given rewards, which are put into the JSON as they stand.
    void WinWithOffer(std::string_view rewards, int seconds = 3)
    {
        Config("WinSequenceRewardedAds",
            Format(R"({{"TimerSeconds": {1}, "SettingsSets": [{{"Levels": [{{"Difficulties":
            [{{"ChanceToShow": 1, "RewardsWithWeight": [{{"Weight": 1, "Rewards": {0}}}]}}]}}]}}]}})",
                rewards, seconds));
        // The field can name the panel although the content declares it, because an id holds
        // throughout one QML document.
        AddSubPopup("Host", "rewardsPanel: panel", "WinRewardsPanel { id: panel; x: 140; y: 840 }");
        m_First.Answers = {{Type::DailyTasks, {"Host"}}};
        UntilAdReady(*this, "win_sequence");
        Win();
    }

    // Waits for the sub-popup to show, so a call also checks that the sequence has got that far.
    Ref<ScriptedSubPopup> SubPopup(const std::string& mark) { return Until("sub" + mark).Require<ScriptedSubPopup>(); }
    // The point is left of the tests' own buttons, which start at x 240, and of the rewards panel
    // at x 140.
    void TapBackdrop() { TapAt({30, 300}); }
    std::int64_t Coins() { return Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }
    int Attempt() { return Resolve<Features::UserProgress::IUserProgressService>().GetAttempt(); }

    // Declared before the participants, which keep a reference to it, so it is made first and
    // destroyed last.
    Script m_Script;
    Participant m_First{m_Script};
    Participant m_Second{m_Script};
};

TEST_F(WinSequenceJourney, SubPopupsPlayByTypeAndPriorityAndAnEventKeepsOffersOut)
{
    // The type decides before the number: A and B at 0 play before X at -2. Within Event the lower
    // number goes first, so X at -2 precedes Y at 5, though Y belongs to the participant bound
    // first.
    m_First.Answers = {{Type::DailyTasks, {"A", 0}}, {Type::Event, {"Y", 5}}, {Type::Offer, {"Offer", 0}}};
    m_Second.Answers = {{Type::LeagueProgress, {"B", 0}}, {Type::Event, {"X", -2}}};
    StartPastTheCountdown();
    Win();

    const auto first = SubPopup("A");
    EXPECT_EQ(std::ranges::count(m_First.Asked, Type::Offer), 0);
    TapBackdrop();
    first->OnAllActionsEnded.Invoke(true);
    EXPECT_THAT(m_Script.Take(), ElementsAre("EmotionEnded", "A process", "A skip", "AfterAllSubPopupActionEnded"));

    // The skip panel's countdown moves on, and a tap just after it does not move on again.
    Until("winSkip");
    Snap("win-skip.png");
    // Holding A's hide keeps the sequence between two blocks, so the tap is sure to fall there.
    // The script was emptied above, so its first new line is the countdown's "A hide". The tap
    // adds "A skip" and B still plays in full.
    m_Script.Held = {"A hide"};
    Until([&] { return !m_Script.Lines.empty(); });
    TapBackdrop();
    m_Script.Held.clear();
    // With false no skip panel comes in between. B is not hidden for X either: it stays while the
    // Event sub-popups play, and is still seen at the end.
    SubPopup("B")->OnAllActionsEnded.Invoke(false);
    const auto overlay = SubPopup("X");
    EXPECT_THAT(m_Script.Take(),
        ElementsAre(
            "A hide", "A skip", "BeforeSubPopupHided", "B process", "AfterAllSubPopupActionEnded", "X process"));

    // A skip panel that was hidden has stopped counting.
    overlay->OnAllActionsEnded.Invoke(true);
    Wait(1);
    overlay->OnClosed.Invoke();
    const auto last = SubPopup("Y");
    // Had X's countdown gone on, it would move the sequence past Y in this time. The "Y skip" of
    // the next tap shows that Y was still playing.
    Wait(10);
    TapBackdrop();
    last->OnAllActionsEnded.Invoke(true);
    Until("nextLevel");
    TapBackdrop();
    EXPECT_TRUE(Sees("subB") && Sees("subY"));
    EXPECT_THAT(m_Script.Take(),
        ElementsAre("AfterAllSubPopupActionEnded", "X hide", "BeforeSubPopupHided", "Y process", "Y skip",
            "AfterAllSubPopupActionEnded", "B last", "ended"));

    // The first press decides. The later two, one of them for the lobby, add nothing, so
    // "GoToNextLevel" comes once, after Y and then B have hidden.
    last->OnNextLevelPressed.Invoke();
    last->OnGoToLobbyPressed.Invoke();
    SubPopup("B")->OnNextLevelPressed.Invoke();
    UntilGone("winPopup");
    EXPECT_THAT(m_Script.Take(),
        ElementsAre("Y hide", "BeforeSubPopupHided", "B hide", "BeforeSubPopupHided", "GoToNextLevel"));
    UntilBoardReady(*this);
    EXPECT_EQ(Attempt(), 0);
}

TEST_F(WinSequenceJourney, WhileTheSkipPanelShowsAPressOnABlocksButtonDoesWhatTheButtonSays)
{
    // Blocks that are done but still offer their own buttons, as an event's Play, with another block after each.
    m_First.Answers = {{Type::DailyTasks, {"A"}}, {Type::Event, {"X"}}};
    m_Second.Answers = {{Type::LeagueProgress, {"B"}}};
    StartPastTheCountdown();
    // Replaces the plain A and B of StartPastTheCountdown, so it must follow that call and precede
    // the win that loads them. The last button, at opacity 0, has its middle at 240 + 600 / 2 =
    // 540 and 500 + 190 / 2 = 595, where the test taps later.
    for (const std::string mark : {"A", "B"}) {
        AddSubPopup(mark, {},
            Format(R"(PlateButton {{ objectName: "sub{0}Play"; x: 240; y: 1000; width: 600; height: 190 }}
            PlateButton {{ objectName: "sub{0}Claimed"; x: 240; y: 1250; width: 600; height: 190; interactable: false }}
            PlateButton {{ x: 240; y: 500; width: 600; height: 190; opacity: 0 }})",
                mark));
    }
    Win();
    int plays = 0;
    const auto first = SubPopup("A");
    Until("subAPlay").Require<Button>()->OnClick.Subscribe(&m_Script, [&] { ++plays; });
    first->OnAllActionsEnded.Invoke(true);
    Until("winSkip");
    Tap("subAPlay");
    Wait(0.5);
    Tap("subAPlay");
    EXPECT_EQ(plays, 2);
    EXPECT_FALSE(Sees("subB"));
    EXPECT_THAT(m_Script.Take(), ElementsAre("EmotionEnded", "A process", "AfterAllSubPopupActionEnded"));

    // A button faded out, as an ad offer that has ended leaves one, and a button that takes no taps are part of the
    // screen that a tap moves on from.
    TapAt({540, 595});
    const auto second = SubPopup("B");
    second->OnAllActionsEnded.Invoke(true);
    Until("winSkip");
    // The disabled button lets the tap through to the skip panel, so X follows and the count of
    // plays stays at 2.
    Tap("subBClaimed");
    SubPopup("X");
    EXPECT_EQ(plays, 2);
    EXPECT_THAT(m_Script.Take(),
        ElementsAre("A hide", "BeforeSubPopupHided", "B process", "AfterAllSubPopupActionEnded", "X process"));
}

TEST_F(WinSequenceJourney, NoFailureOfAParticipantASubPopupOrTheLoaderKeepsThePlayerFromTheNextLevel)
{
    m_First.Answers = {{Type::PreLeagues, {"Missing"}}, {Type::DailyTasks, {"WinPopup/Curves/Arc"}},
        {Type::LeagueProgress, {"A"}}, {Type::Offer, {"B"}}};
    // A breaks both as it plays and as it hides, so the sequence reaches B without the test firing
    // any event of A's.
    m_Script.Failing = {"A process", "A hide", "B hide"};
    for (const auto* error : {"no answer", "no share", "sub-popup Missing", "sub-popup WinPopup/Curves/Arc",
             "A process broke", "A hide broke", "B hide broke"})
        m_Log.ExpectError(error);
    StartPastTheCountdown(true);
    // Replaced only once the first board stands, so that the way to the next level is what meets a
    // loader with nothing in it.
    Resources::Override("Loaders/GameLoader.qml", "import QtQuick\nItem {}");
    Win();

    SubPopup("B")->OnClosed.Invoke();
    EXPECT_FALSE(Sees("subA"));
    EXPECT_EQ(m_Script.Lines.back(), "ended");
    Tap("nextLevel");
    Until("winTransition");
    EXPECT_FALSE(Sees("gameLoader"));
    UntilGone("winPopup");
    UntilBoardReady(*this);
    EXPECT_EQ(Attempt(), 0);
}

// The popup begins its first turn as it opens, to make its sub-popup while the cat cheers; a queue with nothing in
// it, or with nothing that loads, still ends only after the emotion, and the go-ahead panel only then shows.
TEST_F(WinSequenceJourney, WithNothingToShowTheSequenceEndsOnceTheCatHasCheered)
{
    m_First.Answers = {{Type::DailyTasks, {"Missing"}}};
    m_Log.ExpectError("sub-popup Missing");
    StartPastTheCountdown();
    Win();
    Until([&] { return std::ranges::count(m_Script.Lines, "ended") > 0; }, Patience, "the sequence's end");
    EXPECT_THAT(m_Script.Take(), ElementsAre("EmotionEnded", "ended"));

    // The same game goes on to a second win, now with an empty queue instead of one whose only
    // entry fails to load.
    m_First.Answers = {};
    Tap("nextLevel");
    UntilBoardReady(*this);
    EXPECT_THAT(m_Script.Take(), ElementsAre("GoToNextLevel"));
    Win();
    Until([&] { return std::ranges::count(m_Script.Lines, "ended") > 0; }, Patience, "the sequence's end");
    EXPECT_THAT(m_Script.Take(), ElementsAre("EmotionEnded", "ended"));
}

TEST_F(WinSequenceJourney, TheOfferWaitsForItsAdAndItsRewardJoinsThePanelOnce)
{
    StartPastTheCountdown();
    WinWithOffer(R"({"Coins": 50})", 9);
    // Taken after the win, so the level's own coins are not counted in the differences below.
    const auto coinsAfterWin = Coins();
    Until("watchOffer");
    Snap("win-offer.png");
    const std::int64_t levelCoins = std::stoi(TextOf("winCoins"));
    // A tap just as the offer appears does not decline it. The next test makes the same tap after
    // 0.6 seconds, and there it does.
    TapBackdrop();
    Wait(0.6);
    EXPECT_EQ(TextOf("offerCoins"), "50");

    Tap("watchOffer");
    CloseAdEarly(*this);
    EXPECT_EQ(Coins(), coinsAfterWin);
    UntilAdReady(*this, "win_sequence");
    Wait(0.5);

    // Kept for the press during the flight, which calls Click on the button itself instead of
    // tapping the screen.
    const auto watch = Find("watchOffer").Require<Button>();
    Tap("watchOffer");
    WatchAd(*this);
    // Neither a second press nor a tap outside disturbs the flight.
    watch->Click();
    Find("declineOffer").Require<Button>()->Click();
    UntilGone("winOffer");
    // Time for a second advertisement or payment to show, had the extra presses caused one. With
    // 30 coins for the level, the panel must read 80, not 130.
    Wait(3);
    EXPECT_FALSE(SeesAd(*this));
    EXPECT_EQ(TextOf("winCoins"), ToText(levelCoins + 50));
    EXPECT_EQ(Coins(), coinsAfterWin + 50);
    EXPECT_EQ(TextOf("winPopup > coins"), ToText(Coins()));
}

TEST_F(WinSequenceJourney, TheOfferEndsByItsCountdownByATapOutsideAndAtOnceWithoutAReward)
{
    StartPastTheCountdown();
    WinWithOffer(R"({"Coins": 50})");
    Until("watchOffer");
    // Half a second in, each reading falls in the middle of a second: 3, 2, 1 and 0 at about 0.5,
    // 1.5, 2.5 and 3.5. The 0 is shown for a second too, so the offer is gone at 4.5.
    Wait(0.5);
    for (const auto* second : {"3", "2", "1", "0"}) {
        EXPECT_EQ(TextOf("offerTimer"), second);
        Wait(1);
    }
    EXPECT_FALSE(Sees("winOffer"));
    GoToNextLevel(*this);

    WinWithOffer(R"({"Coins": 50})");
    Until("watchOffer");
    Wait(0.6);
    TapBackdrop();
    // The short limit proves that the tap closed the offer, as the countdown of 3 would need far
    // longer.
    UntilGone("winOffer", 0.1);
    GoToNextLevel(*this);

    WinWithOffer("[]");
    Until("subHost");
    Until("nextLevel", 0.2);
}

TEST_F(WinSequenceJourney, WildTappingThroughTheOfferPaysItOnceAtMostAndStartsOneLevel)
{
    StartPastTheCountdown();
    WinWithOffer(R"({"Coins": 50})", 9);
    const auto coinsAfterWin = Coins();
    Until("watchOffer");

    // An advertisement is watched to its end, unless a tap outside declines the offer first.
    const int starts = WildTaps(*this).Through(
        {"winPopup", "sampleAd", "adSheet"}, {"watchOffer", "watchOffer", "closeAdSheet", "nextLevel"}, "closeAd");

    EXPECT_EQ(starts, 1);
    EXPECT_THAT(Coins() - coinsAfterWin, testing::AnyOf(0, 50));
    const auto ads = Analytics("ad_display_started");
    // Advertisements shown for other reasons are left out of the count.
    EXPECT_LE(
        std::ranges::count_if(ads, [](const auto& ad) { return ad.at("ad_display_trigger") == "win_sequence"; }), 1);
    EXPECT_EQ(TextOf("coins"), ToText(Coins(), "#,##"));
}

} // namespace
} // namespace Testing
