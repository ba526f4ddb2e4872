/*
 * Numbers notices, keeps a bounded history of them and announces them through `Shown`.
 */
#include "engine/device/SystemNotifications.h"

#include "engine/core/Runtime.h"

namespace Engine {

SystemNotifications& SystemNotifications::Current()
{
    return Static<SystemNotifications>();
}

std::uint32_t SystemNotifications::Show(std::string title, std::string body)
{
    const Notice notice{.Key = m_NextKey++, .Title = std::move(title), .Body = std::move(body)};
    // A long session keeps only the latest.
    if (m_History.size() >= 100)
        m_History.erase(m_History.begin());
    m_History.push_back(notice);
    // Listeners get the local notice, which stays valid when one of them shows another and the
    // history shifts.
    Shown.SafeInvoke(notice);
    return notice.Key;
}

} // namespace Engine
