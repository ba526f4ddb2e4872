#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MapAttemptsSettings {

/// The run settings editor, "MapRunSettings", which the runner screen opens for one sub-level.
class MapAttemptsSettingsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapAttemptsSettings
