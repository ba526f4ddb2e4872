#pragma once

namespace Kestrel::Template::UI::UiConstants::Navigation {

/// The navigation parameter that names the screen the player came from.
inline constexpr auto PreviousSceneParam = "PreviousScene";

} // namespace Kestrel::Template::UI::UiConstants::Navigation
