/*
 * Adds up the coins of a win when the popup is shown and later flies the sum once, from the start
 * spot to the end spot. `InitAsync` fills `m_Coins`, `PrepareFlight` reads it and `Fly` takes it,
 * so the count has to come first. `Landed` hands out the task that `Fly` stores.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupCoinsFlight.h"

#include "engine/core/Amounts.h"
#include "engine/scene/Assets.h"
#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupConstants.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::MahjongGameWinPopup {

using CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName;

REGISTER_QML_TYPE(MahjongGameWinPopupCoinsFlight)

Task<> MahjongGameWinPopupCoinsFlight::InitAsync(ParamMap showParams)
{
    using namespace MahjongGameWinPopupConstants;

    // Counted now, because sub-popups change the amounts as they show them.
    Count(showParams.Find<RewardsList>(RewardsKey).value_or(RewardsList()));
    const auto models = showParams.Find<AdditionalRewardsModels>(AdditionalRewardsKey);
    for (const auto& model : models.value_or(AdditionalRewardsModels()))
        Count(model.Rewards);
    return {};
}

Task<> MahjongGameWinPopupCoinsFlight::PrepareFlight() const
{
    if (m_Coins <= 0 || !Assets::HasTemplate(m_PreparedFlight.Key()))
        return {};
    return Prepare(m_PreparedFlight, 1);
}

void MahjongGameWinPopupCoinsFlight::Fly()
{
    // Emptied before the signal goes out, so a handler that calls `Fly` again starts no second
    // flight.
    const std::int64_t coins = std::exchange(m_Coins, 0);
    if (coins <= 0)
        return;

    emit launched(QString::fromStdString(AmountText(coins, "#,##")));
    m_Flight = Animate(RewardsList{{CurrencyCoinsName, coins}}, {m_StartSpot});
}

// Adds to the sum instead of replacing it: 50 coins among the rewards and 20 in an additional
// model fly as 70.
void MahjongGameWinPopupCoinsFlight::Count(const RewardsList& rewards)
{
    for (const RewardPtr& reward : rewards) {
        if (reward->Type == CurrencyCoinsName)
            m_Coins = Engine::Amounts::Add(m_Coins, reward->Amount);
    }
}

} // namespace Features::MahjongGameWinPopup
