/*
 * Keeps the coin balance in the saved model. Rewards and charges both go through AddCoins, which
 * limits the result, reports a real change and notifies listeners.
 */
#include "game/features/economy/currencycoins/CurrencyCoinsService.h"

#include "engine/core/Amounts.h"
#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "kestrel/platform/serializableusermodel/StoredBalance.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"

namespace Features::CurrencyCoins {

using namespace CurrencyCoinsConstants;
using Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges;

void CurrencyCoinsService::Init()
{
    // Negative means not yet granted, as with the default of -1. Writing zero or more ends that
    // state, so later starts skip the grant.
    if (m_Model.Amount() < 0) {
        const auto config = m_Config.GetDataOrDefault<CurrencyCoinsRemoteConfig>(CurrencyCoinsRemoteConfigKey);
        const auto start = Kestrel::Platform::SerializableUserModel::StartingBalance(
            m_Model, "Amount", m_Model.Amount(), config.InitialAmount);
        // With no starting value the balance becomes 0.
        TrackChanges(m_Model, InitialAmountReason).SetAmount(start.value_or(0));
    }
    m_Rewards.AddRewardCollector(CurrencyCoinsName, *this);
}

void CurrencyCoinsService::AddCoins(const std::string& reason, std::int64_t count, const Json& extraParams)
{
    bool wasCut = false;
    // The result stays between 0 and Largest: 300 coins less 100000 gives 0 and sets wasCut.
    const std::int64_t amount = Engine::Amounts::Change(m_Model.Amount(), count, Engine::Amounts::Largest, &wasCut);
    if (wasCut)
        m_Logger.Error("A change of {0} coins ({1}) would leave {2} out of range; the balance is now {3}", count,
            reason, m_Model.Amount(), amount);
    // A report that is armed for no change would claim the next one as well.
    if (amount != m_Model.Amount())
        TrackChanges(m_Model, reason, extraParams).SetAmount(amount);
    // Raised even when the balance stayed the same.
    CoinsAmountChanged.SafeInvoke(CoinsAmount());
}

bool CurrencyCoinsService::TryChargeCoins(const std::string& reason, std::int64_t count, const Json& extraParams)
{
    // A negative price is refused because negating it below would add coins. A price equal to the
    // balance passes and leaves 0.
    if (count < 0 || m_Model.Amount() < count) {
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
