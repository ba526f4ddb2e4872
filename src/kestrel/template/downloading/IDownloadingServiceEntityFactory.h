#pragma once

#include "engine/core/Container.h"
#include "kestrel/template/downloading/DownloadingServiceScheme.h"

namespace Kestrel::Template::Features::Downloading {

/// Works on one scheme for one attempt or query: `SetScheme` comes first and `Finish` last.
class IDownloadingServiceDownloader {
public:
    virtual ~IDownloadingServiceDownloader() = default;

    virtual void SetScheme(const DownloadingServiceScheme& scheme) = 0;
    /// One attempt, whose outcome is `DownloadResultCode()`.
    virtual Task<> Download() = 0;
    virtual DownloadingServiceDownloadResultCode DownloadResultCode() const = 0;
    /// The first retry is number 1.
    virtual bool CanRetry(int retryNumber) const = 0;
    virtual Task<> WaitForRetry(int retryNumber) = 0;
    virtual Task<float> GetDownloadProgress() = 0;
    virtual void StopWithReason(DownloadingServiceDownloadResultCode stopReason) = 0;
    virtual Task<> Delete() = 0;
    virtual Task<bool> IsDownloaded() = 0;
    /// Puts the content in its place, or discards it. If it cannot be kept, the result code says so afterwards.
    virtual void Finish(bool success) = 0;
};

class IDownloadingServiceIntegrityChecker {
public:
    virtual ~IDownloadingServiceIntegrityChecker() = default;

    virtual Task<> BeforeDownload(DownloadingServiceScheme scheme) = 0;
    /// Only after a transfer that succeeded.
    virtual Task<> AfterDownload(DownloadingServiceScheme scheme) = 0;
    virtual bool IntegrityPreserved(
        const DownloadingServiceScheme& scheme, IDownloadingServiceDownloader& downloader) = 0;
};

class IDownloadingServiceVersionChecker {
public:
    virtual ~IDownloadingServiceVersionChecker() = default;

    /// Whether the stored content is still current.
    virtual bool CheckVersionActual(const DownloadingServiceScheme& scheme) = 0;
    virtual void ResetVersion(const DownloadingServiceScheme& scheme) = 0;
    virtual void UpdateVersion(const DownloadingServiceScheme& scheme) = 0;
};

/// Makes a fresh downloader or checker for a content type; null when none is registered.
/// A specific id without a registration of its own falls back to that of its content type.
class IDownloadingServiceEntityFactory {
public:
    using SpecificId = std::optional<std::string>;
    template <class Interface>
    using Maker = std::function<std::shared_ptr<Interface>(Container&)>;

    virtual ~IDownloadingServiceEntityFactory() = default;

    template <std::derived_from<IDownloadingServiceDownloader> T>
    void RegisterDownloader(const std::string& contentType, const SpecificId& specificId = {})
    {
        AddDownloader(contentType, specificId, &Make<T>);
    }
    template <std::derived_from<IDownloadingServiceIntegrityChecker> T>
    void RegisterIntegrityChecker(const std::string& contentType, const SpecificId& specificId = {})
    {
        AddIntegrityChecker(contentType, specificId, &Make<T>);
    }
    template <std::derived_from<IDownloadingServiceVersionChecker> T>
    void RegisterVersionChecker(const std::string& contentType, const SpecificId& specificId = {})
    {
        AddVersionChecker(contentType, specificId, &Make<T>);
    }

    virtual std::shared_ptr<IDownloadingServiceDownloader> CreateDownloader(
        const std::string& contentType, const SpecificId& specificId = {}) = 0;
    virtual std::shared_ptr<IDownloadingServiceIntegrityChecker> CreateIntegrityChecker(
        const std::string& contentType, const SpecificId& specificId = {}) = 0;
    virtual std::shared_ptr<IDownloadingServiceVersionChecker> CreateVersionChecker(
        const std::string& contentType, const SpecificId& specificId = {}) = 0;

private:
    template <class T>
    static std::shared_ptr<T> Make(Container& container)
    {
        return container.Instantiate<T>();
    }

    virtual void AddDownloader(
        const std::string& contentType, const SpecificId& specificId, Maker<IDownloadingServiceDownloader> maker) = 0;
    virtual void AddIntegrityChecker(const std::string& contentType, const SpecificId& specificId,
        Maker<IDownloadingServiceIntegrityChecker> maker) = 0;
    virtual void AddVersionChecker(const std::string& contentType, const SpecificId& specificId,
        Maker<IDownloadingServiceVersionChecker> maker) = 0;
};

} // namespace Kestrel::Template::Features::Downloading
