/*
 * Transfers files and asset bundles, and checks downloaded JSON and SVG. For a file, Transfer
 * writes to a temporary path, the integrity checker reads those bytes back through GetBytes, and
 * Finish moves the file into place or discards it. The checker also compares the sizes the server
 * gives before and after the transfer. Bundles go to their own cache, so their Finish has only the
 * scheme to clear. SetScheme must come before these calls, and again after Finish.
 */
#include "kestrel/template/downloading/DownloadingServiceDownloaders.h"

#include "engine/core/Random.h"
#include "engine/device/Files.h"
#include "kestrel/template/downloading/DownloadingServiceServerAddress.h"

#include <cctype>
#include <cmath>

namespace Kestrel::Template::Features::Downloading {
namespace {

using ErrorKind = Hosted::AssetBundleError::Kind;

double StallTimeout()
{
    return DownloadingServiceServerAddressAsset::Instance().StallTimeout();
}

// Follows the chain of inner errors to the first one from the remote provider, whose HTTP status
// alone decides. An invalid key counts as not found only on the outermost error. The depth limit
// ends the walk after 20 errors, with false.
bool IsNotFound(const Hosted::AssetBundleError& outermost)
{
    if (outermost.Cause == ErrorKind::InvalidKey)
        return true;

    constexpr int MaxDepth = 20;
    const auto* error = &outermost;
    for (int depth = 0; error && depth < MaxDepth; ++depth, error = error->Inner.get()) {
        if (error->Cause == ErrorKind::RemoteProvider)
            return error->HttpStatus == 404;
    }
    return false;
}

} // namespace

Task<> DownloadingServiceBaseDownloader::Download()
{
    m_DownloadResultCode = co_await Transfer();
}

Task<> DownloadingServiceBaseDownloader::WaitForRetry(int retryNumber)
{
    // The base pause doubles: 1 second for retry 1, 2 for retry 2, 4 for retry 3. Numbers below 1
    // count as 1. A random part is added to the pause.
    return Wait::Seconds(std::exp2(std::max(retryNumber, 1) - 1) + Random::Shared().Range(0, 1));
}

const DownloadingServiceScheme& DownloadingServiceBaseDownloader::Scheme() const
{
    if (!m_Scheme)
        throw ArgumentNullException("Scheme is not assigned.");
    return *m_Scheme;
}

Task<DownloadingServiceDownloadResultCode> DownloadingServiceJsonDownloader::Transfer()
{
    if (IsStored())
        co_return Code::Success;
    // A leftover from an earlier attempt must not be taken for this one's content.
    if (!TryDelete(TemporaryPath()))
        co_return Code::FileSystemRelatedError;

    const auto transfer =
        Http::Start({.Url = Scheme().RemotePath, .SaveTo = TemporaryPath(), .StallTimeout = StallTimeout()});
    co_await Wait::Until([&] {
        m_Progress = transfer->Progress();
        return transfer->IsDone() || m_StopReason;
    });
    // A transfer that is done is judged by its response even if a stop has come in meanwhile.
    if (!transfer->IsDone())
        co_return *m_StopReason;

    const auto& response = transfer->Response();
    if (response.Status == 404)
        co_return Code::NotFound404;
    // A body that could not be written leaves no file, which the integrity check rejects.
    const bool arrived = response.Succeeded() || response.Result == HttpResult::DataProcessingError;
    co_return arrived ? Code::Success : Code::OtherDownloadError;
}

Task<> DownloadingServiceJsonDownloader::Delete()
{
    TryDelete(Scheme().LocalPath);
    TryDelete(TemporaryPath());
    return {};
}

// The result code is final only after this call, as a failed move changes it from Success to
// FileSystemRelatedError. The scheme is cleared last because both paths are derived from it.
void DownloadingServiceJsonDownloader::Finish(bool success)
{
    if (success && m_DownloadResultCode == Code::Success)
        MoveIntoPlace();
    TryDelete(TemporaryPath());
    m_Scheme.reset();
}

std::string DownloadingServiceJsonDownloader::GetBytes() const
{
    return Files::Read(TemporaryPath()).value_or("");
}

bool DownloadingServiceJsonDownloader::IsStored() const
{
    std::error_code countsAsAbsent;
    return std::filesystem::is_regular_file(Scheme().LocalPath, countsAsAbsent);
}

void DownloadingServiceJsonDownloader::MoveIntoPlace()
{
    // Preset for the case that the file is already there: the rename is skipped, the stored file
    // is kept and the result code stays Success.
    auto error = std::make_error_code(std::errc::file_exists);
    if (!IsStored())
        std::filesystem::rename(TemporaryPath(), Scheme().LocalPath, error);
    if (!error)
        return;

    m_Logger.Warning("[Downloader] Exception while moving file from = {0}, to = {1}, message = {2}, stackTrace = ",
        TemporaryPath(), Scheme().LocalPath, error.message());
    if (!IsStored())
        m_DownloadResultCode = Code::FileSystemRelatedError;
}

bool DownloadingServiceJsonDownloader::TryDelete(const std::string& path) const
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return true;
    std::filesystem::remove(path, error);
    if (error)
        m_Logger.Warning(
            "[Downloader] Exception while deleting file = {0}, message = {1}, stackTrace = ", path, error.message());
    return !error;
}

Task<> DownloadingServiceJsonIntegrityChecker::BeforeDownload(DownloadingServiceScheme scheme)
{
    m_SizeBefore = co_await GetRemoteSize(scheme.RemotePath);
}

Task<> DownloadingServiceJsonIntegrityChecker::AfterDownload(DownloadingServiceScheme scheme)
{
    m_SizeAfter = co_await GetRemoteSize(scheme.RemotePath);
}

bool DownloadingServiceJsonIntegrityChecker::IntegrityPreserved(
    const DownloadingServiceScheme&, IDownloadingServiceDownloader& downloader)
{
    const auto* content = dynamic_cast<IDownloadingServiceJsonIntegrityCheckerMethods*>(&downloader);
    // Unknown sizes are both -1 and so count as equal; then the content alone decides. With 120
    // before and 130 after, the file is rejected. A downloader without GetBytes is rejected too.
    return m_SizeBefore == m_SizeAfter && content && IsWhole(content->GetBytes());
}

bool DownloadingServiceJsonIntegrityChecker::IsWhole(const std::string& bytes) const
{
    return Json::TryParse(bytes).has_value();
}

bool DownloadingServiceSvgIntegrityChecker::IsWhole(const std::string& bytes) const
{
    // A document cut short lacks its closing tag; one that is no picture at all lacks its root.
    std::string_view text = bytes;
    // A file that ends in a line break still passes. The cast is needed because isspace is
    // undefined for negative values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    const auto root = text.find("<svg");
    return root != std::string_view::npos && text.ends_with("</svg>")
        && (root == 0 || text.starts_with("<?xml") || text.starts_with("<!--"));
}

Task<std::int64_t> DownloadingServiceJsonIntegrityChecker::GetRemoteSize(std::string url)
{
    const auto transfer = Http::Start({.Method = HttpMethod::Head, .Url = url, .StallTimeout = StallTimeout()});
    co_await transfer->Finished();

    const auto& response = transfer->Response();
    if (response.TimedOut)
        throw IOException("The server did not answer a size query");
    // A failed query other than a timeout gives -1, the same as a missing length.
    co_return response.Succeeded() ? response.ContentLength().value_or(-1) : -1;
}

Task<DownloadingServiceDownloadResultCode> DownloadingServiceAssetsDownloader::Transfer()
{
    const auto size = co_await m_Bundles.GetDownloadSize(Scheme().RemotePath);
    if (size.Error)
        co_return size.Error->Cause == ErrorKind::Other ? Code::OtherDownloadError : Code::NotFound404;
    // Nothing left to fetch means that the bundles are cached already.
    if (size.Bytes == 0)
        co_return Code::Success;

    // A bundle download cannot be interrupted; a stop only changes what is reported.
    const Code code = co_await DownloadBundles();
    co_return m_StopReason.value_or(code);
}

Task<DownloadingServiceDownloadResultCode> DownloadingServiceAssetsDownloader::DownloadBundles()
{
    m_DownloadHandle = m_Bundles.DownloadDependencies(Scheme().RemotePath);
    // Once the handle is gone, progress reads 1 if the result code is Success and 0 otherwise.
    const ScopeGuard release([this] { m_DownloadHandle.reset(); });

    const auto error = co_await m_DownloadHandle->Finished;
    if (!error)
        co_return Code::Success;
    co_return IsNotFound(*error) ? Code::NotFound404 : Code::OtherDownloadError;
}

Task<float> DownloadingServiceAssetsDownloader::GetDownloadProgress()
{
    if (m_DownloadResultCode == Code::Success)
        return TaskFromResult(1.0f);
    return TaskFromResult(m_DownloadHandle ? *m_DownloadHandle->Progress : 0.0f);
}

Task<> DownloadingServiceAssetsDownloader::Delete()
{
    m_Bundles.ClearDependencyCache(Scheme().RemotePath);
    return {};
}

Task<bool> DownloadingServiceAssetsDownloader::IsDownloaded()
{
    const auto size = co_await m_Bundles.GetDownloadSize(Scheme().RemotePath);
    co_return !size.Error && size.Bytes == 0;
}

void DownloadingServiceAssetsDownloader::Finish(bool)
{
    m_Scheme.reset();
}

} // namespace Kestrel::Template::Features::Downloading
