#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Advertising {

/// Puts the ad stack together: mediation, adapter, manager, awaitable manager and service. A game that binds an
/// `IAdvertisingPlacementFactory` beforehand gets its own placement class, and one that binds an
/// `IAdvertisingServiceFactory` its own service.
class AdvertisingServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitNavigation(INavigator&) override;

    void BindManagers();
    void BindService();
};

} // namespace Kestrel::Template::Advertising
