/*
 * Names the analytics events, their parameters and one fixed parameter value, each group in its
 * own namespace. The texts are plain character pointers, so compare them as strings: `==` between
 * two of them compares addresses.
 */
#pragma once

namespace Kestrel::Template::Advertising::AdvertisingAnalyticsConstants {

namespace Events {
// The constant's name and its text are independent. Renaming the constant is harmless to the data,
// whereas a changed text is a new event to whatever reads it.
inline constexpr auto LoadRequest = "ad_load_requested";
inline constexpr auto LoadFailed = "ad_load_failed";
inline constexpr auto LoadCompleted = "ad_load_completed";
inline constexpr auto DisplayRequested = "ad_display_requested";
inline constexpr auto DisplayStarted = "ad_display_started";
inline constexpr auto DisplayFailed = "ad_display_failed";
inline constexpr auto DisplayCompleted = "ad_display_completed";
inline constexpr auto Clicked = "ad_clicked";
inline constexpr auto Hidden = "ad_hidden";
inline constexpr auto Rewarded = "ad_rewarded";
inline constexpr auto RevenuePaid = "ad_revenue_paid";
inline constexpr auto BannerExpanded = "ad_expanded";
inline constexpr auto BannerCollapsed = "ad_collapsed";
} // namespace Events

namespace Params {
inline constexpr auto Type = "ad_type";
inline constexpr auto AdUnit = "ad_unit";
inline constexpr auto RequestId = "ad_request_id";
inline constexpr auto RequestTrigger = "ad_request_trigger";
inline constexpr auto ErrorCode = "ad_error_code";
inline constexpr auto DisplayTrigger = "ad_display_trigger";
inline constexpr auto DisplayTime = "ad_display_time";
inline constexpr auto LoadTime = "ad_load_time";
inline constexpr auto LatencyInfo = "latency_info";
inline constexpr auto LatencyError = "latency_error";
} // namespace Params

namespace ParamsPredefinedValues {
// A value for a parameter, unlike the names above, which are keys.
inline constexpr auto BannerAutoRefresh = "auto-refresh";
} // namespace ParamsPredefinedValues

} // namespace Kestrel::Template::Advertising::AdvertisingAnalyticsConstants
