/*
 * Declares the two start-up commands for the permanent removal of ads, one for the service that
 * announces the reward and one for the user property that records it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::PermanentNoAds {

class PermanentNoAdsInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

class PermanentNoAdsUserAnalyticsInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::PermanentNoAds
