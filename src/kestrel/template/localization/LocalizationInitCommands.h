#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::Localization {

class LocalizationInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

/// Installs the remote overrides. They are read once: a later refresh counts from the next start.
class LocalizationOverrideProcessorInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

/// A screen that shows every kind of localised view, and the console's way to it, for development builds.
class LocalizationDebuggingInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debugService) override;
};

namespace LocalizationDebuggingConstants::DebugScene {
inline constexpr auto Name = "LocalizationDebugging";
inline constexpr auto SceneName = "Test Localization";
} // namespace LocalizationDebuggingConstants::DebugScene

} // namespace Kestrel::Template::Features::Localization
