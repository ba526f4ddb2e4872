#pragma once

#include "kestrel/platform/socialauthentication/SocialAuthenticationTypes.h"

#include <map>

namespace Kestrel::Platform::SocialAuthentication {

/// The base of one network's settings asset.
class SocialAuthenticationNetworkConfigAsset {
public:
    virtual ~SocialAuthenticationNetworkConfigAsset() = default;

    /// The network's record, or null.
    virtual SocialAuthenticationConfigPtr ToConfig() const = 0;
};

using SocialAuthenticationNetworkConfigAssetPtr = std::shared_ptr<const SocialAuthenticationNetworkConfigAsset>;

/// Reads one entry of the holder, named by its "$type".
using SocialAuthenticationNetworkConfigAssetReader =
    std::function<SocialAuthenticationNetworkConfigAssetPtr(const Json&)>;

/// The built-in settings asset that lists the networks' settings assets, each entry with its class name as "$type":
///
///     {"m_NetworkConfigs": [{"$type": "GoogleSignInAuthenticationNetworkConfigAsset", "m_RequestEmail": true}]}
class SocialAuthenticationConfigsHolderAsset {
public:
    static constexpr auto Path = "Configs/Auth/SocialAuthenticationConfigsHolderAsset";

    /// A network's module makes its asset type known before the holder is first loaded.
    template <class Asset>
    static void RegisterAssetType()
    {
        Readers()[std::string(TypeName<Asset>())] = [](const Json& entry) -> SocialAuthenticationNetworkConfigAssetPtr {
            return std::make_shared<const Asset>(FromJson<Asset>(entry));
        };
    }

    /// Loaded once for the process, on a later frame. Fails when the asset is missing.
    static Task<std::shared_ptr<const SocialAuthenticationConfigsHolderAsset>> GetInstance();
    /// Reads the asset's text; entries of an unknown type are left out.
    static SocialAuthenticationConfigsHolderAsset Parse(const std::string& text);

    /// Each present entry's record, in order, without the null ones.
    std::vector<SocialAuthenticationConfigPtr> GetConfigs() const;

    std::vector<SocialAuthenticationNetworkConfigAssetPtr> NetworkConfigs;

private:
    static std::map<std::string, SocialAuthenticationNetworkConfigAssetReader>& Readers();
};

} // namespace Kestrel::Platform::SocialAuthentication
