/*
 * Checks links against the game's scheme and keeps or forwards those that pass; an activated one
 * is posted through the Runtime before listeners hear it.
 */
#include "engine/device/AppLinks.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t LongestLink = 2048;

} // namespace

AppLinks& AppLinks::Current()
{
    return Static<AppLinks>();
}

bool AppLinks::IsGameLink(std::string_view text)
{
    // Without the cast, UTF-8 bytes could be negative and count as control characters.
    return text.starts_with(Scheme) && text.size() <= LongestLink
        && std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

void AppLinks::SetLaunchLink(std::string link)
{
    m_LaunchLink = IsGameLink(link) ? std::move(link) : std::string();
}

void AppLinks::Activate(std::string link)
{
    if (!IsGameLink(link))
        return;
    Runtime::Post([link = std::move(link)] { Current().LinkActivated.SafeInvoke(link); });
}

} // namespace Engine
