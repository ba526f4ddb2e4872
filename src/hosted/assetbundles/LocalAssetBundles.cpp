/*
 * Simulates bundle downloads: keys registered through MakeRemote take time in proportion to their
 * size, while shipped resources need no transfer. A transfer asks for the size first, then
 * advances a shared progress value frame by frame and at the end marks the key as cached, so that
 * later size queries give 0 until the cache entry is cleared.
 */
#include "hosted/assetbundles/LocalAssetBundles.h"

#include "engine/core/Resources.h"
#include "engine/device/Network.h"

namespace Hosted {
namespace {

// A key may leave out its extension: "menu/title" matches "menu/title.png". A folder counts once
// it lists anything.
bool IsBuiltIn(const std::string& key)
{
    const auto exists = [&key](const char* extension) { return Resources::Exists(key + extension); };
    const auto extensions = {".qml", ".json", ".svg", ".png", ".wav", ""};
    return !key.empty() && (std::ranges::any_of(extensions, exists) || !Resources::List(key).empty());
}

} // namespace

Task<AssetBundleSize> LocalAssetBundles::GetDownloadSize(std::string key)
{
    co_await Wait::NextFrame();
    co_return SizeOf(key);
}

AssetBundleDownload LocalAssetBundles::DownloadDependencies(const std::string& key)
{
    const auto progress = std::make_shared<float>();
    return {Transfer(key, progress), progress};
}

void LocalAssetBundles::ClearDependencyCache(const std::string& key)
{
    if (const auto remote = m_Remotes.find(key); remote != m_Remotes.end())
        remote->second.IsCached = false;
}

AssetBundleSize LocalAssetBundles::SizeOf(const std::string& key) const
{
    // Registered keys are looked up first, so they override shipped resources of the same name.
    if (const auto found = m_Remotes.find(key); found != m_Remotes.end()) {
        const Remote& remote = found->second;
        return {remote.IsCached || remote.SizeError ? 0 : remote.Bytes, remote.SizeError};
    }
    if (IsBuiltIn(key))
        return {};
    return {.Error = AssetBundleError{AssetBundleError::Kind::InvalidKey}};
}

Task<std::optional<AssetBundleError>> LocalAssetBundles::Transfer(std::string key, std::shared_ptr<float> progress)
{
    const auto size = co_await GetDownloadSize(key);
    // Leaving on 0 bytes also keeps a zero out of the division below.
    if (size.Error || size.Bytes == 0)
        co_return size.Error;

    const Stopwatch stopwatch;
    while (*progress < 1) {
        if (!Network::IsOnline())
            co_return AssetBundleError{AssetBundleError::Kind::RemoteProvider};
        if (const auto& error = m_Remotes.at(key).DownloadError)
            co_return error;
        // For 2,000,000 bytes, half a second gives 0.5 * 1,000,000 / 2,000,000 = 0.25.
        co_await Wait::NextFrame();
        *progress = static_cast<float>(std::min(1.0, stopwatch.ElapsedSeconds() * BytesPerSecond / size.Bytes));
    }
    m_Remotes.at(key).IsCached = true;
    co_return std::nullopt;
}

} // namespace Hosted
