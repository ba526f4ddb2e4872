/*
 * Answers whether social features, or one network, are switched on in the remote config. Each
 * question reads the config anew through Read, so a changed value counts from the next call.
 */
#include "game/features/player/socialfeatures/SocialFeaturesService.h"

#include "game/features/player/socialfeatures/SocialFeaturesConstants.h"

namespace Features::SocialFeatures {

std::optional<SocialFeaturesRemoteConfig> SocialFeaturesService::Read() const
{
    try {
        return m_Config.GetDataAndConvert<SocialFeaturesRemoteConfig>(SocialFeaturesConstants::RemoteConfigKey);
    } catch (const std::exception& error) {
        // A damaged value leaves everything on, as a missing one does.
        LoggerCreator::ForChannel("SocialFeatures").Error(error, "SocialFeatures can't be read");
        return std::nullopt;
    }
}

bool SocialFeaturesService::IsEnabled() const
{
    const auto config = Read();
    return !config || !config->Disabled;
}

bool SocialFeaturesService::IsNetworkEnabled(const std::string& network) const
{
    const auto config = Read();
    // The match is exact and case-sensitive. The overall Disabled switch plays no part here, so
    // callers ask IsEnabled as well.
    return !config || !config->DisabledNetworks || std::ranges::count(*config->DisabledNetworks, network) == 0;
}

} // namespace Features::SocialFeatures
