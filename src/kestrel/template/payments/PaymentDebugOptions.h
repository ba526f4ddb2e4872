#pragma once

#include "engine/console/IDebugService.h"
#include "kestrel/template/payments/rewardsrestoration/IPaymentRewardsRestorationService.h"
#include "kestrel/template/payments/subscriptions/ISubscriptionService.h"
#include "kestrel/template/payments/useranalytics/IPaymentUserAnalyticsService.h"

namespace Kestrel::Template::Features::Payments {

/// Tells the store stand-in how to behave.
class LocalStoreDebugView final : public IOptionContainer {
public:
    void Describe(DebugOptions& options) override;
};

class PaymentRewardsRestorationServiceDebugView final : public IOptionContainer {
public:
    static constexpr auto DebugCategory = "Payment Restoration";

    PaymentRewardsRestorationServiceDebugView(RewardsRestoration::IPaymentRewardsRestorationService& service,
        RewardsRestoration::IPaymentRewardsRestorationServiceDebugger& debugger,
        RewardsRestoration::IPaymentRewardsRestorationServiceRecorder& recorder)
        : m_Service(service), m_Debugger(debugger), m_Recorder(recorder)
    {
    }

    void Describe(DebugOptions& options) override;

private:
    RewardsRestoration::IPaymentRewardsRestorationService& m_Service;
    RewardsRestoration::IPaymentRewardsRestorationServiceDebugger& m_Debugger;
    RewardsRestoration::IPaymentRewardsRestorationServiceRecorder& m_Recorder;
    std::string m_RewardType = "Coins";
    int m_RewardAmount = 1;
};

class SubscriptionServiceDebuggerView final : public IOptionContainer {
public:
    static constexpr auto ConstCategory = "Suscriptions";

    explicit SubscriptionServiceDebuggerView(Subscriptions::ISubscriptionServiceDebugger& debugger)
        : m_ServiceDebugger(debugger)
    {
    }

    void Describe(DebugOptions& options) override;

private:
    Subscriptions::ISubscriptionServiceDebugger& m_ServiceDebugger;
};

class PaymentUserAnalyticsDebugView final : public IOptionContainer {
public:
    PaymentUserAnalyticsDebugView(UserAnalytics::IPaymentUserAnalyticsService& service,
        UserAnalytics::IPaymentUserAnalyticsServiceDebugger& debugger)
        : m_Service(service), m_Debugger(debugger)
    {
    }

    void Describe(DebugOptions& options) override;

private:
    UserAnalytics::IPaymentUserAnalyticsService& m_Service;
    UserAnalytics::IPaymentUserAnalyticsServiceDebugger& m_Debugger;
};

} // namespace Kestrel::Template::Features::Payments
