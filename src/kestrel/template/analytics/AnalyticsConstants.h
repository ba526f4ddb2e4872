/*
 * Holds the names under which analytics sends its user properties, parameters and events, so that
 * every user of a name shares one spelling.
 */
#pragma once

namespace Kestrel::Template::Analytics::AnalyticsConstants {

inline constexpr char FeatureName[] = "GameAnalytics";
inline constexpr int MaxParamDataLength = 100;

// User properties and parameters.
inline constexpr char UserId[] = "user_id";
inline constexpr char ClientInstallId[] = "client_install_id";
inline constexpr char ProgressId[] = "progress_id";
inline constexpr char IsProd[] = "is_prod";
inline constexpr char CreatedAt[] = "user_created_at";
inline constexpr char InstallCreatedAt[] = "install_created_at";
inline constexpr char AppVersion[] = "app_version";
inline constexpr char BuildId[] = "build_id";
// AnalyticsInitCommand fills this with the Adjust id, and only once the tracker has returned one.
inline constexpr char CurrentTrackingSystemId[] = "tracking_sys_id";
// The sent name differs from the constant's, so search the collected data for the string and not
// for the identifier.
inline constexpr char InstallVersionCode[] = "first_app_version";
inline constexpr char IsTestDevice[] = "is_test_device";
inline constexpr char ConfigsVersions[] = "configs";

// Events.
inline constexpr char AppStarted[] = "app_started";
inline constexpr char UIButtonClick[] = "ui_button_click";
inline constexpr char UIPopupOpened[] = "ui_popup_opened";
inline constexpr char DeleteAccount[] = "delete_account";

} // namespace Kestrel::Template::Analytics::AnalyticsConstants
