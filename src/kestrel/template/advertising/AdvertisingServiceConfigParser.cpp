/*
 * Turns a remote configuration into one that is complete enough to run on, then builds placements
 * and manager settings from it. `Parse` copies the input, fills gaps from the built-in settings,
 * checks the result and only then stores it. The extracting methods read that stored state, so a
 * successful `Parse` has to come first.
 */
#include "kestrel/template/advertising/AdvertisingServiceConfigParser.h"

#include "engine/device/AppInfo.h"

namespace Kestrel::Template::Advertising {
namespace {

using BuiltinSystemPlaces = AdvertisingSettingsAdditionBuiltinSystemPlacesSettings;

// Entries already present win, and the order is kept. With ids a, b and additions b, c, c the
// result is a, b, c: the second c finds the first one. Repeats that were in `entries` from the
// start are left alone.
template <class Entry>
void AppendMissing(std::vector<Entry>& entries, const std::vector<Entry>& additions, std::string Entry::* key)
{
    for (const Entry& addition : additions) {
        if (std::ranges::find(entries, addition.*key, key) == entries.end())
            entries.push_back(addition);
    }
}

LaunchTimeouts ToTimeouts(const std::vector<BuiltinSystemPlaces::DataItem>& items)
{
    LaunchTimeouts timeouts;
    for (const auto& item : items)
        timeouts.Add(item.SessionNumber, item.Timeout);
    return timeouts;
}

AdvertisingSystemPlacementsSettings ToSettings(const BuiltinSystemPlaces& builtin)
{
    return {.LaunchDisplayTimeoutsPerSession = ToTimeouts(builtin.LaunchTimeoutsPerSession),
        .LaunchDisplayBannerTimeoutsPerSession = ToTimeouts(builtin.LaunchBannerTimeoutsPerSession),
        .TimeoutBetweenPlacements = builtin.TimeoutBetweenPlacements,
        .GlobalTimeoutIncludesAllPlaces = builtin.GlobalTimeoutIncludesAllPlaces,
        .DisplayConditions = builtin.DisplayConditions};
}

// Runs on the merged configuration, so a built-in key, unit or settings block can satisfy it. One
// placement with no units fails, while no placements with no units passes.
void Validate(const AdvertisingConfigModel& config)
{
    if (config.SdkKey.empty())
        throw ArgumentException("SdkKey is empty");
    if (!config.SystemPlacementsSettings)
        throw ArgumentException("SystemPlacementsSettings is null");
    if (!config.Placements->empty() && config.AdUnits->empty())
        throw ArgumentException("m_Config.Placements.Count != 0 but m_Config.AdUnits.Count == 0");
}

} // namespace

AdvertisingServiceConfigParser::AdvertisingServiceConfigParser(IAdvertisingPlacementFactory& placementFactory)
    : m_PlacementFactory(placementFactory)
{
}

void AdvertisingServiceConfigParser::Parse(const AdvertisingConfigModel* config)
{
    if (!config)
        throw ArgumentNullException("config");
    // The merge and the checks dereference both lists without testing them, so absence has to be
    // caught here. An empty list is accepted at this point.
    if (!config->Placements || !config->AdUnits)
        throw ArgumentNullException(config->Placements ? "AdUnits" : "Placements");

    // Work is done on a copy, and the checks come before either member is touched. A configuration
    // that fails them therefore leaves the last accepted one in force.
    AdvertisingConfigModel merged = *config;
    AddBuiltinSettings(merged);
    Validate(merged);
    m_UnitsStorage.Init(*merged.AdUnits);
    m_Config = std::move(merged);
}

std::optional<bool> AdvertisingServiceConfigParser::MuteAds() const
{
    // This tests whether the remote value is present, not whether it is true: a remote false beats
    // a built-in true.
    return m_Config.MuteAds ? m_Config.MuteAds : m_BuiltinConfig.MuteAds();
}

const AdvertisingSystemPlacementsSettings& AdvertisingServiceConfigParser::SystemPlacementsSettings() const
{
    return m_Config.SystemPlacementsSettings.value();
}

AdvertisingPlaces AdvertisingServiceConfigParser::ExtractPlaces() const
{
    AdvertisingPlaces places;
    for (const AdvertisingConfigPlacement& place : m_Config.Placements.value()) {
        // Inactive places are skipped before their id reaches the map, so an inactive entry may
        // share its id with an active one.
        if (place.IsActive)
            places.Add(
                place.PlaceId, m_PlacementFactory.CreatePlace(place, m_UnitsStorage, SystemPlacementsSettings()));
    }
    return places;
}

AdvertisingManagerConfig AdvertisingServiceConfigParser::ExtractManagerConfig(const std::string& userId) const
{
    // Consent is assumed. A real mediation service must be given the player's own answer.
    return {{.SdkKey = m_Config.SdkKey, .UserId = userId, .HasUserConsent = true, .DebugMode = m_Config.DebugMode}};
}

void AdvertisingServiceConfigParser::AddBuiltinSettings(AdvertisingConfigModel& config) const
{
    if (config.SdkKey.empty())
        config.SdkKey = m_BuiltinConfig.GetSdkKey();
    // Only ever raises the flag. A remote true stays true in any build, whatever the built-in
    // setting says.
    if (AppInfo::IsDevelopment() && m_BuiltinConfig.IsDebugMode())
        config.DebugMode = true;

    // Additions are applied in turn, so for a repeated id the remote entry comes first, then the
    // earliest addition.
    for (const auto& addition : m_BuiltinConfig.GetBuiltinPlacesSettings()) {
        AppendMissing(*config.AdUnits, addition.AdUnits, &AdvertisingConfigAdUnit::Key);
        AppendMissing(*config.Placements, addition.Placements, &AdvertisingConfigPlacement::PlaceId);
    }

    if (!config.SystemPlacementsSettings) {
        if (const auto builtin = m_BuiltinConfig.GetBuiltinSystemPlacesSettings())
            config.SystemPlacementsSettings = ToSettings(*builtin);
    }
}

} // namespace Kestrel::Template::Advertising
