/*
 * Keeps the latest version text for analytics and renews it whenever the configuration service
 * announces an update.
 */
#pragma once

#include "kestrel/template/configversions/IConfigVersionsAnalytics.h"

namespace Kestrel::Template::Configs {

class ConfigVersionsAnalytics final : public IConfigVersionsAnalytics, public Owner {
public:
    static constexpr auto ConfigSynonymsKey = "ConfigSynonyms";
    static constexpr auto ConfigVersionParameterName = "ConfigVersion";

    void Init(IConfigService& configService) override;
    std::optional<std::string> GetVersions() const override { return m_CachedVersions; }

private:
    void ReadVersions();
    std::optional<int> ReadVersion(const std::string& key) const;

    // Not owned, and null until Init. ReadVersions uses it unchecked, so Init sets it before
    // subscribing.
    IConfigService* m_ConfigService = nullptr;
    // Empty before Init and whenever a refresh finds no readable version.
    std::optional<std::string> m_CachedVersions;
};

} // namespace Kestrel::Template::Configs
