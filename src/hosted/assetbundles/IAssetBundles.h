#pragma once

#include "engine/core/Core.h"

namespace Hosted {

struct AssetBundleError {
    enum class Kind { InvalidKey, RemoteProvider, Other };

    Kind Cause = Kind::Other;
    /// What the remote provider's server answered, if it did.
    std::optional<int> HttpStatus;
    std::shared_ptr<const AssetBundleError> Inner;
};

struct AssetBundleSize {
    /// What is still to be downloaded; 0 when everything is at hand.
    std::int64_t Bytes = 0;
    std::optional<AssetBundleError> Error;
};

struct AssetBundleDownload {
    /// Gives the error, if there was one.
    Task<std::optional<AssetBundleError>> Finished;
    /// From 0 to 1.
    std::shared_ptr<const float> Progress;
};

/// Delivers the bundles behind asset keys into the device's cache.
class IAssetBundles {
public:
    virtual ~IAssetBundles() = default;

    virtual Task<AssetBundleSize> GetDownloadSize(std::string key) = 0;
    virtual AssetBundleDownload DownloadDependencies(const std::string& key) = 0;
    virtual void ClearDependencyCache(const std::string& key) = 0;
};

} // namespace Hosted
