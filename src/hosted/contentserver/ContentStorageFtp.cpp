/*
 * Takes the editor's uploads and size checks as Put and Head requests and answers with FTP's reply
 * codes. The account is checked first, then the path, then the command. Files land in the content
 * server's own folder, so an upload can be downloaded from there without a further step.
 */
#include "hosted/contentserver/ContentStorageFtp.h"

#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "hosted/contentserver/ContentServer.h"

namespace Hosted::ContentServer {
namespace {

/// FTP's replies, in the status of the answer.
constexpr int FileStored = 226;
constexpr int FileStatus = 213;
constexpr int NotLoggedIn = 530;
constexpr int FileUnavailable = 550;
constexpr int NameNotAllowed = 553;
/// Anything but a store or a size: the storage serves only the editor's uploads and their checks.
constexpr int CommandNotServed = 502;

bool IsSafePath(const std::string& path)
{
    const auto segments = Strings::Split(path, "/");
    // Each segment must be a plain name: "a/../b" and names with a backslash or control character
    // are refused. The unsigned char keeps bytes of UTF-8 letters above 127, where a signed one
    // could make them negative and so less than a space.
    return !path.empty() && std::ranges::all_of(segments, [](const std::string& segment) {
        return !segment.empty() && segment != "." && segment != ".."
            && std::ranges::none_of(segment, [](unsigned char c) { return c < ' ' || c == 127 || c == '\\'; });
    });
}

HttpResponse Answer(const HttpRequest& request)
{
    // The storage's own account, which the tools' settings name by default.
    const std::string account = std::string(FtpUsername) + ":" + std::string(FtpPassword);
    if (request.Credentials != account)
        return {.Status = NotLoggedIn, .Body = "530 Login incorrect."};
    // The one more is the slash that ServeFtp adds to the address.
    const std::string path = request.Url.substr(FtpAddress.size() + 1);
    if (!IsSafePath(path))
        return {.Status = NameNotAllowed, .Body = "553 File name not allowed."};
    const auto file = Files::Inside(Folder(), path);
    if (request.Method == HttpMethod::Put) {
        // An upload may be the first file of its directory.
        std::filesystem::create_directories(file.parent_path());
        Files::Write(file, request.Body);
        return {.Status = FileStored, .Body = "226 Transfer complete."};
    }
    if (request.Method == HttpMethod::Head) {
        // With the error code a missing file becomes a 550 reply instead of an exception.
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        if (error)
            return {.Status = FileUnavailable, .Body = "550 No such file."};
        return {.Status = FileStatus, .Headers = {{"Content-Length", ToText(size)}}};
    }
    return {.Status = CommandNotServed, .Body = "502 Only uploads and size checks are served."};
}

} // namespace

void ServeFtp()
{
    Http::Serve(std::string(FtpAddress) + "/", [](const HttpRequest& request) { return Answer(request); });
}

} // namespace Hosted::ContentServer
