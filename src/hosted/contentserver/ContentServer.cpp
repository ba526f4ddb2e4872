/*
 * Answers HTTP requests with the files of a folder. Start serves the content folder with the
 * shipped resources behind it, ServeFolder a given folder alone; both go through Serve and Answer.
 */
#include "hosted/contentserver/ContentServer.h"

#include "engine/core/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "engine/device/LinkOpener.h"

namespace Hosted::ContentServer {
namespace {

/// What the server holds from the start, whatever its environment: "ContentServer/" and the path after it.
std::optional<std::string> Shipped(std::string_view path)
{
    const auto environmentEnd = path.find('/');
    // The environment is cut off: "Production/Levels/v1/11.json" is looked up as
    // "ContentServer/Levels/v1/11.json". A path without a slash names no environment and finds
    // nothing.
    if (environmentEnd == std::string_view::npos)
        return std::nullopt;
    return Resources::ReadText(std::string(ShippedFolder) + std::string(path.substr(environmentEnd + 1)));
}

HttpResponse Answer(const std::filesystem::path& folder, std::string_view path, bool withShipped)
{
    try {
        // The query is cut off before unescaping, so an escaped question mark stays part of the
        // file's name.
        const std::string file = UnescapeUrl(path.substr(0, path.find_first_of("?#")));
        auto content = Files::Read(Files::Inside(folder, file));
        // A file in the folder takes precedence over the shipped one of the same path.
        if (!content && withShipped)
            content = Shipped(file);
        return content ? HttpResponse{.Body = std::move(*content)} : HttpResponse{.Status = 404};
    } catch (const ArgumentException&) {
        return {.Status = 404};
    }
}

void Serve(const std::string& address, const std::filesystem::path& folder, bool withShipped)
{
    // The address is cut off by its length, so it must end with the slash for the rest to be a
    // relative path.
    Http::Serve(address, [prefix = address.size(), folder, withShipped](const HttpRequest& request) {
        return request.Method == HttpMethod::Post ? HttpResponse{.Status = 405}
                                                  : Answer(folder, request.Url.substr(prefix), withShipped);
    });
}

} // namespace

std::filesystem::path Folder()
{
    return DataFolder::Hosted() / "content";
}

void Start()
{
    Serve(Address, Folder(), true);
}

void ServeFolder(const std::string& address, const std::filesystem::path& folder)
{
    Serve(address, folder, false);
}

} // namespace Hosted::ContentServer
