#pragma once

#include "hosted/assetbundles/IAssetBundles.h"

#include <map>

namespace Hosted {

/// Every asset ships with the game, so a built-in key or folder counts as downloaded and any other is unknown.
/// To see how a feature waits for its content, have a key play the part of a remote one.
class LocalAssetBundles final : public IAssetBundles, public Owner {
public:
    static constexpr std::int64_t BytesPerSecond = 1'000'000;

    struct Remote {
        std::int64_t Bytes = BytesPerSecond;
        bool IsCached = false;
        std::optional<AssetBundleError> SizeError;
        std::optional<AssetBundleError> DownloadError;
    };

    void MakeRemote(const std::string& key, Remote remote) { m_Remotes[key] = std::move(remote); }

    Task<AssetBundleSize> GetDownloadSize(std::string key) override;
    AssetBundleDownload DownloadDependencies(const std::string& key) override;
    void ClearDependencyCache(const std::string& key) override;

private:
    AssetBundleSize SizeOf(const std::string& key) const;
    Task<std::optional<AssetBundleError>> Transfer(std::string key, std::shared_ptr<float> progress);

    std::map<std::string, Remote> m_Remotes;
};

} // namespace Hosted
