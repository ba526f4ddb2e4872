#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MapSettings {

/// The generator rules editor, "MapSettings".
class MapSettingsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapSettings
