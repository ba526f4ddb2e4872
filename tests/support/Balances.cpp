#include "support/Balances.h"

#include "game/features/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosterundo/IBoosterUndoService.h"
#include "game/features/currencycoins/ICurrencyCoinsService.h"
#include "game/features/lives/ILivesService.h"
#include "game/features/userprogress/IUserProgressService.h"
#include "support/DriveCommands.h"

namespace Testing {

std::string CheckBalances(const GameDriver& game)
{
    using namespace Features;

    std::vector<std::string> balances;
    const auto check = [&]<class Service, class Amount>(std::string_view name, Amount (Service::*read)() const) {
        const Service* service = game.Services().TryResolve<Service>();
        if (!service)
            return;
        const Amount amount = (service->*read)();
        if (amount < 0)
            throw DriveException(Format("A balance is negative: {0} {1}", name, amount));
        balances.push_back(Format("{0} {1}", name, amount));
    };
    check("level", &UserProgress::IUserProgressService::GetLevel);
    check("coins", &CurrencyCoins::ICurrencyCoinsService::CoinsAmount);
    check("lives", &Lives::ILivesService::LivesCount);
    check("undo", &BoosterUndo::IBoosterUndoService::UndoCount);
    check("shuffle", &BoosterShuffle::IBoosterShuffleService::ShuffleCount);
    check("magnet", &BoosterMagnet::IBoosterMagnetService::MagnetCount);
    check("slots", &BoosterEightCell::IBoosterEightCellService::EightCellCount);
    return Strings::Join(", ", balances);
}

DRIVE_COMMAND("balances", "", "prints the level, coins, lives and boosters; fails if one is negative",
    [](GameDriver& game, DriveArguments& arguments) { arguments.Print(CheckBalances(game)); })

} // namespace Testing
