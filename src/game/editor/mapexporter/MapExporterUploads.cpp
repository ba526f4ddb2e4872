/*
 * Turns settings into an upload target and sends single files to it over FTP. UploadToFtp builds
 * the URL, asks FtpFileExists first when only new files are wanted, and repeats a failed PUT until
 * its tries are used up. Failures come back as text and not as exceptions, so a caller has to look
 * at the result.
 */
#include "game/editor/mapexporter/MapExporterUploads.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Http.h"
#include "engine/device/Settings.h"
#include "hosted/contentserver/ContentStorageFtp.h"

namespace Features::MapExporter {

FtpTarget FtpTarget::FromSettings()
{
    return {Settings::Get("FTP_ADDRESS", Hosted::ContentServer::FtpAddress),
        Settings::Get("FTP_USERNAME", Hosted::ContentServer::FtpUsername),
        Settings::Get("FTP_PASSWORD", Hosted::ContentServer::FtpPassword)};
}

std::filesystem::path LevelsRoot()
{
    const std::string root = Settings::Get("LEVELS_ROOT");
    return root.empty() ? DataFolder::Persistent() : std::filesystem::path(root);
}

std::string ToAscii(std::string_view text)
{
    std::string ascii;
    // A character beyond ASCII is one question mark however many bytes UTF-8 gives it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters where char is signed: there the byte 0xC3 would be negative and pass as
        // ASCII.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
            continue;
        }
        ascii += '?';
        // Bytes of the form 10xxxxxx continue a character. "ö" is C3 B6: C3 gives the question
        // mark and B6 is skipped.
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
            ++i;
    }
    return ascii;
}

Task<bool> FtpFileExists(FtpTarget target, std::string url)
{
    const HttpResponse response = co_await Http::Send(
        {.Method = HttpMethod::Head, .Url = std::move(url), .Credentials = target.Username + ":" + target.Password});
    co_return response.Succeeded();
}

Task<std::optional<std::string>> UploadToFtp(
    FtpTarget target, std::string environment, std::string path, std::string content, bool onlyNew, int retryCount)
{
    const Logger logger = LoggerCreator::ForChannel("MapExporter");
    const std::string url = target.Address + "/" + environment + "/" + path;
    // Leaves out the address, as this text goes to the log and into the failure.
    const std::string shown = environment + "/" + path;
    if (onlyNew && co_await FtpFileExists(target, url)) {
        logger.Information("File exist skipping to FTP... '{0}'", shown);
        co_return std::nullopt;
    }
    // With a count of 3 the tries run at 3, 2, 1 and 0, four in all, before the last failure is
    // returned.
    for (int retries = retryCount;; --retries) {
        logger.Information("Uploading to FTP... '{0}'", shown);
        // A refusal of the server fails the attempt as much as a broken connection.
        const HttpResponse response = co_await Http::Send({.Method = HttpMethod::Put,
            .Url = url,
            .Body = content,
            .Credentials = target.Username + ":" + target.Password});
        if (response.Succeeded())
            co_return std::nullopt;
        const std::string failure = Format("{0}: {1} {2}", shown, response.Error, Strings::Trim(response.Body));
        if (retries < 1)
            co_return failure;
        logger.Warning("Retrying to upload file to FTP... {0}", retries);
    }
}

} // namespace Features::MapExporter
