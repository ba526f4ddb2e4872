#pragma once

#include "engine/device/Http.h"
#include "hosted/assetbundles/IAssetBundles.h"
#include "kestrel/template/downloading/IDownloadingServiceEntityFactory.h"

namespace Kestrel::Template::Features::Downloading {

/// The scheme, the stop request and the retry schedule: three attempts, a growing pause apart.
class DownloadingServiceBaseDownloader : public IDownloadingServiceDownloader, public Owner {
public:
    static constexpr int MaxRetries = 3;

    void SetScheme(const DownloadingServiceScheme& scheme) final { m_Scheme = scheme; }
    Task<> Download() final;
    DownloadingServiceDownloadResultCode DownloadResultCode() const final { return m_DownloadResultCode; }
    bool CanRetry(int retryNumber) const final { return retryNumber < MaxRetries; }
    Task<> WaitForRetry(int retryNumber) final;
    void StopWithReason(DownloadingServiceDownloadResultCode stopReason) final { m_StopReason = stopReason; }

protected:
    using Code = DownloadingServiceDownloadResultCode;

    virtual Task<Code> Transfer() = 0;
    /// Throws outside `SetScheme` and `Finish`.
    const DownloadingServiceScheme& Scheme() const;

    std::optional<DownloadingServiceScheme> m_Scheme;
    std::optional<Code> m_StopReason;
    Code m_DownloadResultCode = Code::Unknown;
};

class IDownloadingServiceJsonIntegrityCheckerMethods {
public:
    virtual ~IDownloadingServiceJsonIntegrityCheckerMethods() = default;
    /// What the current attempt downloaded.
    virtual std::string GetBytes() const = 0;
};

/// Fetches a file beside its place and moves it there only once the attempt is accepted.
class DownloadingServiceJsonDownloader final : public DownloadingServiceBaseDownloader,
                                               public IDownloadingServiceJsonIntegrityCheckerMethods {
public:
    explicit DownloadingServiceJsonDownloader(Logger logger) : m_Logger(std::move(logger)) {}

    Task<float> GetDownloadProgress() override { return TaskFromResult(m_Progress); }
    Task<> Delete() override;
    Task<bool> IsDownloaded() override { return TaskFromResult(IsStored()); }
    void Finish(bool success) override;
    std::string GetBytes() const override;

private:
    Task<Code> Transfer() override;
    bool IsStored() const;
    std::string TemporaryPath() const { return Scheme().LocalPath + ".tmp"; }
    void MoveIntoPlace();
    bool TryDelete(const std::string& path) const;

    Logger m_Logger;
    float m_Progress = 0;
};

/// Rejects a file that changed size on the server meanwhile, or that is not JSON.
class DownloadingServiceJsonIntegrityChecker : public IDownloadingServiceIntegrityChecker, public Owner {
public:
    Task<> BeforeDownload(DownloadingServiceScheme scheme) override;
    Task<> AfterDownload(DownloadingServiceScheme scheme) override;
    bool IntegrityPreserved(const DownloadingServiceScheme& scheme, IDownloadingServiceDownloader& downloader) final;

protected:
    virtual bool IsWhole(const std::string& bytes) const;

private:
    /// -1 when the server does not tell; fails when it stays silent.
    Task<std::int64_t> GetRemoteSize(std::string url);

    std::int64_t m_SizeBefore = 0;
    std::int64_t m_SizeAfter = 0;
};

/// Rejects a picture that changed size on the server meanwhile, or that is not one whole SVG document.
class DownloadingServiceSvgIntegrityChecker final : public DownloadingServiceJsonIntegrityChecker {
protected:
    bool IsWhole(const std::string& bytes) const override;
};

/// Has the bundles behind an asset key fetched into their cache.
class DownloadingServiceAssetsDownloader final : public DownloadingServiceBaseDownloader {
public:
    explicit DownloadingServiceAssetsDownloader(Hosted::IAssetBundles& bundles) : m_Bundles(bundles) {}

    Task<float> GetDownloadProgress() override;
    Task<> Delete() override;
    Task<bool> IsDownloaded() override;
    void Finish(bool success) override;

private:
    Task<Code> Transfer() override;
    Task<Code> DownloadBundles();

    Hosted::IAssetBundles& m_Bundles;
    std::optional<Hosted::AssetBundleDownload> m_DownloadHandle;
};

} // namespace Kestrel::Template::Features::Downloading
