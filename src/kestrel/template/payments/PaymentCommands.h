#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::Payments {

/// Before the purchase service, which records into the queue as soon as the store starts.
class PaymentRewardsRestorationServiceBindCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

class PaymentServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;

    void LoadCatalogue();
};

class PaymentRewardsRestorationServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

/// Releases queued purchases and the subscriptions' daily rewards. It runs after every feature has started, because a
/// reward whose collector is not there yet would be lost.
class PaymentRewardsRestorationServiceSwitchModeCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class SubscriptionServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitDebug(IDebugService& debug) override;
};

class PaymentUserAnalyticsServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::Payments
