#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/tutorial/ITutorialService.h"

namespace Kestrel::Template::Features::Tutorial {

/// Starts the tutorial framework with the content that a game's command supplies.
class BaseTutorialInitCommand : public BaseFeatureInitCommand {
protected:
    virtual Task<TutorialLevels> GetTutorialData() = 0;
    // The container keeps what these two give.
    virtual ITutorialActiveLevelProvider& GetLevelProvider() = 0;
    virtual ITutorialServiceLevelComparer& GetLevelComparer();
    virtual void AddServiceProcessors(ITutorialService& service);

    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Kestrel::Template::Features::Tutorial
