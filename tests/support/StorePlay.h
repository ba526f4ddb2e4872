#pragma once

#include "hosted/store/StoreFiles.h"
#include "support/GameDriver.h"

/// The store stand-in of the running game.
///
///     Tap("coins_1 > buy");
///     ConfirmPurchase(*this);
namespace Testing {

using Hosted::Store::StoreFault;

void UntilStoreReady(GameDriver& game);
/// Lasts over restarts.
void SetStoreFault(StoreFault fault);

/// Asks for the catalogue's offer as a widget would, and waits for the store's sheet.
void StartPurchase(GameDriver& game, const std::string& virtualId);

/// These answer the sheet by a tap, and wait until the game has the store's answer.
void ConfirmPurchase(GameDriver& game);
void CancelPurchase(GameDriver& game);

} // namespace Testing
