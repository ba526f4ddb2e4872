/*
 * Builds a fixed table of named variables over six services and hands them to a conditions
 * service. Each entry pairs a name with a function that runs when the variable is read, so a
 * condition sees the service's present answer and not the one at construction. The table is filled
 * once in the constructor and then registered by reference.
 */
#include "kestrel/template/conditions/ConditionsBaseProviders.h"

#include "engine/device/AppInfo.h"

namespace Kestrel::Template::Conditions {

// The functions keep references to the arguments' objects, so all six services must outlive this
// object and its registration.
ConditionsBaseProviders::ConditionsBaseProviders(UserData::IUserModelData& user,
    InstallIdentification::IInstallIdentificationService& install, BuildNumber::IBuildNumberService& build,
    Features::UserAnalytics::IUserAnalyticsService& days,
    Features::Payments::UserAnalytics::IPaymentUserAnalyticsService& payments,
    Features::PermanentNoAds::IPermanentNoAdsUserAnalytics& noAds)
{
    m_Variables = {
        {"user_id", [&] { return user.UserId(); }},
        {"client_install_id", [&] { return install.GetInstallId(); }},
        {"user_created_at", [&] { return user.CreatedAt(); }},
        // Not the install's own time: published conditions rely on the two being equal.
        {"install_created_at", [&] { return user.CreatedAt(); }},
        {"is_prod", [&] { return !user.IsDev(); }},
        {"build_id", [&] { return build.BuildNumber(); }},
        {"app_version", [] { return AppInfo::Version(); }},
        {"day_lt", [&] { return days.DaysSinceCreation(); }},
        {"day_in", [&] { return days.DaysPlaying(); }},
        {"days_since_prev_login", [&] { return days.DaysSinceLastLogin(); }},
        {"ltv_iap_usd_approx", [&] { return payments.TotalSpentInVirtualPrice(); }},
        {"total_purchase_count", [&] { return payments.TotalPurchasesCount(); }},
        {"avg_5_purch_usd_approx", [&] { return payments.AverageVirtualPriceOf5Purchases(); }},
        {"days_since_last_purchase", [&] { return payments.DaysSinceLastPurchase(); }},
        {"is_no_ads_forever", [&] { return noAds.IsPermanentNoAds(); }},
    };
}

// The service keeps the address of each element, so m_Variables must not grow, shrink or be
// reassigned after this call.
void ConditionsBaseProviders::RegisterWith(IConditionsService& conditions)
{
    for (ConditionVariable& variable : m_Variables)
        conditions.RegisterVariableProvider(variable);
}

} // namespace Kestrel::Template::Conditions
