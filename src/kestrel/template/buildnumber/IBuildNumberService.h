#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::BuildNumber {

namespace BuildNumberConstants {
inline constexpr auto BuildNumberConfigName = "BuildNumberConfig";
}

/// Whoever packages the game stamps the number into this asset.
struct BuildNumberConfig {
    std::string BuildNumber;

    RECORD(As("m_BuildNumber", BuildNumber))
};

class IBuildNumberService {
public:
    virtual ~IBuildNumberService() = default;

    virtual void Init(const BuildNumberConfig& buildNumberConfig) = 0;
    /// Nothing for a build without the asset.
    virtual std::optional<std::string> BuildNumber() const = 0;
};

} // namespace Kestrel::Template::BuildNumber
