/*
 * Tracks which resource keys a live operation lists, and downloads, reports on and deletes them.
 * PreloadResources writes an announcement to both m_Known and the storage, saves, then starts the
 * downloads; Init refills m_Known from the storage, so PreloadAllResources has nothing to fetch
 * until one of the two has run. Progress queries take the keys from m_Known and their states from
 * m_Downloads, while DeleteOldResources decides from the storage. Download states live in memory
 * alone, so a new instance starts without them.
 */
#include "kestrel/template/liveops/resources/LiveOpsResourcesService.h"

namespace Kestrel::Template::Features::LiveOps::Resources {
namespace {

Downloading::DownloadingServiceScheme SchemeOf(const std::string& key)
{
    return {key, Downloading::DownloadingServiceConstants::ContentTypes::AssetBundle};
}

} // namespace

ResourceKeys LiveOpsResourcesService::Known::AllKeys() const
{
    ResourceKeys keys = Resources;
    // Duplicates stay: a key in both lists comes out twice.
    if (SharedResources)
        std::ranges::copy(*SharedResources, std::back_inserter(keys));
    return keys;
}

void LiveOpsResourcesService::Init()
{
    for (const std::string& id : m_Storage.GetAllKnownLiveOps())
        m_Known[id] = {m_Storage.GetResources(id), m_Storage.GetSharedResources(id)};
}

void LiveOpsResourcesService::PreloadResources(const std::vector<const ILiveOpsResourcesProvider*>& providers)
{
    const std::int64_t now = m_Time.GetCurrentTimestamp();
    std::vector<Known> selection;
    for (const ILiveOpsResourcesProvider* provider : providers) {
        const std::string id = provider->LiveOpsId();
        const Known announced{provider->GetResources(), provider->GetSharedResources()};
        m_Known[id] = announced;
        // Also when they are the same: a loaded player state may lack them.
        m_Storage.SetResources(id, announced.Resources, announced.SharedResources);
        m_Storage.SetDoNotDelete(id, provider->DoNotDelete());
        m_Storage.SetUsageTime(id, now);
        m_Storage.SetLifetime(id, provider->ResourcesLifetime());
        selection.push_back(announced);
    }
    // The setters change memory alone, so one save covers the whole batch.
    m_Storage.SaveStorage();
    StartDownloads(selection);
}

void LiveOpsResourcesService::PreloadAllResources()
{
    StartDownloads(m_Known.Values());
}

// The tasks are not awaited, so a slow key does not hold up the ones after it.
void LiveOpsResourcesService::StartDownloads(const std::vector<Known>& selection)
{
    for (const Known& known : selection) {
        for (const std::string& key : known.AllKeys())
            Download(key);
    }
}

// Takes the key by value because the coroutine outlives the temporary list the caller iterates
// over.
Task<> LiveOpsResourcesService::Download(std::string key)
{
    // A Failed key passes this check, so the next preload that lists it tries again.
    if (IsIn(DownloadState::Downloaded, key) || IsIn(DownloadState::Downloading, key))
        co_return;

    const auto state = std::make_shared<DownloadState>(DownloadState::Downloading);
    // Entered before the first suspension, so a second request for the key returns early. If
    // DeleteUnlisted erases the entry meanwhile, the result goes to the detached state and cannot
    // mark a newer download of the same key.
    m_Downloads[key] = state;
    const auto result = co_await m_Downloading.Download(SchemeOf(key));
    *state = result.Succeeded() ? DownloadState::Downloaded : DownloadState::Failed;
}

bool LiveOpsResourcesService::IsIn(DownloadState state, const std::string& key) const
{
    const auto download = m_Downloads.find(key);
    return download != m_Downloads.end() && *download->second == state;
}

// Shared resources do not count, and an empty list counts as downloaded.
bool LiveOpsResourcesService::IsResourcesDownloaded(const std::string& liveOpsId) const
{
    const Known* known = m_Known.TryGet(liveOpsId);
    if (!known) {
        m_Logger.Error("IsResourcesDownloaded: the resources are not known for given id = {0}", liveOpsId);
        return true;
    }
    return std::ranges::all_of(
        known->Resources, [this](const auto& key) { return IsIn(DownloadState::Downloaded, key); });
}

bool LiveOpsResourcesService::IsResourceDownloading(const std::string& liveOpsId) const
{
    const Known* known = m_Known.TryGet(liveOpsId);
    if (!known) {
        m_Logger.Error("IsResourceDownloading: resources are not known for id = {0}", liveOpsId);
        return false;
    }
    return std::ranges::any_of(
        known->Resources, [this](const auto& key) { return IsIn(DownloadState::Downloading, key); });
}

Task<std::int64_t> LiveOpsResourcesService::GetDownloadPercent(std::string liveOpsId)
{
    if (!m_Known.contains(liveOpsId)) {
        m_Logger.Error("GetDownloadPercent: resources for id = {0} are unknown", liveOpsId);
        co_return 0;
    }
    // A copy, because m_Known may change while the coroutine is suspended below.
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
    // Failed or unrequested keys add nothing to the sum but still count in the divisor.
    for (const std::string& key : underWay)
        sum += 100 * co_await m_Downloading.GetDownloadProgress(SchemeOf(key));
    // The cast truncates, so adding 0.5 rounds to the nearest: keys at 100, 50 and 0 give 50.5 and
    // so 50. The clamp turns 100.5 back into 100.
    co_return static_cast<std::int64_t>(std::clamp(sum / static_cast<float>(keys.size()) + 0.5f, 0.0f, 100.0f));
}

bool LiveOpsResourcesService::IsAnythingDownloading() const
{
    return std::ranges::any_of(
        m_Downloads, [](const auto& entry) { return *entry.second == DownloadState::Downloading; });
}

// The limit is inclusive: with a lifetime of 50, an operation used at 100 is kept at 149 and
// expired at 150.
bool LiveOpsResourcesService::HasExpired(const std::string& id, std::int64_t now) const
{
    return !m_Storage.GetDoNotDelete(id) && now - m_Storage.GetUsageTime(id) >= m_Storage.GetLifetime(id);
}

void LiveOpsResourcesService::DeleteOldResources()
{
    const std::int64_t now = m_Time.GetCurrentTimestamp();
    std::vector<std::string> expired;
    std::ranges::copy_if(m_Storage.GetAllKnownLiveOps(), std::back_inserter(expired),
        [&](const std::string& id) { return HasExpired(id, now); });

    for (const std::string& id : expired) {
        const ResourceKeys resources = m_Storage.GetResources(id);
        const auto shared = m_Storage.GetSharedResources(id);
        // Must come before DeleteUnlisted, which searches the storage: an operation still stored
        // would protect its own keys. That is also why both lists are copied first.
        m_Storage.RemoveResourcesInformation(id);
        m_Known.erase(id);
        DeleteUnlisted(resources);
        DeleteUnlisted(shared.value_or(ResourceKeys()));
    }
    if (!expired.empty())
        m_Storage.SaveStorage();
}

void LiveOpsResourcesService::DeleteUnlisted(const ResourceKeys& keys)
{
    Downloading::DownloadingServiceSchemes schemes;
    for (const std::string& key : keys) {
        // A live operation that is still stored keeps what it lists, and an expired one gives it up in its own turn.
        const auto listsKey = [&](const std::string& id) {
            const Known stored{m_Storage.GetResources(id), m_Storage.GetSharedResources(id)};
            return std::ranges::count(stored.AllKeys(), key) > 0;
        };
        if (std::ranges::any_of(m_Storage.GetAllKnownLiveOps(), listsKey))
            continue;
        // Without this the key would still pass for downloaded, and a later announcement would not
        // fetch it again.
        m_Downloads.erase(key);
        schemes.push_back(SchemeOf(key));
    }
    if (!schemes.empty())
        m_Downloading.Delete(std::move(schemes));
}

} // namespace Kestrel::Template::Features::LiveOps::Resources
