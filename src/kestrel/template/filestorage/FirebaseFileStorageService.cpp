/*
 * Forwards file requests to the hosted storage and wraps running downloads in handlers. For files
 * and bytes, one shared float links the two sides: the storage's listener writes it and the
 * handler reads it.
 */
#include "kestrel/template/filestorage/FirebaseFileStorageService.h"

namespace Kestrel::Template::Features::FileStorage {
namespace {

// The listener shares ownership of the float, so a late report still has somewhere to write after
// the handlers are gone.
Hosted::IHostedFileStorage::ProgressListener WriteTo(std::shared_ptr<float> progress)
{
    return [progress = std::move(progress)](float share) { *progress = share; };
}

} // namespace

Task<std::string> FirebaseFileStorageService::GetDownloadUrl(const std::string& remotePath)
{
    return m_Storage.GetDownloadUrl(remotePath);
}

// The path is taken by value because a coroutine keeps only a reference to a reference parameter,
// which could dangle once it suspends.
Task<float> FirebaseFileStorageService::GetFileSize(std::string remotePath)
{
    co_return static_cast<float>(co_await m_Storage.GetSize(remotePath));
}

FileStorageDownloadHandler<> FirebaseFileStorageService::DownloadToFile(
    const std::string& remotePath, const std::string& localPath)
{
    const auto progress = std::make_shared<float>();
    return FileStorageDownloadHandler(m_Storage.GetFile(remotePath, localPath, WriteTo(progress)), progress);
}

FileStorageDownloadHandler<std::string> FirebaseFileStorageService::GetBytes(const std::string& remotePath)
{
    const auto progress = std::make_shared<float>();
    return FileStorageDownloadHandler(m_Storage.GetBytes(remotePath, WriteTo(progress)), progress);
}

FileStorageDownloadHandler<std::shared_ptr<std::istream>> FirebaseFileStorageService::GetStream(
    const std::string& remotePath)
{
    // With an empty listener and no shared float, Progress() stays 0 for streams.
    return FileStorageDownloadHandler(OpenAsStream(m_Storage.GetBytes(remotePath, {})));
}

} // namespace Kestrel::Template::Features::FileStorage
