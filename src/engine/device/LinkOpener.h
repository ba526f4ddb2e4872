#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Opens addresses outside the game. In a real window they go on to the system's handler; tests only read them back.
class LinkOpener {
public:
    static LinkOpener& Current();

    Event<const std::string&> Opened;
    /// Nothing on the device could open it, such as a mail address where there is no mail application.
    Event<const std::string&> Failed;

    /// Text that does not begin with a scheme ("https:", "mailto:") is not an address, and only logs a warning.
    void Open(std::string address);
    /// For whatever hands addresses on to the system.
    void ReportFailure(const std::string& address);
    /// Addresses that begin with the prefix go to the handler, and not to the system, for as long as the owner lives:
    /// a stand-in answers the pages of its host under ".invalid" as `Http::Serve` answers its requests.
    void Serve(Owner& owner, std::string prefix, std::function<void(const std::string&)> handler);
    const std::string& LastOpened() const { return m_LastOpened; }

private:
    struct Route {
        std::string Prefix;
        std::shared_ptr<Event<const std::string&>> Handler;
    };

    std::string m_LastOpened;
    std::vector<Route> m_Routes;
};

/// Percent-encodes everything but letters, digits and "-_.~", so a space becomes "%20".
std::string EscapeUrl(std::string_view text);
/// The same for each part of a path, keeping the slashes between them: "a b/c?" becomes "a%20b/c%3F".
std::string EscapeUrlPath(std::string_view path);
/// Reads every "%XX" back into its byte; a "%" without two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view text);

} // namespace Engine
