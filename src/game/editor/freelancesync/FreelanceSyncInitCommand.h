#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::FreelanceSync {

namespace FreelanceSyncConstants::Navigation {
inline constexpr char Name[] = "FreelanceSync";
inline constexpr char SceneName[] = "Scenes/FreelanceSync";
} // namespace FreelanceSyncConstants::Navigation

/// The screen on which freelance designers' maps are copied into the designers' own.
class FreelanceSyncInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::FreelanceSync
