/*
 * Declares a file storage that gets its address and environment at construction and prefixes
 * remote paths with them. It implements the common storage interface, so callers receive the usual
 * tasks and handlers, though the work behind them is finished by the time they are returned.
 */
#pragma once

#include "engine/device/Http.h"
#include "kestrel/template/filestorage/IFileStorageService.h"

namespace Template::Features::FileStorage {

using Kestrel::Template::Features::FileStorage::FileStorageDownloadHandler;
using Kestrel::Template::Features::FileStorage::IFileStorageService;

/// Reads files from a CDN, for tools: every call blocks until its request is complete and throws when that fails.
class SyncRemoteFileStorageService final : public IFileStorageService {
public:
    SyncRemoteFileStorageService(std::string cdnAddress, std::string environment);

    const std::string& Environment() const { return m_Environment; }
    // Nothing is inserted between address and environment, so the address must end in its own
    // slash. With environment "Test", the path "a/b.txt" is requested as "Test/a/b.txt" below that
    // address.
    std::string BaseUrl() const { return m_CdnAddress + m_Environment + "/"; }

    Task<std::string> GetDownloadUrl(const std::string& remotePath) override;
    Task<float> GetFileSize(std::string remotePath) override;
    FileStorageDownloadHandler<> DownloadToFile(const std::string& remotePath, const std::string& localPath) override;
    FileStorageDownloadHandler<std::string> GetBytes(const std::string& remotePath) override;
    FileStorageDownloadHandler<std::shared_ptr<std::istream>> GetStream(const std::string& remotePath) override;

private:
    std::string m_CdnAddress;
    std::string m_Environment;
};

} // namespace Template::Features::FileStorage
