/*
 * Keeps the coin balance. Gains, charges and collected rewards all pass through AddCoins, which
 * changes the model under a tracked reason and then announces the amount.
 */
#include "game/features/currencycoins/CurrencyCoinsService.h"

#include "game/features/currencycoins/CurrencyCoinsConstants.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::CurrencyCoins {

using namespace CurrencyCoinsConstants;
using Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges;

void CurrencyCoinsService::Init()
{
    // A negative amount marks a balance that was never set. Zero is a valid, spent balance and
    // does not bring the initial coins again.
    if (m_Model.Amount() < 0) {
        const auto config = m_Config.GetDataOrDefault<CurrencyCoinsRemoteConfig>(CurrencyCoinsRemoteConfigKey);
        TrackChanges(m_Model, InitialAmountReason).SetAmount(config.InitialAmount);
    }
    m_Rewards.AddRewardCollector(CurrencyCoinsName, *this);
}

void CurrencyCoinsService::AddCoins(const std::string& reason, std::int64_t count, const Json& extraParams)
{
    // A report that is armed for no change would claim the next one as well.
    if (count != 0)
        TrackChanges(m_Model, reason, extraParams).SetAmount(m_Model.Amount() + count);
    // Fired for a count of zero too, though the model is untouched then.
    CoinsAmountChanged.SafeInvoke(CoinsAmount());
}

bool CurrencyCoinsService::TryChargeCoins(const std::string& reason, std::int64_t count, const Json& extraParams)
{
    // Spending the exact balance is allowed: with 100 coins, a charge of 100 leaves 0 and one of
    // 101 is refused.
    if (m_Model.Amount() < count) {
        OnCoinsNotEnough.SafeInvoke(reason, count, extraParams);
        return false;
    }
    AddCoins(reason, -count, extraParams);
    return true;
}

void CurrencyCoinsService::Collect(
    const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams)
{
    AddCoins(reason, info.Reward->Amount, extraParams);
}

} // namespace Features::CurrencyCoins
