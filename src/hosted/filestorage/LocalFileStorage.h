#pragma once

#include "engine/device/Http.h"
#include "hosted/filestorage/IHostedFileStorage.h"

namespace Hosted {

/// Serves the folder "storage" under the hosted folder and reads from it over HTTP.
/// WAYFARER_FILE_STORAGE points it at a real server instead.
class LocalFileStorage final : public IHostedFileStorage, public Owner {
public:
    static constexpr const char* DefaultAddress = "https://storage.wayfarer.invalid/";
    static std::filesystem::path Folder();

    LocalFileStorage();

    Task<std::string> GetDownloadUrl(std::string path) override;
    Task<std::int64_t> GetSize(std::string path) override;
    Task<> GetFile(std::string path, std::filesystem::path destination, ProgressListener progress) override;
    Task<std::string> GetBytes(std::string path, ProgressListener progress) override;

private:
    Task<HttpResponse> Fetch(HttpRequest request, ProgressListener progress = {});

    std::string m_Address;
};

} // namespace Hosted
