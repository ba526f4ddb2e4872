#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

/// The links that the system opens the game with: "wayfarer:…". Only links of that scheme are taken.
class AppLinks {
public:
    static constexpr std::string_view Scheme = "wayfarer:";

    static AppLinks& Current();
    /// Whether the text is a link of the game's scheme, of a sane length and without control characters.
    static bool IsGameLink(std::string_view text);

    /// The link that started the game; empty when there was none.
    const std::string& LaunchLink() const { return m_LaunchLink; }
    void SetLaunchLink(std::string link);

    /// A link that the system hands to the running game, on the main thread.
    Event<std::string> LinkActivated;
    /// From any thread: the link is raised early in the next frame. Others are dropped.
    static void Activate(std::string link);

private:
    std::string m_LaunchLink;
};

} // namespace Engine
