#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay {

/// Where, in which order and how often a feature's popup may open by itself.
struct LiveOpsAutomaticDisplayRemoteConfig {
    std::vector<std::string> Places;
    /// Lower values are shown first.
    int Priority = 0;
    /// Seconds.
    std::int64_t Cooldown = 0;

    RECORD(Places, Priority, Cooldown)
};

struct LiveOpsAutomaticDisplayResult {
    std::string LiveOpsId;
    /// The popup was shown, so its cooldown starts.
    bool Displayed = false;
    /// Nothing more is shown at this place.
    bool TerminateQueue = false;
};

/// A feature with one popup that may open by itself.
class ILiveOpsAutomaticDisplaySimpleParticipant {
public:
    virtual ~ILiveOpsAutomaticDisplaySimpleParticipant() = default;

    virtual std::string LiveOpsId() const = 0;
    virtual int DisplayPriority() const = 0;
    virtual std::int64_t DisplayCooldown() const = 0;
    virtual bool HasResourcesDownloaded() const = 0;
    virtual bool CanBeDisplayed(const std::string& displayPlace) const = 0;
    virtual Task<LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) = 0;
};

/// Lets features open their popups, one after another, at named moments such as "EnterLobby".
class ILiveOpsAutomaticDisplaySystem {
public:
    virtual ~ILiveOpsAutomaticDisplaySystem() = default;

    virtual void RegisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant& participant) = 0;
};

class EmptyLiveOpsAutomaticDisplaySystem final : public ILiveOpsAutomaticDisplaySystem {
public:
    void RegisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant&) override {}
};

} // namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay
