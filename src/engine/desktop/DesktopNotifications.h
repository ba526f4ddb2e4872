#pragma once

#include "engine/core/Owner.h"

#include <QObject>

#include <cstdint>
#include <map>

namespace Engine {

/// Hands the game's notifications to the freedesktop notification service on the session bus, and brings the window
/// up when one is clicked. Without a bus or a service nothing is shown, and nothing is said.
class DesktopNotifications : public QObject, public Owner {
    Q_OBJECT

public:
    DesktopNotifications();

private slots:
    void ActionInvoked(uint id, const QString& action);

private:
    void Post(std::uint32_t key, const std::string& title, const std::string& body);

    /// The service's ids, and the game's keys.
    std::map<std::uint32_t, std::uint32_t> m_Keys;
};

} // namespace Engine
