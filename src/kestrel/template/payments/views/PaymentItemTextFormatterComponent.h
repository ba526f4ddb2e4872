#pragma once

#include "engine/scene/Component.h"

namespace Kestrel::Template::Features::Payments {

/// The product widget's text forms. Derive from it for others.
class PaymentItemTextFormatterComponent : public Component {
    Q_OBJECT

public:
    virtual std::string FormatPrice(float price) const;
    virtual std::string FormatCoinsReward(std::int64_t reward) const;
    virtual std::string FormatTimer(std::int64_t secondsLeft, std::int64_t timestamp) const;
};

} // namespace Kestrel::Template::Features::Payments
