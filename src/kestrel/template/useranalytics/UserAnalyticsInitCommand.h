/*
 * Declares the start-up command that binds the day counter, makes its first count and adds its
 * debug options.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::UserAnalytics {

class UserAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debugService) override;
};

} // namespace Kestrel::Template::Features::UserAnalytics
