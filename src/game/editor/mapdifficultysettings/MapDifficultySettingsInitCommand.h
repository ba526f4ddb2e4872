#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MapDifficultySettings {

/// The screen of the difficulty tables.
class MapDifficultySettingsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapDifficultySettings
