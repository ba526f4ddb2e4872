#pragma once

#include "kestrel/template/configs/IConfigService.h"

namespace Kestrel::Template::Configs {

/// Tells analytics which version of each remote record the player has.
class IConfigVersionsAnalytics {
public:
    virtual ~IConfigVersionsAnalytics() = default;

    virtual void Init(IConfigService& configService) = 0;

    /// JSON such as {"3":12}: each record's number in "ConfigSynonyms" with its "ConfigVersion".
    /// Nothing while no record has a version.
    virtual std::optional<std::string> GetVersions() const = 0;
    bool IsReady() const { return GetVersions().has_value(); }
};

} // namespace Kestrel::Template::Configs
