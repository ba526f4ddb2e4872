#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MapExporter {

namespace MapExporterConstants::Navigation {
inline constexpr char Name[] = "MapExporter";
inline constexpr char SceneName[] = "Scenes/MapExporter";
} // namespace MapExporterConstants::Navigation

/// The map exporter, "MapExporter": the designers' maps and level files to the content storage.
class MapExporterInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapExporter
