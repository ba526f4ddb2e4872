#include "kestrel/template/liveops/resources/LiveOpsResourcesService.h"

namespace Kestrel::Template::Features::LiveOps::Resources {
namespace {

using Pack = LiveOpsResourcesServiceStorage::Pack;

Downloading::DownloadingServiceScheme SchemeOf(const std::string& key)
{
    return {key, Downloading::DownloadingServiceConstants::ContentTypes::AssetBundle};
}

ResourceKeys AllKeysOf(const Pack& pack)
{
    ResourceKeys keys = pack.Resources;
    if (pack.SharedResources)
        std::ranges::copy(*pack.SharedResources, std::back_inserter(keys));
    return keys;
}

bool HasExpired(const Pack& pack, std::int64_t now)
{
    return !pack.DoNotDelete && now - std::max<std::int64_t>(pack.UsageTime, 0) >= pack.Lifetime;
}

} // namespace

void LiveOpsResourcesService::PreloadResources(const std::vector<const ILiveOpsResourcesProvider*>& providers)
{
    const std::int64_t now = m_Time.GetCurrentTimestamp();
    std::vector<Pack> announced;
    for (const ILiveOpsResourcesProvider* provider : providers) {
        const Pack pack{.UsageTime = now,
            .DoNotDelete = provider->DoNotDelete(),
            .Lifetime = provider->ResourcesLifetime(),
            .Resources = provider->GetResources(),
            .SharedResources = provider->GetSharedResources()};
        m_Known[provider->LiveOpsId()] = pack;
        m_Storage.Packs[provider->LiveOpsId()] = pack;
        announced.push_back(pack);
    }
    m_Storage.Save();
    StartDownloads(announced);
}

void LiveOpsResourcesService::PreloadAllResources()
{
    StartDownloads(m_Known.Values());
}

void LiveOpsResourcesService::StartDownloads(const std::vector<Pack>& packs)
{
    for (const Pack& pack : packs) {
        for (const std::string& key : AllKeysOf(pack))
            Download(key);
    }
}

Task<> LiveOpsResourcesService::Download(std::string key)
{
    if (IsIn(DownloadState::Downloaded, key) || IsIn(DownloadState::Downloading, key))
        co_return;

    const auto state = std::make_shared<DownloadState>(DownloadState::Downloading);
    m_Downloads[key] = state;
    const auto result = co_await m_Downloading.Download(SchemeOf(key));
    *state = result.Succeeded() ? DownloadState::Downloaded : DownloadState::Failed;
}

bool LiveOpsResourcesService::IsIn(DownloadState state, const std::string& key) const
{
    const auto download = m_Downloads.find(key);
    return download != m_Downloads.end() && *download->second == state;
}

bool LiveOpsResourcesService::IsResourcesDownloaded(const std::string& liveOpsId) const
{
    const Pack* pack = m_Known.TryGet(liveOpsId);
    if (!pack) {
        m_Logger.Error("IsResourcesDownloaded: the resources are not known for given id = {0}", liveOpsId);
        return true;
    }
    return std::ranges::all_of(
        pack->Resources, [this](const auto& key) { return IsIn(DownloadState::Downloaded, key); });
}

bool LiveOpsResourcesService::IsResourceDownloading(const std::string& liveOpsId) const
{
    const Pack* pack = m_Known.TryGet(liveOpsId);
    if (!pack) {
        m_Logger.Error("IsResourceDownloading: resources are not known for id = {0}", liveOpsId);
        return false;
    }
    return std::ranges::any_of(
        pack->Resources, [this](const auto& key) { return IsIn(DownloadState::Downloading, key); });
}

Task<std::int64_t> LiveOpsResourcesService::GetDownloadPercent(std::string liveOpsId)
{
    if (!m_Known.contains(liveOpsId)) {
        m_Logger.Error("GetDownloadPercent: resources for id = {0} are unknown", liveOpsId);
        co_return 0;
    }
    const ResourceKeys keys = m_Known.at(liveOpsId).Resources;
    if (keys.empty())
        co_return 100;

    float sum = 0;
    ResourceKeys underWay;
    for (const std::string& key : keys) {
        if (IsIn(DownloadState::Downloaded, key))
            sum += 100;
        else if (IsIn(DownloadState::Downloading, key))
            underWay.push_back(key);
    }
    for (const std::string& key : underWay)
        sum += 100 * co_await m_Downloading.GetDownloadProgress(SchemeOf(key));
    co_return static_cast<std::int64_t>(std::clamp(sum / static_cast<float>(keys.size()) + 0.5f, 0.0f, 100.0f));
}

bool LiveOpsResourcesService::IsAnythingDownloading() const
{
    return std::ranges::any_of(
        m_Downloads, [](const auto& entry) { return *entry.second == DownloadState::Downloading; });
}

void LiveOpsResourcesService::DeleteOldResources()
{
    const std::int64_t now = m_Time.GetCurrentTimestamp();
    const auto packs = m_Storage.Packs;
    for (const auto& [id, pack] : packs) {
        if (!HasExpired(pack, now))
            continue;
        m_Storage.Packs.erase(id);
        m_Known.erase(id);
        DeleteUnlisted(pack.Resources);
        DeleteUnlisted(pack.SharedResources.value_or(ResourceKeys()));
    }
    if (m_Storage.Packs.size() != packs.size())
        m_Storage.Save();
}

void LiveOpsResourcesService::DeleteUnlisted(const ResourceKeys& keys)
{
    Downloading::DownloadingServiceSchemes schemes;
    for (const std::string& key : keys) {
        const auto listsKey = [&key](
                                  const auto& entry) { return std::ranges::count(AllKeysOf(entry.second), key) > 0; };
        if (std::ranges::any_of(m_Storage.Packs, listsKey))
            continue;
        m_Downloads.erase(key);
        schemes.push_back(SchemeOf(key));
    }
    if (!schemes.empty())
        m_Downloading.Delete(std::move(schemes));
}

} // namespace Kestrel::Template::Features::LiveOps::Resources
