/*
 * Decides whether the name entry may open by itself, and opens it. The service answers from the
 * remote configuration, and the system adds the player's level and registration to that answer.
 */
#include "game/features/player/profile/ProfileAutoDisplay.h"

#include "game/features/player/profile/ProfileConstants.h"

namespace Features::Profile {

std::optional<ProfileRemoteConfig> ProfileAutoDisplayService::Config() const
{
    // Read as an optional, so a missing configuration is not mistaken for one whose `FromLevel` is
    // 0. Reading on every call lets a changed configuration apply at once.
    auto config = m_Config.GetDataOrDefault<std::optional<ProfileRemoteConfig>>(ProfileConstants::RemoteConfigKey);
    if (!config || !config->AutomaticDisplaySettings)
        return std::nullopt;
    return config;
}

int ProfileAutoDisplayService::FromLevel() const
{
    const auto config = Config();
    // The highest int stands for "never", as a real level stays below it.
    return config ? config->FromLevel : std::numeric_limits<int>::max();
}

bool ProfileAutoDisplayService::CanDisplayInPlace(const std::string& place) const
{
    const auto config = Config();
    // The settings can be dereferenced because `Config` returns nothing without them.
    return config && config->AutomaticDisplaySettings->HasPlace(place);
}

int ProfileAutoDisplayService::GetDisplayPriority() const
{
    const auto config = Config();
    return config ? config->AutomaticDisplaySettings->Priority : std::numeric_limits<int>::max();
}

std::int64_t ProfileAutoDisplayService::GetDisplayCooldown() const
{
    const auto config = Config();
    return config ? config->AutomaticDisplaySettings->Cooldown : 0;
}

std::string ProfileAutoDisplaySystem::LiveOpsId() const
{
    return ProfileConstants::ProfileLiveOpsId;
}

bool ProfileAutoDisplaySystem::CanBeDisplayed(const std::string& displayPlace) const
{
    return m_Service.CanDisplayInPlace(displayPlace) && m_Progress.GetLevel() >= m_Service.FromLevel()
        && !m_Profile.IsRegistered();
}

Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> ProfileAutoDisplaySystem::Display(std::string displayPlace)
{
    // Only asks for the popup; the result is ready at once and does not wait for the player to
    // finish.
    m_System.OpenProfileCreationPopup(displayPlace);
    return TaskFromResult(AutomaticDisplay::LiveOpsAutomaticDisplayResult{
        .LiveOpsId = LiveOpsId(), .Displayed = true, .TerminateQueue = true});
}

} // namespace Features::Profile
