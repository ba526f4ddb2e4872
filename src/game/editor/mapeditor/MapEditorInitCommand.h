#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MapEditor {

/// The map layout editor, "MapEditor".
class MapEditorInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapEditor
