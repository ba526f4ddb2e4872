#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/ui/ButtonAction.h"

namespace Kestrel::Template::Features::LiveOps::Views {

/// Runs the automatic display of one place, and logs who answered.
class LiveOpsAutomaticDisplayDebuggingButton : public UI::ButtonAction {
    Q_OBJECT
    FIELD(std::string, place, m_Place)

public:
    void Construct(AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& system) { m_System = &system; }

private:
    void OnButtonClick() override { Display(); }
    Task<> Display();

    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem* m_System = nullptr;
};

} // namespace Kestrel::Template::Features::LiveOps::Views
