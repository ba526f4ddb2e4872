/*
 * Declares the remote switches for social features and the service that reads them; nothing is
 * cached between calls.
 */
#pragma once

#include "game/features/player/socialfeatures/ISocialFeaturesService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::SocialFeatures {

struct SocialFeaturesRemoteConfig {
    bool Disabled = false;
    // Optional, so that a missing or null list is accepted and disables no network.
    std::optional<std::vector<std::string>> DisabledNetworks;

    RECORD(Disabled, DisabledNetworks)
};

class SocialFeaturesService final : public ISocialFeaturesService {
public:
    explicit SocialFeaturesService(Kestrel::Template::Configs::IConfigService& config) : m_Config(config) {}

    bool IsEnabled() const override;
    bool IsNetworkEnabled(const std::string& network) const override;

private:
    // Gives nullopt when the conversion throws; both public methods take that as enabled.
    std::optional<SocialFeaturesRemoteConfig> Read() const;

    Kestrel::Template::Configs::IConfigService& m_Config;
};

} // namespace Features::SocialFeatures
