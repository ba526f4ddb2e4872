#pragma once

#include "kestrel/template/downloading/DownloadingServiceScheme.h"

namespace Kestrel::Template::Features::Downloading {

/// Fetches remote content. A request never fails with an error: every problem arrives as a result code.
/// Content that is already stored, built-in assets included, succeeds without any traffic.
class IDownloadingService {
public:
    virtual ~IDownloadingService() = default;

    virtual void Init(int maxParallelDownloads = 4) = 0;

    /// Served only while no foreground request is waiting.
    virtual void DownloadInBackground(DownloadingServiceSchemes schemes) = 0;
    virtual Task<DownloadingServiceDownloadResult> Download(DownloadingServiceSchemes schemes) = 0;
    Task<DownloadingServiceDownloadResult> Download(DownloadingServiceScheme scheme)
    {
        return Download(DownloadingServiceSchemes{std::move(scheme)});
    }

    virtual Task<bool> IsDownloaded(DownloadingServiceScheme scheme) = 0;
    /// Whether a worker has the scheme now; a queued one does not count.
    virtual bool IsDownloading(const DownloadingServiceScheme& scheme) const = 0;
    /// From 0 to 1.
    virtual Task<float> GetDownloadProgress(DownloadingServiceScheme scheme) = 0;
    virtual void StopDownload(const DownloadingServiceSchemes& schemes) = 0;
    /// Stops the schemes, then removes their stored content.
    virtual Task<> Delete(DownloadingServiceSchemes schemes) = 0;
    /// True while any request is open.
    virtual bool IsAnythingDownloading() const = 0;
};

class IDownloadingServiceServerAddress {
public:
    virtual ~IDownloadingServiceServerAddress() = default;

    /// The content server's address with the environment's folder and a final slash.
    virtual std::string ServerAddress() const = 0;
    virtual std::string AppendToServerAddress(std::string_view path) const = 0;
    /// The persistent data directory.
    virtual std::string DownloadingFolder() const = 0;
    /// For the game's own paths; one that came from outside goes through `Files::Inside` instead.
    virtual std::string AppendToDownloadingFolder(std::string_view path) const = 0;
};

} // namespace Kestrel::Template::Features::Downloading
