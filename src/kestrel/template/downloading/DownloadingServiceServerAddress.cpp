/*
 * Builds the addresses that content is fetched from and the paths it is stored under. The asset
 * supplies the server's URL and is loaded on first use. ToObject turns it into an address object,
 * whose environment folder is fixed when it is constructed.
 */
#include "kestrel/template/downloading/DownloadingServiceServerAddress.h"

#include "engine/core/Resources.h"
#include "engine/device/AppInfo.h"
#include "engine/device/DataFolder.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::Features::Downloading {
namespace {

std::string Join(std::string_view base, std::string_view path)
{
    return (std::filesystem::path(base) / path).string();
}

} // namespace

DownloadingServiceServerAddress::DownloadingServiceServerAddress(std::string_view serverUrl)
    : m_ServerAddress(Join(serverUrl, AppInfo::IsDevelopment() ? "Development/" : "Production/"))
{
}

std::string DownloadingServiceServerAddress::AppendToServerAddress(std::string_view path) const
{
    // Names and versions come from remote values: none of their marks may change what the address asks for.
    return Join(m_ServerAddress, EscapeUrlPath(path));
}

std::string DownloadingServiceServerAddress::DownloadingFolder() const
{
    return DataFolder::Persistent().string();
}

std::string DownloadingServiceServerAddress::AppendToDownloadingFolder(std::string_view path) const
{
    return Join(DownloadingFolder(), path);
}

const DownloadingServiceServerAddressAsset& DownloadingServiceServerAddressAsset::Instance()
{
    // The slot outlives the call, so a loaded asset is reused. A failed load leaves it empty, and
    // the next call tries again.
    auto& instance = Static<std::optional<DownloadingServiceServerAddressAsset>>();
    if (!instance)
        instance = Resources::Load<DownloadingServiceServerAddressAsset>(SettingsPath);
    if (!instance)
        throw Exception(
            Format("Can't find DownloadingServiceServerAddressAsset object at path = {0}.asset", SettingsPath));
    return *instance;
}

std::shared_ptr<DownloadingServiceServerAddress> DownloadingServiceServerAddressAsset::ToObject() const
{
    return std::make_shared<DownloadingServiceServerAddress>(Settings::Get("CONTENT_SERVER", m_ServerUrl));
}

} // namespace Kestrel::Template::Features::Downloading
