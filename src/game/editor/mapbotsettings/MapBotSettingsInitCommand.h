/*
 * Holds the names by which the bot settings screen is reached and stored, and declares the command
 * that registers it; it has no dependencies to bind.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MapBotSettings {

namespace MapBotSettingsConstants {
// Saving and loading both use this key, so settings stored under another key would not be found.
inline constexpr std::string_view FieldKey = "map_bot_settings";
namespace Navigation {
inline constexpr char Name[] = "MapBotSettings";
inline constexpr char SceneName[] = "Scenes/MapBotSettings";
} // namespace Navigation
} // namespace MapBotSettingsConstants

/// The bot settings editor, "MapBotSettings".
class MapBotSettingsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapBotSettings
