#pragma once

#include "engine/core/Core.h"

#include <iosfwd>

namespace Kestrel::Template::Features::FileStorage {

/// A running download. Copies watch the same one.
template <class T = void>
class FileStorageDownloadHandler {
public:
    explicit FileStorageDownloadHandler(Engine::Task<T> task, std::shared_ptr<const float> progress = {})
        : Task(std::move(task)), m_Progress(std::move(progress))
    {
    }

    /// From 0 to 1; stays 0 where the storage reports none.
    float Progress() const { return m_Progress ? *m_Progress : 0; }

    Engine::Task<T> Task;

private:
    std::shared_ptr<const float> m_Progress;
};

/// Reads files from a remote store by path.
class IFileStorageService {
public:
    virtual ~IFileStorageService() = default;

    virtual Task<std::string> GetDownloadUrl(const std::string& remotePath) = 0;
    /// In bytes.
    virtual Task<float> GetFileSize(std::string remotePath) = 0;
    virtual FileStorageDownloadHandler<> DownloadToFile(
        const std::string& remotePath, const std::string& localPath) = 0;
    virtual FileStorageDownloadHandler<std::string> GetBytes(const std::string& remotePath) = 0;
    virtual FileStorageDownloadHandler<std::shared_ptr<std::istream>> GetStream(const std::string& remotePath) = 0;
};

/// A stream over the bytes that a download gives.
Task<std::shared_ptr<std::istream>> OpenAsStream(Task<std::string> bytes);

} // namespace Kestrel::Template::Features::FileStorage
