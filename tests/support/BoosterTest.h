#pragma once

#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"
#include "support/LevelsTest.h"
#include "support/TestBoards.h"

namespace Testing {

/// Advertisements that stay on the screen until the test ends them.
class HeldAdvertisements : public Kestrel::Template::Advertising::EmptyAdvertisingService {
public:
    /// The places asked for so far.
    std::vector<std::string> Shown;

    Task<Kestrel::Template::Advertising::AsyncAdvertisingShowResult> ShowPlace(
        std::string placeName, CallbackWithReward callback) override;
    /// The last one is watched to its end.
    void Finish();

private:
    CallbackWithReward m_Callback;
};

/// The base of rule tests with boosters: real levels and coins, of which the player has none.
class BoosterTest : public LevelsTest {
protected:
    BoosterTest();

    Features::CurrencyCoins::ICurrencyCoinsService& Coins()
    {
        return m_Container.Resolve<Features::CurrencyCoins::ICurrencyCoinsService>();
    }
    IRewardsService& Rewards() { return m_Container.Resolve<IRewardsService>(); }

    /// Clicks the first tile on the board with each of these letters.
    void Pick(std::string_view letters);
    std::string Hand() { return Letters(Board().MahjongHand().DominoesHand()); }

    HeldAdvertisements& m_Ads = m_Container.Create<HeldAdvertisements>();
};

} // namespace Testing
