#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::Payments::Debugging {

namespace PaymentDebuggingConstants::DebugScene {
inline constexpr auto Name = "PaymentsDebugging";
inline constexpr auto SceneName = "Test Payments";
inline constexpr auto ParamPreviousSceneName = "previousScene";
} // namespace PaymentDebuggingConstants::DebugScene

/// Adds the testers' screen, on which every offer of the catalogue can be bought.
class PaymentsDebuggingInitCommand : public BaseFeatureInitCommand {
public:
    /// Runs the command first if start-up has not.
    static Task<> OpenScreen(Container* container);

private:
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::Payments::Debugging
