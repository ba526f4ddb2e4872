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

    bool HasPlace(std::string_view place) const { return std::ranges::find(Places, place) != Places.end(); }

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

/// A feature with several popup variants ("graphics"), each with its own priority and cooldown.
class ILiveOpsAutomaticDisplayParticipant {
public:
    virtual ~ILiveOpsAutomaticDisplayParticipant() = default;

    virtual std::string LiveOpsId() const = 0;
    virtual int GetDisplayPriority(const std::string& graphics) const = 0;
    virtual std::int64_t GetDisplayCooldown(const std::string& graphics) const = 0;
    virtual bool HasResourcesDownloaded() const = 0;
    virtual std::vector<std::string> GetGraphicsThatCanBeDisplayed(const std::string& displayPlace) const = 0;
    /// Ends when the popup's flow is over. Nothing counts as no answer.
    virtual Task<std::optional<LiveOpsAutomaticDisplayResult>> Display(
        std::string graphics, std::string displayPlace) = 0;
};

/// For participants that come and go; a run keeps those it was given until it is over.
class ILiveOpsAutomaticDisplayParticipantsProvider {
public:
    virtual ~ILiveOpsAutomaticDisplayParticipantsProvider() = default;

    virtual std::vector<std::shared_ptr<ILiveOpsAutomaticDisplayParticipant>> GetParticipants(
        const std::string& displayPlace) = 0;
};

class ILiveOpsAutomaticDisplayGeneralCondition {
public:
    virtual ~ILiveOpsAutomaticDisplayGeneralCondition() = default;

    /// While false, nothing is shown at any place.
    virtual bool IsAutomaticDisplayAvailable() const = 0;
};

using LiveOpsAutomaticDisplayResults = std::vector<LiveOpsAutomaticDisplayResult>;

/// Lets features open their popups, one after another, at named moments such as "EnterLobby".
/// What is registered stays its registrant's, who unregisters it if it dies before the game ends.
class ILiveOpsAutomaticDisplaySystem {
public:
    virtual ~ILiveOpsAutomaticDisplaySystem() = default;

    virtual void RegisterGeneralCondition(ILiveOpsAutomaticDisplayGeneralCondition& condition) = 0;
    virtual void RegisterParticipant(ILiveOpsAutomaticDisplayParticipant& participant) = 0;
    virtual void UnregisterParticipant(ILiveOpsAutomaticDisplayParticipant& participant) = 0;
    virtual void RegisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant& participant) = 0;
    virtual void UnregisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant& participant) = 0;
    virtual void RegisterParticipantsProvider(ILiveOpsAutomaticDisplayParticipantsProvider& provider) = 0;
    virtual void UnregisterParticipantsProvider(ILiveOpsAutomaticDisplayParticipantsProvider& provider) = 0;

    /// The answers of those that were asked. Nothing when a newer run took over while this one showed a popup.
    virtual Task<std::optional<LiveOpsAutomaticDisplayResults>> AutomaticDisplay(std::string displayPlace) = 0;
    virtual bool IsDisplaying() const = 0;
};

/// The saved cooldowns, by live operation and graphics.
class ILiveOpsAutomaticDisplayService {
public:
    virtual ~ILiveOpsAutomaticDisplayService() = default;

    virtual void Init() = 0;
    virtual bool IsCanShowLiveOps(const std::string& liveOpsId, const std::string& graphics) const = 0;
    /// 0 when it was never shown.
    virtual std::int64_t GetNextAutoDisplayTime(const std::string& liveOpsId, const std::string& graphics) const = 0;
    virtual void RecordLiveOpsShowed(
        const std::string& liveOpsId, const std::string& graphics, std::int64_t displayCooldown) = 0;
};

/// Never shows anything: for rule tests of features that take part.
class EmptyLiveOpsAutomaticDisplaySystem : public ILiveOpsAutomaticDisplaySystem {
public:
    void RegisterGeneralCondition(ILiveOpsAutomaticDisplayGeneralCondition&) override {}
    void RegisterParticipant(ILiveOpsAutomaticDisplayParticipant&) override {}
    void UnregisterParticipant(ILiveOpsAutomaticDisplayParticipant&) override {}
    void RegisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant&) override {}
    void UnregisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant&) override {}
    void RegisterParticipantsProvider(ILiveOpsAutomaticDisplayParticipantsProvider&) override {}
    void UnregisterParticipantsProvider(ILiveOpsAutomaticDisplayParticipantsProvider&) override {}
    Task<std::optional<LiveOpsAutomaticDisplayResults>> AutomaticDisplay(std::string) override
    {
        return TaskFromResult(std::make_optional<LiveOpsAutomaticDisplayResults>());
    }
    bool IsDisplaying() const override { return false; }
};

} // namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay
