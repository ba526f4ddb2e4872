#include "hosted/timeserver/LocalTimeServer.h"

#include "engine/core/Core.h"
#include "engine/device/Http.h"

namespace Hosted::TimeServer {

void Serve()
{
    Http::Serve(std::string(Address),
        [](const HttpRequest&) { return HttpResponse{.Headers = {{"Date", Time::UtcNow().ToString("R")}}}; });
}

} // namespace Hosted::TimeServer
