#pragma once

#include "engine/core/Container.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"

namespace Testing {

/// The real coins, read from the store and initialised, without the feature's views. Needs the rewards service.
Features::CurrencyCoins::ICurrencyCoinsService& BindCoins(Container& container);

} // namespace Testing
