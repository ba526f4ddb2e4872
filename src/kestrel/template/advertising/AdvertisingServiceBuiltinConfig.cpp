/*
 * Answers questions about the built-in settings by asking the settings asset for additions of one
 * type at each call, so no result is kept here. Single-value questions go through `First`, while
 * the places additions are returned as a whole list.
 */
#include "kestrel/template/advertising/AdvertisingServiceBuiltinConfig.h"

namespace Kestrel::Template::Advertising {
namespace {

// Copies the front element into the optional, so the result doesn't depend on the list. An empty
// list gives no value.
template <class Addition>
std::optional<Addition> First(const AdvertisingSettingsObject& settings)
{
    const auto additions = settings.GetSettingsAdditions<Addition>();
    return additions.empty() ? std::nullopt : std::optional(additions.front());
}

} // namespace

// An addition that says false gives a present false, which differs from having no addition at all.
std::optional<bool> AdvertisingServiceBuiltinConfig::MuteAds() const
{
    const auto addition = First<AdvertisingSettingsMuteAddition>(m_BuiltinSettings);
    return addition ? std::optional(addition->MuteAds) : std::nullopt;
}

bool AdvertisingServiceBuiltinConfig::HasDebugAddition() const
{
    return First<AdvertisingSettingsAdditionBuiltinDebugSettings>(m_BuiltinSettings).has_value();
}

bool AdvertisingServiceBuiltinConfig::IsDebugMode() const
{
    // A missing addition also reads as false; `HasDebugAddition` tells the two cases apart.
    const auto addition = First<AdvertisingSettingsAdditionBuiltinDebugSettings>(m_BuiltinSettings);
    return addition && addition->DebugMode;
}

std::vector<AdvertisingSettingsAdditionBuiltinPlacesSettings> AdvertisingServiceBuiltinConfig::
    GetBuiltinPlacesSettings() const
{
    return m_BuiltinSettings.GetSettingsAdditions<AdvertisingSettingsAdditionBuiltinPlacesSettings>();
}

std::optional<AdvertisingSettingsAdditionBuiltinSystemPlacesSettings> AdvertisingServiceBuiltinConfig::
    GetBuiltinSystemPlacesSettings() const
{
    return First<AdvertisingSettingsAdditionBuiltinSystemPlacesSettings>(m_BuiltinSettings);
}

} // namespace Kestrel::Template::Advertising
