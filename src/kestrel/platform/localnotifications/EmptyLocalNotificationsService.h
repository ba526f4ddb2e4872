#pragma once

#include "kestrel/platform/localnotifications/ILocalNotificationsService.h"

namespace Kestrel::Platform::LocalNotifications {

class EmptyLocalNotificationsService final : public ILocalNotificationsService {
public:
    void InvokeEvent(const std::string&) override {}
    void CancelEvent(const std::string&) override {}
};

} // namespace Kestrel::Platform::LocalNotifications
