/*
 * Names the test screen's navigator state, its scene and the parameter that carries the state to
 * return to.
 */
#pragma once

namespace Kestrel::Template::Advertising::AdvertisingServiceDebuggingConstants::DebugScene {

inline constexpr auto Name = "AdsDebugging";
inline constexpr auto SceneName = "Test Ads";
inline constexpr auto ParamPreviousSceneName = "previousScene";

} // namespace Kestrel::Template::Advertising::AdvertisingServiceDebuggingConstants::DebugScene
