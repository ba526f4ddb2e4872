#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Engine {

/// Notifications that the system shows outside the game. In a real window they go on to the desktop's notification
/// service, where there is one; elsewhere nobody sees them, and tests read them back.
class SystemNotifications {
public:
    struct Notice {
        std::uint32_t Key = 0;
        std::string Title;
        std::string Body;
    };

    static SystemNotifications& Current();

    Event<const Notice&> Shown;
    /// The player clicked the notice of this key.
    Event<std::uint32_t> Clicked;

    /// The notice's key.
    std::uint32_t Show(std::string title, std::string body);
    void Click(std::uint32_t key) { Clicked.SafeInvoke(key); }
    const std::vector<Notice>& History() const { return m_History; }

private:
    std::uint32_t m_NextKey = 1;
    std::vector<Notice> m_History;
};

} // namespace Engine
