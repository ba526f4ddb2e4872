#pragma once

#include "engine/core/Core.h"

/// Where the level designers' tools keep their documents. Only the lobby's freelance switch changes it, for as long
/// as the process runs.
namespace Features::MahjongEditor {

class MapEditorConstants {
public:
    static constexpr std::string_view MapsKeyDefault = "maps";
    static constexpr std::string_view MapsKeyFreelance = "freelancer_maps";
    static constexpr std::string_view DefaultBotResultsKey = "bot_results";
    static constexpr std::string_view FreelanceBotResultsKey = "freelance_bot_results";
    static constexpr std::string_view MapsTrashKey = "maps_trash_bin";
    static constexpr std::string_view MapKey = "map";
    static constexpr std::string_view SettingsKey = "settings";
    static constexpr std::string_view BotSettingsKey = "bot_settings";
    static constexpr std::string_view BotSettingsFieldKey = "map_bot_settings";

    struct Navigation {
        static constexpr std::string_view Name = "MapEditor";
        static constexpr std::string_view SceneName = "Scenes/MapEditor";
    };

    static const std::string& MapsKey() { return State().MapsKey; }
    static void SetMapsKey(std::string key) { State().MapsKey = std::move(key); }
    static const std::string& BotResultsKey() { return State().BotResultsKey; }
    static void SetBotResultsKey(std::string key) { State().BotResultsKey = std::move(key); }
    static bool IsFreelanceModeEnabled() { return State().IsFreelanceModeEnabled; }
    static void SetIsFreelanceModeEnabled(bool enabled) { State().IsFreelanceModeEnabled = enabled; }
    /// None until freelance mode was first switched.
    static const std::optional<std::string>& FreelanceModeAccount() { return State().FreelanceModeAccount; }
    static void SetFreelanceModeAccount(std::optional<std::string> account)
    {
        State().FreelanceModeAccount = std::move(account);
    }

    static void EnableFreelanceMode(bool enable, std::string freelancerAccount);

    /// The collection of maps in use: "maps", or "freelancer_maps/<account>/maps" in freelance mode.
    static std::string MapsCollection();
    static std::string MapPath(const std::string& mapName);
    static std::string MapSettingsCollection(const std::string& mapName);

private:
    struct Keys {
        std::string MapsKey{MapsKeyDefault};
        std::string BotResultsKey{DefaultBotResultsKey};
        bool IsFreelanceModeEnabled = false;
        std::optional<std::string> FreelanceModeAccount;
    };
    static Keys& State() { return Static<Keys>(); }
};

/// A name that a designer typed may become a document id, and so a segment of a path in the database and on the
/// content storage: none that is empty, "." or "..", or that holds "/", "\" or a control character.
bool IsSafeDocumentName(std::string_view name);
/// The same, and logs an error naming the refused name on the channel when it is not.
bool CheckDocumentName(std::string_view name, const Logger& logger);

/// The local time as "yyyy_MM_dd_HH_mm_ss", for the ids of the trash bins.
std::string TrashTimeStamp();

} // namespace Features::MahjongEditor
