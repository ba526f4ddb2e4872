/*
 * Binds the coin service, system and saved model, and starts the first two in their own steps. The
 * model is one shared instance, so the debug option edits the same balance that the service
 * charges.
 */
#include "game/features/economy/currencycoins/CurrencyCoinsInitCommand.h"

#include "engine/console/IDebugService.h"
#include "game/features/economy/currencycoins/CurrencyCoinsService.h"
#include "game/features/economy/currencycoins/CurrencyCoinsSystem.h"

namespace Features::CurrencyCoins {
namespace {

class CurrencyCoinsDebugOptions final : public IOptionContainer {
public:
    explicit CurrencyCoinsDebugOptions(CurrencyCoinsUserModel& model) : m_Model(model) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Cheats");
        // The setter writes to the model directly. It bypasses AddCoins, so CoinsAmountChanged is
        // not raised and no analytics reason is given.
        options
            .Number(
                "Coins", [this] { return static_cast<int>(m_Model.Amount()); },
                [this](int coins) { m_Model.SetAmount(coins); })
            .Range(0, 500000);
    }

private:
    CurrencyCoinsUserModel& m_Model;
};

} // namespace

void CurrencyCoinsInitCommand::BindDependencies()
{
    BindLogger<CurrencyCoinsService>("Coins");
    Bind<ICurrencyCoinsService>().To<CurrencyCoinsService>();
    Bind<ICurrencyCoinsSystem>().To<CurrencyCoinsSystem>();
    // Loaded while binding, so the saved balance is there before the service's Init checks whether
    // it is negative.
    Bind<CurrencyCoinsUserModel>().FromInstance(CurrencyCoinsUserModel::LoadModel());
}

Task<> CurrencyCoinsInitCommand::InitServices()
{
    Resolve<ICurrencyCoinsService>().Init();
    return {};
}

Task<> CurrencyCoinsInitCommand::InitSystems()
{
    Resolve<ICurrencyCoinsSystem>().Init();
    return {};
}

void CurrencyCoinsInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<CurrencyCoinsDebugOptions>());
}

} // namespace Features::CurrencyCoins
