/*
 * Holds the generator's navigation names, its saved choices and the command that sets both up. The
 * model stores the names of documents, not their contents, so the screen has to load them again.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::MapGenerator {

namespace MapGeneratorConstants::Navigation {
inline constexpr char Name[] = "MapGenerator";
inline constexpr char SceneName[] = "Scenes/MapGenerator";
} // namespace MapGeneratorConstants::Navigation

/// The generator's last map and settings; they stay on the device.
class MapGeneratorUserModel : public BaseSaveModel<MapGeneratorUserModel> {
public:
    // Until a choice is stored, the name is the text "Empty", which is not an empty string.
    SAVED_PROPERTY(std::string, LastMap, "Empty")
    SAVED_PROPERTY(std::string, LastMapSettings, "Empty")
    SAVED_PROPERTY(std::string, LastMapBotSettings, "Empty")

    bool CanBeSynced() const override { return false; }

    RECORD(As("LastMap", m_LastMap), As("LastMapSettings", m_LastMapSettings),
        As("LastMapBotSettings", m_LastMapBotSettings))
};

/// The generator front end, "MapGenerator".
class MapGeneratorViewInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapGenerator
