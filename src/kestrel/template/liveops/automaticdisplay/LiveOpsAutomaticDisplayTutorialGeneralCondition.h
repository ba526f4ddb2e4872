#pragma once

#include "engine/core/Container.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/tutorial/ITutorialService.h"

namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay {

/// Keeps popups away while a tutorial runs. The tutorials start later than this, if at all.
class LiveOpsAutomaticDisplayTutorialGeneralCondition final : public ILiveOpsAutomaticDisplayGeneralCondition {
public:
    explicit LiveOpsAutomaticDisplayTutorialGeneralCondition(Lazy<Tutorial::ITutorialService> tutorials)
        : m_Tutorials(tutorials)
    {
    }

    bool IsAutomaticDisplayAvailable() const override
    {
        const Tutorial::ITutorialService* tutorials = m_Tutorials.TryGet();
        return !tutorials || !tutorials->CurrentTutorial();
    }

private:
    Lazy<Tutorial::ITutorialService> m_Tutorials;
};

} // namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay
