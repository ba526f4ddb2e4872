/*
 * Binds the saved model, a logger for the coins service alone and the service itself, all before
 * Resolve, and calls Init before the caller gets the service.
 */
#include "support/TestCoins.h"

#include "game/features/economy/currencycoins/CurrencyCoinsService.h"

namespace Testing {

using namespace Features::CurrencyCoins;

ICurrencyCoinsService& BindCoins(Container& container)
{
    container.Bind<CurrencyCoinsUserModel>().FromInstance(CurrencyCoinsUserModel::LoadModel());
    container.Bind<Logger>().FromValue(LoggerCreator::ForChannel("Coins")).WhenInjectedInto<CurrencyCoinsService>();
    container.Bind<ICurrencyCoinsService>().To<CurrencyCoinsService>();
    auto& coins = container.Resolve<ICurrencyCoinsService>();
    coins.Init();
    return coins;
}

} // namespace Testing
