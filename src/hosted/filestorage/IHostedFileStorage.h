#pragma once

#include "engine/core/Core.h"

#include <filesystem>

namespace Hosted {

/// The backend's file storage. An operation fails with `IOException` when the object or the network is missing.
class IHostedFileStorage {
public:
    /// Told the share of the bytes transferred so far.
    using ProgressListener = std::function<void(float)>;

    virtual ~IHostedFileStorage() = default;

    virtual Task<std::string> GetDownloadUrl(std::string path) = 0;
    virtual Task<std::int64_t> GetSize(std::string path) = 0;
    virtual Task<> GetFile(std::string path, std::filesystem::path destination, ProgressListener progress) = 0;
    virtual Task<std::string> GetBytes(std::string path, ProgressListener progress) = 0;
};

} // namespace Hosted
