/*
 * Routes addresses that leave the game and converts text to and from percent-encoding. An address
 * with a scheme is remembered, then offered to the served prefixes in the order they were added;
 * the first match that still has a subscriber takes it, and otherwise `Opened` is raised. Whoever
 * passes it on from there reports back through `ReportFailure`.
 */
#include "engine/device/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsAlphanumericOr(std::string_view others, char character)
{
    return IsLetter(character) || (character >= '0' && character <= '9') || others.find(character) != others.npos;
}

bool HasScheme(std::string_view address)
{
    const std::size_t colon = address.find(':');
    // The colon is looked for first, so `front` is not reached for empty text. ":x" fails too, as
    // its first character is no letter.
    return colon != address.npos && IsLetter(address.front())
        && std::ranges::all_of(address.substr(0, colon), std::bind_front(IsAlphanumericOr, "+-."));
}

} // namespace

LinkOpener& LinkOpener::Current()
{
    return Static<LinkOpener>();
}

void LinkOpener::Open(std::string address)
{
    // The system's handler would take anything else for a file name or for one of its own options.
    if (!HasScheme(address)) {
        EngineLog::Warning("Can't open \"" + address + "\": it is not an address");
        return;
    }
    m_LastOpened = address;
    // Goes over a copy, since a handler may call `Serve`, which erases from and adds to the list.
    for (const Route& route : std::vector(m_Routes)) {
        if (address.starts_with(route.Prefix) && route.Handler->HasSubscribers()) {
            route.Handler->SafeInvoke(address);
            return;
        }
    }
    Opened.SafeInvoke(address);
}

void LinkOpener::ReportFailure(const std::string& address)
{
    EngineLog::Information("Nothing could open " + address);
    Failed.SafeInvoke(address);
}

void LinkOpener::Serve(Owner& owner, std::string prefix, std::function<void(const std::string&)> handler)
{
    Route route{.Prefix = std::move(prefix), .Handler = std::make_shared<Event<const std::string&>>()};
    route.Handler->Subscribe(&owner, std::move(handler));
    // Routes whose subscriber is gone are passed over by `Open` and leave the list here, when the
    // next one is added.
    std::erase_if(m_Routes, [&](const Route& kept) { return !kept.Handler->HasSubscribers(); });
    m_Routes.push_back(std::move(route));
}

std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    for (const char character : text) {
        // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast below keeps bytes from 80
        // up from turning negative where char is signed.
        if (IsAlphanumericOr("-_.~", character))
            escaped += character;
        else
            escaped += Format("%{0:X2}", static_cast<unsigned char>(character));
    }
    return escaped;
}

std::string EscapeUrlPath(std::string_view path)
{
    std::string escaped;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        // For the last part `slash` is npos, and `substr` cuts the huge length down to what is
        // left. Empty parts keep their slashes: "/a//b" stays as it is.
        escaped += EscapeUrl(path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return escaped;
        escaped += '/';
        start = slash + 1;
    }
}

std::string UnescapeUrl(std::string_view text)
{
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string unescaped;
    unescaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text. "%41" gives 4 * 16 + 1 = 65, an "A". Decoded bytes
        // are not read again, so "%2541" becomes "%41", and a "+" stays a plus.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            unescaped += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            unescaped += text[i];
        }
    }
    return unescaped;
}

} // namespace Engine
