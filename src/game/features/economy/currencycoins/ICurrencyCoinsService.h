#pragma once

#include "engine/core/Core.h"

namespace Features::CurrencyCoins {

/// The player's coins. Every change is reported to analytics under its reason.
class ICurrencyCoinsService {
public:
    virtual ~ICurrencyCoinsService() = default;

    /// The new balance.
    Event<std::int64_t> CoinsAmountChanged;
    /// The reason, price and extra parameters of a refused charge. The shop opens for it unless a popup is open.
    Event<std::string, std::int64_t, Json> OnCoinsNotEnough;

    virtual void Init() = 0;
    virtual std::int64_t CoinsAmount() const = 0;
    virtual void AddCoins(const std::string& reason, std::int64_t count, const Json& extraParams = {}) = 0;
    virtual bool TryChargeCoins(const std::string& reason, std::int64_t count, const Json& extraParams = {}) = 0;
};

} // namespace Features::CurrencyCoins
