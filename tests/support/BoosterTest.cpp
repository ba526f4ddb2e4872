/*
 * Gives booster tests advertisements that end on demand and a board played by letters. ShowPlace
 * answers at once but keeps the callback until Finish calls it, so a test can look at the game in
 * between.
 */
#include "support/BoosterTest.h"

#include "game/features/economy/currencycoins/CurrencyCoinsUserModel.h"
#include "kestrel/template/rewardsservice/RewardsSystem.h"
#include "support/TestCoins.h"

namespace Testing {

using namespace Features::CurrencyCoins;
using namespace Kestrel::Template::Advertising;

Task<AsyncAdvertisingShowResult> HeldAdvertisements::ShowPlace(std::string placeName, CallbackWithReward callback)
{
    Shown.push_back(std::move(placeName));
    m_Callback = std::move(callback);
    return TaskFromResult(AsyncAdvertisingShowResult::Shown);
}

void HeldAdvertisements::Finish()
{
    // The callback is taken out before it runs, so one that shows another advertisement doesn't
    // lose the new callback.
    std::exchange(m_Callback, {})(Shown.back(), {});
}

BoosterTest::BoosterTest()
{
    m_Container.Bind<IAdvertisingService>().FromReference(m_Ads);
    m_Container.Bind<IRewardsSystem>().To<RewardsSystem>();

    Store<CurrencyCoinsUserModel>(R"({"Amount":0})");
    BindCoins(m_Container);
}

void BoosterTest::Pick(std::string_view letters)
{
    for (const char letter : letters) {
        const DominoList& tiles = Board().Dominoes();
        // A is Id 0 and C is Id 2. The list is fetched anew for each letter, as a click can change
        // the board.
        const auto tile = std::ranges::find(tiles, letter - 'A', &Features::MahjongGame::MahjongDomino::Id);
        if (tile == tiles.end() || !Board().Click(*tile))
            throw InvalidOperationException(Format("Can't pick {0}", std::string(1, letter)));
    }
}

} // namespace Testing
