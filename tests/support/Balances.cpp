/*
 * Collects the player's balances from the services that hold them, and turns them into one line of
 * text. The reading tolerates services that are not bound yet; the check built on it throws on a
 * negative amount.
 */
#include "support/Balances.h"

#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "support/DriveCommands.h"

namespace Testing {

std::vector<std::pair<std::string, std::int64_t>> ReadBalances(const GameDriver& game)
{
    using namespace Features;

    std::vector<std::pair<std::string, std::int64_t>> balances;
    // The member pointer alone tells the lambda which service to look up and what type the amount
    // has. A service that does not resolve adds no entry, so the list can be shorter than the
    // calls below, or empty, but keeps their order.
    const auto check = [&]<class Service, class Amount>(std::string name, Amount (Service::*read)() const) {
        if (const Service* service = game.Services().TryResolve<Service>())
            balances.emplace_back(std::move(name), (service->*read)());
    };
    check("level", &UserProgress::IUserProgressService::GetLevel);
    check("coins", &CurrencyCoins::ICurrencyCoinsService::CoinsAmount);
    check("lives", &Lives::ILivesService::LivesCount);
    check("undo", &BoosterUndo::IBoosterUndoService::UndoCount);
    check("shuffle", &BoosterShuffle::IBoosterShuffleService::ShuffleCount);
    check("magnet", &BoosterMagnet::IBoosterMagnetService::MagnetCount);
    check("slots", &BoosterEightCell::IBoosterEightCellService::EightCellCount);
    return balances;
}

std::string CheckBalances(const GameDriver& game)
{
    std::vector<std::string> lines;
    for (const auto& [name, amount] : ReadBalances(game)) {
        // Zero passes. The first negative amount ends the loop, so the balances after it go
        // unreported and no partial line is returned.
        if (amount < 0)
            throw DriveException(Format("A balance is negative: {0} {1}", name, amount));
        lines.push_back(Format("{0} {1}", name, amount));
    }
    return Strings::Join(", ", lines);
}

DRIVE_COMMAND("balances", "", "prints the level, coins, lives and boosters; fails if one is negative",
    [](GameDriver& game, DriveArguments& arguments) { arguments.Print(CheckBalances(game)); })

} // namespace Testing
