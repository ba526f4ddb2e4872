#pragma once

#include "engine/core/Owner.h"

#include <QObject>

#include <memory>
#include <string>

namespace Engine {

class DesktopNotifications;
class Speaker;

/// Joins the game's devices to the real desktop for as long as it lives: the speaker, the clipboard, the link
/// handler, the notifications, and the pointer that tilts the gravity sensor. Tests and tools run without one and touch
/// none of these.
class Desktop : public QObject, public Owner {
public:
    Desktop();
    ~Desktop() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Reports an address that nothing took, so that the game can show it instead.
    void OpenLink(const std::string& address);

    std::unique_ptr<Speaker> m_Speaker;
    std::unique_ptr<DesktopNotifications> m_Notifications;
};

} // namespace Engine
