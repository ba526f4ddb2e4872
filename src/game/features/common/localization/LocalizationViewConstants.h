/*
 * Holds the asset path under which the language list popup is opened.
 */
#pragma once

namespace Features::Localization::LocalizationViewConstants {

inline constexpr auto LocalizationListAssetPath = "Localization/Prefabs/LocalizationList";

} // namespace Features::Localization::LocalizationViewConstants
