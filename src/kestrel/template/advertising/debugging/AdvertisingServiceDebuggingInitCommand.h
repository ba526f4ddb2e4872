/*
 * Hooks the ad test tools into start-up by overriding the binding, navigation and debug steps of a
 * feature command.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Advertising {

class AdvertisingServiceDebuggingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Advertising
