#pragma once

#include "kestrel/template/downloading/IDownloadingService.h"

namespace Kestrel::Template::Features::Downloading {

class DownloadingServiceServerAddress final : public IDownloadingServiceServerAddress {
public:
    explicit DownloadingServiceServerAddress(std::string_view serverUrl);

    std::string ServerAddress() const override { return m_ServerAddress; }
    /// Each part of the path is escaped, so that its marks stay part of the name.
    std::string AppendToServerAddress(std::string_view path) const override;
    std::string DownloadingFolder() const override;
    std::string AppendToDownloadingFolder(std::string_view path) const override;

private:
    std::string m_ServerAddress;
};

class DownloadingServiceServerAddressAsset {
public:
    static constexpr const char* SettingsPath = "Configs/Downloading/DownloadingServiceServerAddressAsset";

    /// Throws when the asset is missing.
    static const DownloadingServiceServerAddressAsset& Instance();

    /// WAYFARER_CONTENT_SERVER overrides the asset's address.
    std::shared_ptr<DownloadingServiceServerAddress> ToObject() const;
    /// The seconds of silence after which a request to the server is given up.
    double StallTimeout() const { return m_StallTimeout; }

    RECORD(m_ServerUrl, m_StallTimeout)

private:
    std::string m_ServerUrl;
    double m_StallTimeout = 10;
};

} // namespace Kestrel::Template::Features::Downloading
