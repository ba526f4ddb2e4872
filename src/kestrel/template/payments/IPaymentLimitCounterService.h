#pragma once

#include <cstdint>
#include <string>

namespace Kestrel::Template::Features::Payments {

/// Counts the purchases of offers that have a limit.
class IPaymentLimitCounterService {
public:
    virtual ~IPaymentLimitCounterService() = default;

    virtual void Init() = 0;
    virtual std::int64_t GetCounter(const std::string& paymentVirtualId) const = 0;
    virtual void IncreaseCounter(const std::string& paymentVirtualId) = 0;
};

} // namespace Kestrel::Template::Features::Payments
