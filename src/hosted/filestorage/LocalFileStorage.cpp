/*
 * Reads stored objects over HTTP: the four operations build a request from the address and the
 * path, and `Fetch` runs it frame by frame and turns a failure into `IOException`.
 */
#include "hosted/filestorage/LocalFileStorage.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Settings.h"
#include "hosted/contentserver/ContentServer.h"

namespace Hosted {

std::filesystem::path LocalFileStorage::Folder()
{
    return DataFolder::Hosted() / "storage";
}

LocalFileStorage::LocalFileStorage() : m_Address(Settings::Get("FILE_STORAGE", DefaultAddress))
{
    // Paths are appended to the address as they are, so it has to end with a slash.
    if (!m_Address.ends_with('/'))
        m_Address += '/';
    ContentServer::ServeFolder(DefaultAddress, Folder());
}

Task<std::string> LocalFileStorage::GetDownloadUrl(std::string path)
{
    // Asks for the headers only, so that a missing object fails here and not when the address is
    // used.
    co_await Fetch({.Method = HttpMethod::Head, .Url = m_Address + path});
    co_return m_Address + path;
}

Task<std::int64_t> LocalFileStorage::GetSize(std::string path)
{
    const auto response = co_await Fetch({.Method = HttpMethod::Head, .Url = m_Address + path});
    if (!response.ContentLength())
        throw IOException("The storage gave no size for " + path);
    co_return *response.ContentLength();
}

Task<> LocalFileStorage::GetFile(std::string path, std::filesystem::path destination, ProgressListener progress)
{
    // The download goes to a file beside the destination and is renamed once complete. When
    // `Fetch` throws, the rename is never reached and an earlier file at the destination stays as
    // it was.
    const std::filesystem::path temporary = destination.string() + ".tmp";
    co_await Fetch({.Url = m_Address + path, .SaveTo = temporary}, std::move(progress));
    std::filesystem::rename(temporary, destination);
}

Task<std::string> LocalFileStorage::GetBytes(std::string path, ProgressListener progress)
{
    co_return (co_await Fetch({.Url = m_Address + path}, std::move(progress))).Body;
}

Task<HttpResponse> LocalFileStorage::Fetch(HttpRequest request, ProgressListener progress)
{
    const auto transfer = Http::Start(request);
    // Progress is told after each frame waited; a transfer that is done at once tells none.
    while (!transfer->IsDone()) {
        co_await Wait::NextFrame();
        if (progress)
            progress(transfer->Progress());
    }
    if (!transfer->Response().Succeeded())
        throw IOException(Format("Can't get {0}: {1}", request.Url, transfer->Response().Error));
    co_return transfer->Response();
}

} // namespace Hosted
