/*
 * Plays the endless offer, a popup whose steps are taken one after another, some free and some
 * bought through a simulated store. The tests open it from the lobby, take the two free steps to
 * reach the first paid one, then cancel, confirm, close or kill at awkward moments. Success is
 * judged by counting balance events per reason and by the service holding no leftover keys. Waits
 * after a step matter, because its rewards take time to arrive and the next step then takes its
 * place at the front.
 */
#include "game/features/economy/endlessoffer/IEndlessOfferService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"

namespace Testing {
namespace {

using Features::EndlessOffer::IEndlessOfferService;

class EndlessOfferJourney : public Journey {
protected:
    // Counts balance events rather than amounts. Changes of the key balance are left out, so a
    // step that pays coins, shuffle and magnet counts as 3 whatever happens to its key.
    int Paid(std::string_view reason) const
    {
        return static_cast<int>(std::ranges::count_if(Analytics("balance_changed"), [reason](const auto& change) {
            return change.at("reason") == reason && change.at("model") != "CurrencyEndlessKeyUserModel";
        }));
    }

    void OpenFromTheLobby()
    {
        StartInLobby(*this, 16);
        CloseDuePopups(*this);
        Until("EndlessOfferIcon");
        Tap("EndlessOfferIcon");
        Until("endlessOfferPopup");
        Wait(1);
    }

    /// As the popup goes with its screen, while the store's sheet asks.
    void CloseUnderTheSheet()
    {
        Resolve<Kestrel::Platform::PopupManager::IPopupManager>().ClosePopup("EndlessOffer/Popup");
        UntilGone("endlessOfferPopup");
    }

    // The step to take is always endlessStep0, because a taken step makes way for the next one.
    // The wait covers that change, so calls can follow each other directly.
    void TakeStep()
    {
        Tap("endlessStep0 > stepTake");
        Wait(8);
    }
};

TEST_F(EndlessOfferJourney, FreeStepsPayOnceAndABoughtStepIsDeliveredForItsKey)
{
    StartInLobby(*this, 16);
    CloseDuePopups(*this);
    Until("EndlessOfferIcon");
    // Two free steps are ready, and the text joins the badge with its shadow, hence the number
    // twice.
    EXPECT_EQ(TextOf("EndlessOfferBadge"), "2 2") << "the badge and its shadow";

    Tap("EndlessOfferIcon");
    Until("endlessOfferPopup");
    Wait(1);
    Snap("endless-popup.png");
    // A chest tells what it holds for a while.
    Tap("stepInfo");
    Tap("stepInfo");
    // Two quick taps on the info button must still leave a single hint.
    Wait(0.5);
    EXPECT_EQ(FindAll("stepHint").size(), 1u);
    Snap("endless-hint.png");
    UntilGone("stepHint");
    EXPECT_EQ(Analytics("payment_popup_opened").back().at("popup_name"), "EndlessOffer");

    // Taps as fast as possible take one step.
    for (int tap = 0; tap < 5; ++tap) {
        // The button may refuse taps once the first has landed, and an unguarded tap could then
        // fail the test. The two-frame gap keeps all five tries well inside the step's own
        // animation.
        if (CanTap("endlessStep0 > stepTake"))
            Tap("endlessStep0 > stepTake");
        Frames(2);
    }
    Wait(8);
    EXPECT_EQ(Paid("EndlessOfferFree_reward"), 1);
    const auto free = Analytics("balance_changed");
    const auto step =
        std::ranges::find_if(free, [](const auto& change) { return change.at("reason") == "EndlessOfferFree_reward"; });
    ASSERT_NE(step, free.end());
    // Comparing parsed JSON ignores how the text is spaced. Steps count from 0.
    EXPECT_EQ(Json::Parse(step->at("extraParams")), Json::Parse(R"({"PathId": 1, "Step": 0})"));
    TakeStep();
    EXPECT_EQ(Paid("EndlessOfferFree_reward"), 2);
    EXPECT_FALSE(Sees("EndlessOfferBadge")) << "a paid step is next";

    // A cancelled purchase leaves the window as it was.
    Tap("endlessStep0 > stepTake");
    CancelPurchase(*this);
    Tap("purchaseOkay");
    UntilGone("purchasePopup");
    Wait(1);
    EXPECT_TRUE(CanTap("endlessStep0 > stepTake"));
    // The cancelled attempt must also have paid nothing under the reason that the real purchase
    // uses below.
    EXPECT_EQ(Paid("endless_step_1"), 0);

    Tap("endlessStep0 > stepTake");
    ConfirmPurchase(*this);
    Tap("collect");
    UntilGone("purchasePopup");
    Wait(8);
    Snap("endless-popup-bought.png");
    EXPECT_EQ(Paid("endless_step_1"), 3) << "its coins, shuffle and magnet, once";
    // A key left over would mean a bought step that was not delivered.
    EXPECT_EQ(Resolve<IEndlessOfferService>().Keys(), 0);
    EXPECT_FALSE(Resolve<IEndlessOfferService>().HasUncollectedRewards());
    Tap("endlessOfferPopup > close");
    UntilGone("endlessOfferPopup");
}

TEST_F(EndlessOfferJourney, ABoughtStepCannotBeBoughtAgainWhileItsRewardsAreTaken)
{
    OpenFromTheLobby();
    // The two free steps come first, which puts the paid one in front for the tap that follows.
    TakeStep();
    TakeStep();
    Tap("endlessStep0 > stepTake");
    ConfirmPurchase(*this);
    Tap("collect");
    UntilGone("purchasePopup");
    // While its rewards fly, the step's button asks the store for nothing.
    Tap("endlessStep0 > stepTake");
    Wait(0.5);
    EXPECT_FALSE(Sees("storeSheet"));
    Wait(8);
    // Checked after the rewards have landed: one purchase, one key used, one delivery of three
    // events.
    EXPECT_EQ(Resolve<IEndlessOfferService>().Keys(), 0);
    EXPECT_EQ(Paid("endless_step_1"), 3);
}

// As when the popup was tapped open while the lobby left for the board: the popup goes with its screen while the store
// asks, and the purchase's popup, over the next screen, must still end.
TEST_F(EndlessOfferJourney, APurchaseWhosePopupHasGoneStillEndsItsWaitingPopup)
{
    OpenFromTheLobby();
    TakeStep();
    TakeStep();
    Tap("endlessStep0 > stepTake");
    Until("storeSheet");
    CloseUnderTheSheet();
    CancelPurchase(*this);
    Tap("purchaseOkay");
    UntilGone("purchasePopup");

    // The free steps stay taken from the first half and the purchase was cancelled, so the paid
    // step is in front at once.
    OpenFromTheLobby();
    Tap("endlessStep0 > stepTake");
    Until("storeSheet");
    CloseUnderTheSheet();
    ConfirmPurchase(*this);
    // With the offer popup gone, the purchase ends with an okay button instead of the collect
    // button that the other tests tap.
    Until("purchasePopup > purchaseOkay");
    Tap("purchaseOkay");
    UntilGone("purchasePopup");
}

TEST_F(EndlessOfferJourney, AKillAfterTheStoresAnswerStillDeliversTheStepOnce)
{
    OpenFromTheLobby();
    TakeStep();
    TakeStep();
    Tap("endlessStep0 > stepTake");
    ConfirmPurchase(*this);
    // The kill falls between the store's confirmation and the collect tap, so the purchase is
    // known but its rewards are not yet taken.
    Kill();
    StartInLobby(*this);
    CloseDuePopups(*this);
    Tap("EndlessOfferIcon");
    Until("endlessOfferPopup");
    // No step is tapped here: opening the popup is enough to deliver what was bought.
    Wait(6);
    EXPECT_EQ(Resolve<IEndlessOfferService>().Keys(), 0);
    EXPECT_EQ(Paid("endless_step_1"), 3);
    // A second kill and start checks that the delivery itself was remembered.
    Kill();
    StartInLobby(*this);
    CloseDuePopups(*this);
    Wait(1);
    EXPECT_EQ(Paid("endless_step_1"), 3) << "nothing is delivered twice";
}

TEST_F(EndlessOfferJourney, AStepWhoseProductIsMissingStaysLockedAndThePopupClosable)
{
    // The log error that the missing product causes is declared in advance, before the popup is
    // opened.
    m_Log.ExpectError("Products cannot be null, please update RemoteConfigs.");
    // A single path whose first step is paid but names a place without a product, so the very
    // first button leads nowhere.
    Config("EndlessOfferProducts", R"({"PathConditionsData": [{"ConditionId": 1, "Paths": [{"PathId": 1,
        "RepeatLastSteps": 1, "Steps": [{"Rewards": {"Coins": 500}, "ProductPlace": "no_such_place"},
        {"Rewards": {"Coins": 5}}]}]}]})");
    OpenFromTheLobby();
    Tap("endlessStep0 > stepTake");
    Wait(1);
    // The tap must not bring up the store, and the popup must still close normally afterwards.
    EXPECT_FALSE(Sees("storeConfirm"));
    Tap("endlessOfferPopup > close");
    UntilGone("endlessOfferPopup");
}

} // namespace
} // namespace Testing
