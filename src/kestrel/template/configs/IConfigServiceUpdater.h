#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Configs {

/// Refreshes the configuration in two steps, one at a time. A call made while another runs does nothing.
class IConfigServiceUpdater {
public:
    virtual ~IConfigServiceUpdater() = default;

    virtual bool HasDataToApply() const = 0;
    /// Fetches without applying.
    virtual Task<> RequestData(bool force) = 0;
    virtual Task<> ApplyData() = 0;
};

} // namespace Kestrel::Template::Configs
