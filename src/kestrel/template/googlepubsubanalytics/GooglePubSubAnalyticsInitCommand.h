#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

/// Starts the listener that the analytics start-up made, once remote configuration and the connection are known.
class GooglePubSubAnalyticsInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
