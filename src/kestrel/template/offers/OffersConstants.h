#pragma once

namespace Kestrel::Template::Features::Offers::OffersConstants {

/// The graphics of an offer's own popup.
inline constexpr auto OfferMainScreen = "Main";
/// The popup parameter that carries the offer into its view.
inline constexpr auto OfferViewDataParameter = "ViewData";
inline constexpr auto WeekDayConditionName = "week_day";
inline constexpr auto ServiceLoggerChannel = "OffersService";
inline constexpr auto SystemLoggerChannel = "OffersSystem";
/// The id under which the offers count purchases.
inline constexpr auto PaymentListenerId = "Offers";
/// The place of views that live inside another screen.
inline constexpr auto NoPlaceValue = "";

namespace Remote {
inline constexpr auto GeneralSettings = "OffersGeneralSettings";
inline constexpr auto Views = "OffersViews";
inline constexpr auto Settings = "OffersSettings";
inline constexpr auto LaunchConditions = "OffersConditions";
inline constexpr auto ProductsMatrix = "OffersProductsMatrix";
} // namespace Remote

} // namespace Kestrel::Template::Features::Offers::OffersConstants
