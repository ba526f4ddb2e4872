#include "kestrel/platform/socialauthentication/SocialAuthenticationConfigsHolderAsset.h"

#include "engine/core/Resources.h"

namespace Kestrel::Platform::SocialAuthentication {
namespace {

struct ReaderTable {
    std::map<std::string, SocialAuthenticationNetworkConfigAssetReader> Readers;
};

struct CachedHolder {
    std::shared_ptr<const SocialAuthenticationConfigsHolderAsset> Asset;
};

} // namespace

std::map<std::string, SocialAuthenticationNetworkConfigAssetReader>& SocialAuthenticationConfigsHolderAsset::Readers()
{
    return Static<ReaderTable>().Readers;
}

SocialAuthenticationConfigsHolderAsset SocialAuthenticationConfigsHolderAsset::Parse(const std::string& text)
{
    SocialAuthenticationConfigsHolderAsset holder;
    const Json json = Json::Parse(text);
    const Json* entries = json.Find("m_NetworkConfigs");
    if (!entries || entries->IsNull())
        return holder;
    for (const Json& entry : entries->Elements()) {
        const Json* type = entry.IsObject() ? entry.Find("$type") : nullptr;
        const auto reader = type && type->IsString() ? Readers().find(type->AsString()) : Readers().end();
        // A missing entry, as an asset that was deleted would leave.
        holder.NetworkConfigs.push_back(reader == Readers().end() ? nullptr : reader->second(entry));
    }
    return holder;
}

Task<std::shared_ptr<const SocialAuthenticationConfigsHolderAsset>> SocialAuthenticationConfigsHolderAsset::
    GetInstance()
{
    if (const auto cached = Static<CachedHolder>().Asset)
        co_return cached;
    co_await Wait::NextFrame();
    if (const auto cached = Static<CachedHolder>().Asset)
        co_return cached;
    const auto text = Resources::ReadText(std::string(Path) + ".json");
    if (!text)
        throw KeyNotFoundException(
            Format("Can't find SocialAuthenticationConfigsHolderAsset object at path = {0}.asset", Path));
    auto asset = std::make_shared<const SocialAuthenticationConfigsHolderAsset>(Parse(*text));
    Static<CachedHolder>().Asset = asset;
    co_return asset;
}

std::vector<SocialAuthenticationConfigPtr> SocialAuthenticationConfigsHolderAsset::GetConfigs() const
{
    std::vector<SocialAuthenticationConfigPtr> configs;
    for (const auto& asset : NetworkConfigs) {
        if (!asset)
            continue;
        if (auto config = asset->ToConfig())
            configs.push_back(std::move(config));
    }
    return configs;
}

} // namespace Kestrel::Platform::SocialAuthentication
