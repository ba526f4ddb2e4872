#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/apptime/IAppTimeService.h"

namespace Kestrel::Platform::AppTime {

/// Shows the application clock, for testers who change the device's.
class AppTestTimer : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, label, m_Label)

public:
    void Construct(IAppTimeService& appTimeService) { m_AppTimeService = &appTimeService; }

private:
    void OnCreate() override { Tick(); }
    Task<> Tick();

    IAppTimeService* m_AppTimeService = nullptr;
};

} // namespace Kestrel::Platform::AppTime
