#pragma once

namespace Features::Localization::LocalizationViewConstants {

inline constexpr auto LocalizationListAssetPath = "Localization/Prefabs/LocalizationList";
/// The list is shown over this popup.
inline constexpr auto ParentPopupName = "Features/Settings/SettingsPopupView";

} // namespace Features::Localization::LocalizationViewConstants
