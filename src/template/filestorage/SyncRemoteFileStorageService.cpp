/*
 * Serves remote files through blocking HTTP requests and wraps the results in tasks that are
 * already complete. A failed response becomes an IOException in Checked, thrown by the call itself
 * and not kept in the task. GetStream is built on GetBytes, so the whole body is fetched before
 * there is a stream to read.
 */
#include "template/filestorage/SyncRemoteFileStorageService.h"

namespace Template::Features::FileStorage {
namespace {

HttpResponse Checked(HttpResponse response)
{
    if (!response.Succeeded())
        throw IOException(response.Error);
    return response;
}

} // namespace

SyncRemoteFileStorageService::SyncRemoteFileStorageService(std::string cdnAddress, std::string environment)
    : m_CdnAddress(std::move(cdnAddress)), m_Environment(std::move(environment))
{
}

Task<std::string> SyncRemoteFileStorageService::GetDownloadUrl(const std::string& remotePath)
{
    return TaskFromResult(BaseUrl() + remotePath);
}

Task<float> SyncRemoteFileStorageService::GetFileSize(std::string remotePath)
{
    // A HEAD request asks for the headers without the body. A response can succeed and still carry
    // no length, which is why that case throws separately.
    const auto size =
        Checked(Http::SendAndWait({.Method = HttpMethod::Head, .Url = BaseUrl() + remotePath})).ContentLength();
    if (!size)
        throw IOException("Failed to get file size.");
    return TaskFromResult(static_cast<float>(*size));
}

FileStorageDownloadHandler<> SyncRemoteFileStorageService::DownloadToFile(
    const std::string& remotePath, const std::string& localPath)
{
    // The body goes to a neighbouring file first and is renamed once the request has succeeded, so
    // a failed download leaves an existing file at localPath as it was.
    const std::string temporary = localPath + ".tmp";
    Checked(Http::SendAndWait({.Url = BaseUrl() + remotePath, .SaveTo = temporary}));
    std::filesystem::rename(temporary, localPath);
    return FileStorageDownloadHandler(CompletedTask());
}

FileStorageDownloadHandler<std::string> SyncRemoteFileStorageService::GetBytes(const std::string& remotePath)
{
    const auto url = BaseUrl() + remotePath;
    auto response = Http::SendAndWait({.Url = url});
    // The exception carries just the response's error text, so the URL is logged before Checked
    // throws.
    if (!response.Succeeded())
        EngineLog::Warning(url);
    return FileStorageDownloadHandler(TaskFromResult(Checked(std::move(response)).Body));
}

FileStorageDownloadHandler<std::shared_ptr<std::istream>> SyncRemoteFileStorageService::GetStream(
    const std::string& remotePath)
{
    return FileStorageDownloadHandler(
        Kestrel::Template::Features::FileStorage::OpenAsStream(GetBytes(remotePath).Task));
}

} // namespace Template::Features::FileStorage
