#pragma once

#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Features::RewardsService {

/// The totals of the rewards collected since it was made, by type, whatever their reason: what the testers' screens
/// show of them.
class CollectedRewardsTally final : public Owner {
public:
    explicit CollectedRewardsTally(IRewardsService& rewardsService);

    /// Names the type whose total changed or went.
    Event<std::string> CurrencyChangedEvent;

    /// 0 for an unknown type.
    std::int64_t GetCurrency(const std::string& type) const { return m_Currencies.GetOr(type); }
    void ResetCurrency(const std::string& type);
    void RemoveCurrency(const std::string& type);
    std::vector<std::string> GetAllCurrencies() const { return m_Currencies.Keys(); }

private:
    OrderedMap<std::string, std::int64_t> m_Currencies;
};

} // namespace Kestrel::Template::Features::RewardsService
