/*
 * Connects the profile's name entry to the queue of automatically displayed popups. The service
 * wraps the remote configuration, and the system registers itself as a participant and answers the
 * queue's questions from that service, the player's level and the profile. When its turn comes, it
 * opens the name entry through the profile system.
 */
#pragma once

#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Features::Profile {

namespace AutomaticDisplay = Kestrel::Template::Features::LiveOps::AutomaticDisplay;

/// "ProfileAutoOpenConfig".
struct ProfileRemoteConfig {
    int FromLevel = 0;
    // Without these settings the whole configuration counts as missing: a `FromLevel` of 7 alone
    // still makes the service answer "never".
    std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> AutomaticDisplaySettings;

    RECORD(FromLevel, AutomaticDisplaySettings)
};

class IProfileAutoDisplayService {
public:
    virtual ~IProfileAutoDisplayService() = default;

    /// The level from which the name entry opens by itself and the profile's tutorial runs; never without settings.
    virtual int FromLevel() const = 0;
    // False for every place while there are no settings.
    virtual bool CanDisplayInPlace(const std::string& place) const = 0;
    // The highest int without settings.
    virtual int GetDisplayPriority() const = 0;
    // Zero without settings, which opens nothing because no place is allowed then.
    virtual std::int64_t GetDisplayCooldown() const = 0;
};

class ProfileAutoDisplayService final : public IProfileAutoDisplayService {
public:
    // Keeps the configuration service and not a copy of its data, so each answer reflects the
    // current values.
    explicit ProfileAutoDisplayService(Kestrel::Template::Configs::IConfigService& config) : m_Config(config) {}

    int FromLevel() const override;
    bool CanDisplayInPlace(const std::string& place) const override;
    int GetDisplayPriority() const override;
    std::int64_t GetDisplayCooldown() const override;

private:
    /// Nothing when the key, or its display settings, are missing or damaged.
    std::optional<ProfileRemoteConfig> Config() const;

    Kestrel::Template::Configs::IConfigService& m_Config;
};

// Start-up needs only this; the queue talks to the system through the participant interface
// instead.
class IProfileAutoDisplaySystem {
public:
    virtual ~IProfileAutoDisplaySystem() = default;

    virtual void Init() = 0;
};

/// Opens the name entry for a player without a profile, once the level and the place allow it.
class ProfileAutoDisplaySystem final : public IProfileAutoDisplaySystem,
                                       public AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant {
public:
    ProfileAutoDisplaySystem(IProfileAutoDisplayService& service, IProfileService& profile, IProfileSystem& system,
        UserProgress::IUserProgressService& progress, AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& display)
        : m_Service(service), m_Profile(profile), m_System(system), m_Progress(progress), m_Display(display)
    {
    }

    // Hands over a reference to this object, so it must live as long as the queue may call it.
    void Init() override { m_Display.RegisterParticipant(*this); }

    std::string LiveOpsId() const override;
    int DisplayPriority() const override { return m_Service.GetDisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Service.GetDisplayCooldown(); }
    // The name entry reports no downloads to wait for.
    bool HasResourcesDownloaded() const override { return true; }
    // Place, level and missing registration must all hold. Once the player registers, the entry no
    // longer comes up by itself.
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    // Does not check the conditions again, so `CanBeDisplayed` has to be asked first.
    Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

private:
    IProfileAutoDisplayService& m_Service;
    IProfileService& m_Profile;
    IProfileSystem& m_System;
    UserProgress::IUserProgressService& m_Progress;
    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& m_Display;
};

} // namespace Features::Profile
