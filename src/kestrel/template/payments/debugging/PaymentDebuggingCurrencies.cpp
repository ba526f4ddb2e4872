#include "kestrel/template/payments/debugging/PaymentDebuggingCurrencies.h"

#include "engine/core/Amounts.h"

namespace Kestrel::Template::Features::Payments::Debugging {

PaymentDebuggingCurrencies::PaymentDebuggingCurrencies(RewardsService::IRewardsService& rewardsService)
{
    rewardsService.OnRewardsCollected.Subscribe(
        this, [this](const std::string&, const RewardsService::RewardsCollectionResult& result, const Json&) {
            for (const auto& info : result.Information) {
                m_Currencies[info.Reward->Type] =
                    Engine::Amounts::Add(m_Currencies[info.Reward->Type], info.Reward->Amount);
                CurrencyChangedEvent.SafeInvoke(info.Reward->Type);
            }
        });
}

void PaymentDebuggingCurrencies::ResetCurrency(const std::string& type)
{
    if (!m_Currencies.contains(type))
        return;
    m_Currencies[type] = 0;
    CurrencyChangedEvent.SafeInvoke(type);
}

void PaymentDebuggingCurrencies::RemoveCurrency(const std::string& type)
{
    if (m_Currencies.erase(type) > 0)
        CurrencyChangedEvent.SafeInvoke(type);
}

} // namespace Kestrel::Template::Features::Payments::Debugging
