#pragma once

#include <cstdint>

namespace Kestrel::Template::InstallTime {

class IInstallTimeService {
public:
    virtual ~IInstallTimeService() = default;

    /// The first start on this device, in seconds of the application clock.
    virtual std::int64_t InstallTime() const = 0;
    virtual void Init() = 0;
    /// Lowers the install time to an earlier one; only the first call of an installation counts.
    virtual void Migrate(std::int64_t previousInstallTime) = 0;
};

} // namespace Kestrel::Template::InstallTime
