/*
 * Plays a purchase in the running game from the request to the store's answer. StartPurchase must
 * come first, because it leaves the sheet open with a confirm button that can be tapped.
 * ConfirmPurchase or CancelPurchase then taps one button and waits for the loader to go.
 */
#include "support/StorePlay.h"

#include "kestrel/platform/payments/IPaymentService.h"
#include "support/DriveCommands.h"

namespace Testing {

using Kestrel::Platform::Payments::IPaymentService;

namespace {

void AnswerSheet(GameDriver& game, std::string_view button)
{
    game.Tap(button);
    game.UntilGone("PaymentLoader");
    // For the buyer to hear of it.
    game.Frames();
}

} // namespace

void UntilStoreReady(GameDriver& game)
{
    game.Until([&] { return game.Resolve<IPaymentService>().Available(); }, GameDriver::Patience, "the store");
}

void SetStoreFault(StoreFault fault)
{
    // The stored settings are read first, so that writing them back changes nothing but the fault.
    auto settings = Hosted::Store::StoreSettings::Read();
    settings.Fault = fault;
    settings.Write();
}

void StartPurchase(GameDriver& game, const std::string& virtualId)
{
    UntilStoreReady(game);
    auto& payments = game.Resolve<IPaymentService>();
    payments.Purchase(payments.Database().GetProductForVirtualId(virtualId));
    // CanTap asks more than Sees: something that takes presses may still lie over a visible
    // button.
    game.Until([&] { return game.CanTap("storeConfirm"); }, GameDriver::Patience, "the store's sheet");
}

void ConfirmPurchase(GameDriver& game)
{
    AnswerSheet(game, "storeConfirm");
}

void CancelPurchase(GameDriver& game)
{
    AnswerSheet(game, "storeCancel");
}

DRIVE_COMMAND("buy", "OFFER", "opens the store's sheet; then tap storeConfirm or storeCancel",
    [](GameDriver& game, DriveArguments& arguments) { StartPurchase(game, arguments.Word()); })

} // namespace Testing
