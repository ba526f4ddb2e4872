/*
 * Keeps the configured list of guide features and compares the player's level with each unlock
 * level. Init must run first, as it fills the list.
 */
#include "game/features/progress/howtoplay/HowToPlayService.h"

#include "game/features/progress/howtoplay/HowToPlayConstants.h"

namespace Features::HowToPlay {

void HowToPlayService::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &HowToPlayService::ReadConfig);
    ReadConfig();
}

void HowToPlayService::ReadConfig()
{
    // Each update replaces the whole list.
    m_Features = m_Config.GetDataOrDefault<HowToPlayRemoteConfig>(HowToPlayConstants::RemoteConfigKey).FeaturesInfos;
}

bool HowToPlayService::IsUnlocked(const std::string& name) const
{
    // The unlock level itself is enough: with UnlockLevel 5, level 4 is locked and level 5 is
    // open.
    if (const auto feature = GetFeatureInfo(name))
        return m_Progress.GetLevel() >= feature->UnlockLevel;
    LoggerCreator::ForChannel("HowToPlay").Error("Feature {0} not found", name);
    return false;
}

std::optional<FeatureInfo> HowToPlayService::GetFeatureInfo(const std::string& name) const
{
    // With duplicate names the first entry wins.
    const auto found = std::ranges::find(m_Features, name, &FeatureInfo::Name);
    if (found == m_Features.end())
        return std::nullopt;
    return *found;
}

} // namespace Features::HowToPlay
