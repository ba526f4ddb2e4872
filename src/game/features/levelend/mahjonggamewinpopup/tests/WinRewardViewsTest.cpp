/*
 * Tests how rewards travel in the win popup: flights to spots, the panel that sums amounts, and
 * the badges that feed it. The fixture binds real spot and rewards systems, builds small scenes
 * and joins the badges to the panel by callbacks, recording each arrival in the order it comes.
 * Flights are tested first by themselves, then the panel, then both together, once played and once
 * skipped, with the same result expected.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupRewardsPanelView.h"
#include "game/features/levelend/mahjonggamewinpopup/views/WinPopupSubPopupAdditionalRewardsView.h"
#include "kestrel/platform/spotsystem/SpotSystem.h"
#include "kestrel/template/rewardsservice/RewardsSystem.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Features::MahjongGameWinPopup;
using namespace Kestrel::Platform::SpotSystem;
using enum Game::UI::CustomLayoutGroupItemRebuildTypes;
using testing::ElementsAre;

class WinRewardViewsTest : public SceneTest {
protected:
    WinRewardViewsTest()
    {
        m_Container.Bind<SignalBus>().ToSelf();
        m_Container.Bind<Logger>().FromValue(Logger());
        m_Container.Bind<ISpotSystem>().To<SpotSystem>();
        m_Container.Resolve<ISpotSystem>().Init();

        m_Container.Bind<IRewardsSystem>().To<RewardsSystem>();
        auto& views = m_Container.Resolve<IRewardsSystem>();
        // Only these two types get views. The tests use others, such as "Unknown" and "Shuffle",
        // as rewards that can't be shown.
        for (const auto& [type, name] : {std::pair{"Coins", "Coins"}, {"Undo", "BoosterUndo"}}) {
            views[RewardSystemResourceType::Icon].RegisterResource(type, "Features/Rewards/Coins");
            views[RewardSystemResourceType::Container].RegisterResource(
                type, Format("WinPopup/RewardsContainers/{0}Container", name), "WinPopup");
        }
    }

    void ShowWithFlyLayer(std::string_view content)
    {
        m_Root = Show(Format("Item {{ anchors.fill: parent; {0} WinFlyLayer {{}} }}", content));
        m_Flights = m_Root.GetInChildren<MahjongGameWinPopupFlyContainerView>();
    }

    /// Two objects in one holder. The first prefers the spot "Other"; the second has a spot of its own.
    void ShowFlyers()
    {
        ShowWithFlyLayer(R"(
            Item { x: 100; y: 900; Spot { spotName: "Left" } }
            Item { objectName: "right"; x: 900; y: 900; Spot { spotName: "Right" } }
            Item { x: 500; y: 50; Spot { spotName: "Other" } }
            MahjongGameWinPopupFlyObjectContainerView { flyObjects: [first, second] }
            Item {
                objectName: "first"
                MahjongGameWinPopupFlyObjectView { id: first; flySpotTargets: ["None", "Other", "Left"]; inFly: [shrink] }
                MahjongGameWinPopupFlyObjectComponentResizer { id: shrink; animTime: 1; targetScale: 0.5 }
            }
            Item {
                objectName: "second"
                Spot { spotName: "Own" }
                MahjongGameWinPopupFlyObjectView { id: second; flySpotTargets: ["Own", "Right"]; isSetAsChildToTarget: true }
            })");
    }

    Task<> Fly(const FlyGroupPtr& group, const std::string& curve, std::vector<std::string> ignored = {})
    {
        return group->Fly(m_Root.Get<MahjongGameWinPopupFlyObjectContainerView>(), Ease::InCubic, curve, ignored);
    }

    /// A panel and the badges, joined as a sub-popup joins them.
    void ShowPanelAndBadges()
    {
        AddTemplate(
            "Badge", R"(WinFlyer { objectName: "badge"; width: 220; height: 220; targets: ["WinPopupCoins"] })");
        AddTemplate("Bag", "Item {}");
        ShowWithFlyLayer(R"(
            WinAdditionalRewards { y: 300 }
            Item {
                id: shelf
                y: 900; width: 1080; height: 500
                MahjongGameWinPopupRewardsPanelView {
                    rewardsContainer: layout; rewardsVisibleContainer: shelf; rewardAddAnimTime: 0.5
                    rows: [{RewardType: "Undo", RowCount: 1}]
                }
                CustomLayoutGroup { id: layout; rowGroups: [upper, lower]; visibleContainer: shelf; maxInRow: 3 }
                Column { Row { id: upper }  Row { id: lower } }
            })");
        m_Panel = m_Root.GetInChildren<MahjongGameWinPopupRewardsPanelView>();
        m_Badges = m_Root.GetInChildren<WinPopupSubPopupAdditionalRewardsView>();
        m_Badges->Init(m_Flights);
        // Makes the reward's place on the panel, still hidden, before the flight sets out.
        m_Badges->RewardBeforeFly = [this](RewardPtr reward) { return m_Panel->CreateReward(reward, None, false); };
        m_Badges->RewardFlyEnded.Subscribe(this, [this](const RewardPtr& reward) {
            m_Arrivals.push_back(reward->Type);
            // The result is dropped: a type without a view is noted as arrived and changes nothing
            // on the panel.
            m_Panel->TryUpdateReward(*reward);
        });
        m_Badges->MultipliersFlyEnded.Subscribe(this, [this](const RewardMultipliers& multipliers) {
            m_Arrivals.push_back("multiplier");
            m_Panel->ApplyMultipliers(multipliers);
        });
    }

    /// A streak and a bag, one of whose rewards has no view, on top of 125 coins.
    void ShowAWin()
    {
        using enum MahjongGameWinPopupAdditionalRewardsTypes;
        ShowPanelAndBadges();
        Await(WhenAll(m_Panel->AddOrUpdateRewards({{"Coins", 125}}, {}, true)));
        // The bag stands first here, yet the streak's multiplier is expected to arrive first. Its
        // factor for "Lives" meets no such reward on the panel.
        Await(m_Badges->CreateAdditionalRewards(
            {{GoldenDominoesChest, "Bag", {{"Unknown", 1}, {"Undo", 2}, {"Coins", 10}}},
                {WinStreak, "Badge", {}, {{"Coins", 1.5f}, {"Lives", 2.f}}}}));
    }

    void ExpectTheWinOnThePanel()
    {
        Wait(1.5);
        EXPECT_THAT(m_Arrivals, ElementsAre("multiplier", "Unknown", "Undo", "Coins"));
        EXPECT_FALSE(Sees("badge"));
        // One for the coins and one for the undo: nothing that flew is left behind, and the
        // unknown reward got none.
        ASSERT_EQ(FindAll("amount").size(), 2);
        // The factor comes before the bag: 125 x 1.5 = 187.5, cut to 187, and 10 more make 197.
        // The other way round it would be 135 x 1.5, cut to 202.
        EXPECT_EQ(TextOf("winCoins"), "197");
        EXPECT_EQ(TextOf("winUndo"), "×2");
    }

    QPointF PlaceOf(std::string_view name) { return m_Root.Find(name).WorldPosition(); }

    SceneObject m_Root;
    Ref<MahjongGameWinPopupFlyContainerView> m_Flights;
    Ref<MahjongGameWinPopupRewardsPanelView> m_Panel;
    Ref<WinPopupSubPopupAdditionalRewardsView> m_Badges;
    std::vector<std::string> m_Arrivals;
};

TEST_F(WinRewardViewsTest, EachObjectFollowsItsOwnCurveToItsFirstUsableSpotAndEarlierCurvesAreDropped)
{
    ShowFlyers();
    const auto group = m_Flights->CreateFlyGroup(1);
    // With "Other" ignored and no spot called "None", the first object is left with "Left". The
    // second may not land on its own spot, so it takes "Right".
    const auto flight = Fly(group, "Arc", {"Other"});
    Wait(0.8);
    // Its way leads from the origin to (900, 900), where a straight line would keep x equal to y.
    EXPECT_GT(std::abs(PlaceOf("second").x() - PlaceOf("second").y()), 50) << "off the straight line";
    // Moved in mid-flight: the object must land where the spot is at the end, not where it was at
    // the start.
    m_Root.Find("right")->setX(800);
    Await(flight);
    EXPECT_EQ(PlaceOf("first"), QPointF(100, 900));
    EXPECT_EQ(PlaceOf("second"), QPointF(800, 900));
    EXPECT_EQ(m_Root.Find("second").Parent().Name(), "right");

    // Destroyed while the holder still lists it; the next flight has to cope with that, and with a
    // curve name that doesn't exist. No longer ignored, "Other" is then the first object's target.
    m_Root.Find("second").Destroy();
    Frames();
    EXPECT_FALSE(m_Root.GetInChildren<BezierPath>());
    Await(Fly(group, "NoSuchCurve"));
    EXPECT_EQ(PlaceOf("first"), QPointF(500, 50));
}

TEST_F(WinRewardViewsTest, ASkipEndsRunningFlightsAndMakesLaterOnesInstantUntilItIsTakenBack)
{
    ShowFlyers();
    const auto running = Fly(m_Flights->CreateFlyGroup(1), "Arc");
    Wait(0.2);
    m_Flights->SetSkip(true);
    EXPECT_EQ(PlaceOf("first"), QPointF(500, 50));
    EXPECT_EQ(m_Root.Find("first")->scale(), 0.5);
    Await(running, 0.1);

    EXPECT_TRUE(Fly(m_Flights->CreateFlyGroup(1), "", {"Other"}).IsSucceeded());
    EXPECT_EQ(PlaceOf("first"), QPointF(100, 900));

    m_Flights->SetSkip(false);
    EXPECT_FALSE(Fly(m_Flights->CreateFlyGroup(1), "").IsCompleted());
}

TEST_F(WinRewardViewsTest, ThePanelSumsATypeWhoseViewIsStillComingAndRevealsAPlaceholderWithoutAddingToIt)
{
    ShowPanelAndBadges();
    const RewardPtr undo = Reward{"Undo", 2}.Clone();
    m_Panel->CreateReward(undo, None, false);
    // Both coin entries come in one call, so the second finds the view of the first still being
    // made; the sum must be 125, not 25 or 100.
    Await(WhenAll(
        m_Panel->AddOrUpdateRewards({{"Coins", 100}, {"Coins", 25}, {"Unknown", 1}, {"Unknown", 1}}, None, true)));
    Await(m_Panel->Rebuild(Immediately));
    Wait(0.6);
    EXPECT_EQ(TextOf("winCoins"), "125");
    EXPECT_EQ(m_Root.Find("winUndo").Parent()->opacity(), 0);
    EXPECT_EQ(PlaceOf("winUndo") - PlaceOf("winCoins"), QPointF(0, 220));
    EXPECT_EQ(m_Panel->GetRewardsContainers().size(), 2);

    // Reveals the hidden place made earlier. Its amount was counted there, so the text must read 2
    // and not 4.
    m_Panel->AddOrUpdateReward(undo, Animated, true);
    // A place for a type that is already shown leaves its amount alone: 125 stays, not 132.
    m_Panel->CreateReward(Reward{"Coins", 7}.Clone(), None, true);
    EXPECT_FALSE(m_Panel->TryUpdateReward({"Shuffle", 1}));
    Wait(0.6);
    EXPECT_EQ(TextOf("winUndo"), "×2");
    EXPECT_EQ(TextOf("winCoins"), "125");
}

TEST_F(WinRewardViewsTest, BadgesPlaySlotBySlotAndARewardWithoutAViewArrivesWithoutAFlight)
{
    ShowAWin();
    const auto show = m_Badges->ProcessAdditionalRewards();
    // The panel shows one; the second is the one that flies in from the bag, so the flight is
    // really played.
    Until([&] { return FindAll("winCoins").size() == 2; });
    Await(show);
    ExpectTheWinOnThePanel();
}

TEST_F(WinRewardViewsTest, SkippedBadgesGiveTheSameAmountsAtOnce)
{
    ShowAWin();
    m_Badges->Skip(true);
    // The short limit matters: with a skip, no flight or pause may take its time.
    Await(m_Badges->ProcessAdditionalRewards(), 0.1);
    ExpectTheWinOnThePanel();
}

} // namespace
} // namespace Testing
