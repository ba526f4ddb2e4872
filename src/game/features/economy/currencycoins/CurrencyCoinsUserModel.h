#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::CurrencyCoins {

class CurrencyCoinsUserModel : public BaseSaveModel<CurrencyCoinsUserModel> {
public:
    /// Negative until the starting amount has been granted.
    SAVED_PROPERTY(std::int64_t, Amount, -1)

    RECORD(As("Amount", m_Amount))
};

} // namespace Features::CurrencyCoins
