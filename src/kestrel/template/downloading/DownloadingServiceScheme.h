#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::Downloading {

namespace DownloadingServiceConstants::ContentTypes {
inline constexpr const char* Json = "Json";
inline constexpr const char* AssetBundle = "AssetBundle";
/// A picture file, fetched as a JSON file is and checked to be a whole SVG document.
inline constexpr const char* Svg = "Svg";
} // namespace DownloadingServiceConstants::ContentTypes

/// One thing to download. Schemes with the same two paths are the same scheme.
struct DownloadingServiceScheme {
    DownloadingServiceScheme(std::string remotePath, std::string localPath, int priority, std::string contentType,
        std::optional<std::string> specificId = {})
        : RemotePath(std::move(remotePath)),
          LocalPath(std::move(localPath)),
          Priority(priority),
          ContentType(std::move(contentType)),
          SpecificId(std::move(specificId))
    {
    }

    DownloadingServiceScheme(
        const std::string& remotePath, std::string contentType, std::optional<std::string> specificId = {})
        : DownloadingServiceScheme(remotePath, remotePath, 0, std::move(contentType), std::move(specificId))
    {
    }

    bool operator==(const DownloadingServiceScheme& other) const
    {
        return RemotePath == other.RemotePath && LocalPath == other.LocalPath;
    }

    /// A URL for a JSON file, an asset key for a bundle.
    std::string RemotePath;
    std::string LocalPath;
    /// Smaller values are served first.
    int Priority;
    std::string ContentType;
    /// Selects a downloader or checker registered for this id, where there is one.
    std::optional<std::string> SpecificId;
};

using DownloadingServiceSchemes = std::vector<DownloadingServiceScheme>;

/// The order matters: a request reports the smallest code among its schemes.
enum class DownloadingServiceDownloadResultCode {
    Unknown,
    NotFound404,
    OtherDownloadError,
    FileSystemRelatedError,
    InterruptedWithRemoval,
    InterruptedWithStop,
    SetupError,
    IntegrityCheckFailed,
    Success,
};

struct DownloadingServiceDownloadResult {
    DownloadingServiceDownloadResultCode ResultCode = DownloadingServiceDownloadResultCode::Unknown;
    OrderedMap<DownloadingServiceScheme, DownloadingServiceDownloadResultCode> DetailedResults;

    bool Succeeded() const { return ResultCode == DownloadingServiceDownloadResultCode::Success; }
};

} // namespace Kestrel::Template::Features::Downloading

template <>
struct std::hash<Kestrel::Template::Features::Downloading::DownloadingServiceScheme> {
    std::size_t operator()(const Kestrel::Template::Features::Downloading::DownloadingServiceScheme& scheme) const
    {
        const std::hash<std::string> hash;
        return hash(scheme.RemotePath) * 31 + hash(scheme.LocalPath);
    }
};
