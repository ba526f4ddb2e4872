/*
 * Presents the update prompt as one participant among those of the automatic display. Init
 * registers the object, after which the display system can ask for its priority, cooldown and
 * readiness and call Display. The answers about configuration come from the service, and the
 * prompt itself from the adapter.
 */
#pragma once

#include "kestrel/template/applicationupdater/ApplicationUpdaterAdapters.h"
#include "kestrel/template/applicationupdater/ApplicationUpdaterService.h"

namespace Kestrel::Template::ApplicationUpdater {

using namespace Features::LiveOps::AutomaticDisplay;

/// Offers the update prompt to the automatic display, at most once per run.
class IApplicationUpdaterSystem {
public:
    virtual ~IApplicationUpdaterSystem() = default;

    virtual void Init() = 0;
};

class ApplicationUpdaterSystem final : public IApplicationUpdaterSystem,
                                       public ILiveOpsAutomaticDisplaySimpleParticipant,
                                       public Owner {
public:
    ApplicationUpdaterSystem(IApplicationUpdaterService& service, IApplicationUpdaterAdapter& adapter,
        ILiveOpsAutomaticDisplaySystem& automaticDisplay);

    // Hands over this very object, so it takes part in the automatic display only after Init.
    void Init() override { m_AutomaticDisplay.RegisterParticipant(*this); }

    std::string LiveOpsId() const override { return ApplicationUpdaterConstants::LiveOpsId; }
    // Read from the service on each call, so a changed remote record takes effect without
    // registering again.
    int DisplayPriority() const override { return m_Service.GetDisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Service.GetDisplayCooldown(); }
    // The prompt has no downloads of its own to wait for.
    bool HasResourcesDownloaded() const override { return true; }
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

private:
    IApplicationUpdaterService& m_Service;
    IApplicationUpdaterAdapter& m_Adapter;
    ILiveOpsAutomaticDisplaySystem& m_AutomaticDisplay;
    // Kept in memory only, so a new run may ask again.
    bool m_IsAlreadyShowed = false;
};

} // namespace Kestrel::Template::ApplicationUpdater
