/*
 * Tests the feature after its init command has run in a test game: entries are recorded in the
 * restoration queue, displays are started by hand, and the coins, signals and notification flag
 * are checked. FakeScreen stands for the popup manager, the purchase popup and the notifications
 * at once, so a test opens or closes the only popup by setting one field.
 */
#include "game/features/common/rewardanimations/RewardAnimationService.h"
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentRewardsRestorationInitCommand.h"
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentsRestoredRewardsSystem.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"
#include "kestrel/platform/localnotifications/EmptyLocalNotificationsService.h"
#include "kestrel/template/payments/tests/PaymentsTest.h"

namespace Testing {
namespace {

using namespace Features::GamePaymentRewardsRestoration;
using namespace Kestrel::Platform::PopupManager;
using Features::ShopPurchasePopup::ShopPurchasePopupSignals::PurchaseSuccessSignal;
using Kestrel::Platform::LocalNotifications::EmptyLocalNotificationsService;
using Kestrel::Platform::LocalNotifications::ILocalNotificationsService;
using ::testing::ElementsAre;

/// The screen as far as restored rewards see it: one popup, open or not.
struct FakeScreen : IPopupManager,
                    Features::ShopPurchasePopup::IShopPurchasePopupSystem,
                    EmptyLocalNotificationsService {
    bool IsPopupOpen = false;
    // Starts true, so the first check of the notification test fails unless Init cancels what was
    // left armed.
    bool IsNotificationArmed = true;

    bool Paused() const override { return false; }
    void SetPaused(bool) override {}
    bool HasPopups() const override { return IsPopupOpen; }
    PopupPtr ShowPopup(const std::string&, ShowParams, const std::string&) override { return {}; }
    void ClosePopup(const std::string&) override {}
    void AddLayer(const std::string&, int) override {}
    PopupPtr ShowPopup(bool) override { return {}; }
    Task<> ShowAndWaitPopup(bool) override
    {
        // Opens the popup but never closes it; the test clears IsPopupOpen itself, as a player
        // closing it would.
        IsPopupOpen = true;
        return Wait::NextFrame();
    }
    // Any other name would leave the flag false, so the literal pins the name the scheduler uses.
    void InvokeEvent(const std::string& name) override { IsNotificationArmed = name == "reward-restored"; }
    void CancelEvent(const std::string& name) override { IsNotificationArmed &= name != "reward-restored"; }
};

class RestoredPaymentsTest : public PaymentsTest {
protected:
    void SetUp() override
    {
        using namespace Features::RewardAnimations;
        Launch([this](Container& game) {
            // One object serves all three interfaces, so a popup opened through the purchase popup
            // system is seen by HasPopups.
            game.Bind<IPopupManager, Features::ShopPurchasePopup::IShopPurchasePopupSystem,
                    ILocalNotificationsService>()
                .FromReference(m_Screen);
            game.Bind<SignalBus>().FromReference(m_Signals);
            game.Bind<IRewardAnimationService>().To<RewardAnimationService>();
            game.Bind<AutomaticDisplay::ILiveOpsAutomaticDisplaySystem>()
                .To<AutomaticDisplay::EmptyLiveOpsAutomaticDisplaySystem>();
        });
        m_Signals.DeclareSignal<PurchaseSuccessSignal>();
        m_Signals.Subscribe<PurchaseSuccessSignal>(this, [this](const PurchaseSuccessSignal& signal) {
            m_Shown.push_back(Format("{0} {1}", signal.Rewards.at(0)->Amount, signal.IsRestored));
        });
        Start<GamePaymentRewardsRestorationInitCommand>(*m_Game);
    }

    void Queue(const PaymentRewardsList& rewards)
    {
        using Kestrel::Template::Features::Payments::RewardsRestoration::IPaymentRewardsRestorationServiceRecorder;
        Get<IPaymentRewardsRestorationServiceRecorder>().RecordRewards("shop", rewards);
    }
    GamePaymentsRestoredRewardsSystem& System() { return Get<GamePaymentsRestoredRewardsSystem>(); }

    FakeScreen m_Screen;
    SignalBus m_Signals;
    std::vector<std::string> m_Shown;
};

TEST_F(RestoredPaymentsTest, OneDisplayShowsEveryEntryInTurnWhenNoPopupIsOpen)
{
    struct KeyExchange : IGamePaymentRewardsRestorationModifier {
        RewardsList ModifyRewards(RewardsList rewards) override
        {
            return rewards.Find("Key") ? RewardsList{{"Coins", 20}} : rewards;
        }
    } modifier;
    // Modifiers run when an entry is released, not when it is queued, so adding this one before
    // the display starts is early enough.
    Get<IGamePaymentRewardsRestorationService>().AddModifier(modifier);
    Queue({{"Coins", 5}});
    Queue({});
    Queue({{"Key", 1}});

    m_Screen.IsPopupOpen = true;
    const auto display = System().Display("EnterLobby");
    // Round one finds a popup open, so nothing is granted. Once it is closed, round two grants 5
    // coins and opens the popup again. Round three passes over the empty entry, exchanges the key
    // for 20 coins and reaches 25. The display is unfinished at each check because a popup is
    // still open.
    for (const int coins : {0, 5, 25}) {
        Advance(1);
        EXPECT_EQ(Coins().CoinsAmount(), coins);
        EXPECT_FALSE(display.IsCompleted());
        m_Screen.IsPopupOpen = false;
    }
    EXPECT_TRUE(Await(display).Displayed);
    EXPECT_THAT(m_Shown, ElementsAre("5 True", "20 True"));
    // No entry is left, so the loop in ShowRewards is never entered and nothing counts as
    // displayed.
    EXPECT_FALSE(Await(System().Display("EnterLobby")).Displayed);
}

TEST_F(RestoredPaymentsTest, ItAsksForADisplayOnlyWithAnEntryAndAtAConfiguredPlace)
{
    EXPECT_FALSE(System().CanBeDisplayed("EnterLobby"));
    Queue({{"Coins", 5}});
    EXPECT_TRUE(System().CanBeDisplayed("EnterLobby"));
    EXPECT_FALSE(System().CanBeDisplayed("EnterDWCScreen"));

    // The entry is still queued, so the missing config alone now refuses the display.
    m_Config.Remove("RestorePurchasePopupConfig");
    EXPECT_FALSE(System().CanBeDisplayed("EnterLobby"));
    // The largest 32-bit int, the priority used when there is no config.
    EXPECT_EQ(System().DisplayPriority(), 2147483647);
}

TEST_F(RestoredPaymentsTest, TheNotificationIsArmedOnlyDuringAPurchase)
{
    EXPECT_FALSE(m_Screen.IsNotificationArmed);
    const auto request = Request("coins_1");
    // The request has started but has not been awaited, so the purchase is still running.
    EXPECT_TRUE(m_Screen.IsNotificationArmed);
    Await(request);
    EXPECT_FALSE(m_Screen.IsNotificationArmed);
}

} // namespace
} // namespace Testing
