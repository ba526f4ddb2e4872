#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::Offers::Debugging {

namespace OffersDebuggingConstants {
/// The place of configurations tried in the test scene.
inline constexpr auto TestPlaceName = "TestPlace";
/// The place of the popups that the test scene opens.
inline constexpr auto DebugPlaceName = "Debug";
namespace DebugScene {
inline constexpr auto Name = "OffersDebugging";
inline constexpr auto SceneName = "Test Offers";
inline constexpr auto ParamPreviousSceneName = "PreviousScene";
} // namespace DebugScene
} // namespace OffersDebuggingConstants

/// The console's way to the offers' test scene. Only development builds start it.
class OffersDebuggingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::Offers::Debugging
