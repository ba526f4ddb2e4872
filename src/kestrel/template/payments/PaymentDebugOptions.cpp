/*
 * Builds the debug panels for the store, restored rewards, subscriptions and user analytics. Each
 * Describe registers options whose callbacks read and write the live services when the panel is
 * used, so the views have to outlive the options that capture them. Two templates cover the
 * repeated cases: choosing an enum member and editing a number.
 */
#include "kestrel/template/payments/PaymentDebugOptions.h"

#include "hosted/store/StoreFiles.h"

#include <cmath>

namespace Kestrel::Template::Features::Payments {
namespace {

// The enum type is taken from what get returns, so get has to return the enum by value.
template <class Get, class Set>
DebugOption& EnumOption(DebugOptions& options, std::string name, Get get, Set set)
{
    using Enum = std::invoke_result_t<Get>;
    const auto names = [] {
        std::vector<std::string> all;
        for (const EnumMember& member : EnumTableOf<Enum>())
            all.push_back(member.Name);
        return all;
    };
    // The value() call throws on a name that does not parse. The choices come from the same enum
    // table, so a listed name is expected to parse.
    return options.Choice(
        std::move(name), names, [get] { return EnumName(get()); },
        [set](const std::string& value) { set(TryParseEnum<Enum>(value, true).value()); });
}

/// Sets only a value that differs from the one shown.
template <class Get, class Set>
DebugOption& StatisticOption(DebugOptions& options, std::string name, Get get, Set set)
{
    // With 3 shown, entering 3 gives a difference of 0 and set is not called; entering 4 gives 1
    // and it is. A change from 4.99 to 4.990001 is also ignored, being under the tolerance.
    constexpr double Tolerance = 0.00001;
    return options.Number(std::move(name), get, [get, set](auto value) {
        if (std::abs(static_cast<double>(value) - get()) >= Tolerance)
            set(value);
    });
}

} // namespace

void LocalStoreDebugView::Describe(DebugOptions& options)
{
    using namespace Hosted::Store;
    options.Category("Store");
    EnumOption(
        options, "Store fault", [] { return StoreSettings::Read().Fault; },
        [](StoreFault fault) {
            // Reads the settings again before writing, so that changing the fault keeps the other
            // stored settings.
            StoreSettings settings = StoreSettings::Read();
            settings.Fault = fault;
            settings.Write();
        });
}

void PaymentRewardsRestorationServiceDebugView::Describe(DebugOptions& options)
{
    options.Category(DebugCategory);
    // The mode is read through the debugger interface but changed through the service, the same
    // call that startup uses.
    EnumOption(
        options, "ReportingMode", [this] { return m_Debugger.GetCurrentReportingMode(); },
        [this](auto mode) { m_Service.SetReportingMode(mode); });
    options.Text(
               "Test reward type", [this] { return m_RewardType; }, [this](const auto& type) { m_RewardType = type; })
        .Sort(1);
    options
        .Number(
            "Test reward amount", [this] { return m_RewardAmount; }, [this](int amount) { m_RewardAmount = amount; })
        .Range(0, 10)
        .Sort(2);
    // The type and amount are read when the action is pressed, not when the panel is built, so it
    // records what the two fields above hold at that moment.
    options
        .Action("Add test reward", [this] { m_Recorder.RecordRewards("testReward", {{m_RewardType, m_RewardAmount}}); })
        .Sort(3);
}

void SubscriptionServiceDebuggerView::Describe(DebugOptions& options)
{
    options.Category(ConstCategory);
    options.Action("Rewind daily collect time", [this] { m_ServiceDebugger.RewindDailyCollectTime(); });
    options.Action("Re-initialize", [this] { m_ServiceDebugger.RestartInitialization(); });
}

void PaymentUserAnalyticsDebugView::Describe(DebugOptions& options)
{
    using namespace UserAnalytics::PaymentUserAnalyticsConstants;
    options.Category("User Properties");
    StatisticOption(
        options, PropTotalSpentInVirtualPrice, [this] { return m_Service.TotalSpentInVirtualPrice(); },
        [this](double value) { m_Debugger.SetTotalSpentInVirtualPrice(value); })
        .Sort(10);
    StatisticOption(
        options, PropTotalPurchasesCount, [this] { return m_Service.TotalPurchasesCount(); },
        [this](int value) { m_Debugger.SetTotalPurchasesCount(value); })
        .Sort(11);
    StatisticOption(
        options, PropAverage5PurchaseSpentInVirtualPrice,
        [this] { return m_Service.AverageVirtualPriceOf5Purchases(); },
        [this](double value) { m_Debugger.SetAverageVirtualPriceOf5Purchases(value); })
        .Sort(12);
    // The cast drops any fraction, for display and comparison alike: a value of 2.7 would show as
    // 2, and entering 2 would leave it unchanged.
    StatisticOption(
        options, PropDaysSinceLastPurchase, [this] { return static_cast<int>(m_Service.DaysSinceLastPurchase()); },
        [this](int value) { m_Debugger.SetDaysSinceLastPurchase(value); })
        .Sort(13);
}

} // namespace Kestrel::Template::Features::Payments
