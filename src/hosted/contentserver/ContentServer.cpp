#include "hosted/contentserver/ContentServer.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"

namespace Hosted::ContentServer {
namespace {

HttpResponse Answer(const std::filesystem::path& folder, std::string_view path)
{
    try {
        auto content = Files::Read(Files::Inside(folder, path.substr(0, path.find_first_of("?#"))));
        return content ? HttpResponse{.Body = std::move(*content)} : HttpResponse{.Status = 404};
    } catch (const ArgumentException&) {
        return {.Status = 404};
    }
}

} // namespace

std::filesystem::path Folder()
{
    return DataFolder::Hosted() / "content";
}

void Start()
{
    ServeFolder(Address, Folder());
}

void ServeFolder(const std::string& address, const std::filesystem::path& folder)
{
    Http::Serve(address, [prefix = address.size(), folder](const HttpRequest& request) {
        return request.Method == HttpMethod::Post ? HttpResponse{.Status = 405}
                                                  : Answer(folder, request.Url.substr(prefix));
    });
}

} // namespace Hosted::ContentServer
