/*
 * Holds the key of the remote settings record and the feature's log channel name.
 */
#pragma once

namespace Features::GameEventsManager::GameEventsManagerConstants {

inline constexpr auto RemoteConfig = "GameEventsManager";
inline constexpr auto LoggerChannelName = "GameEventsManager";

} // namespace Features::GameEventsManager::GameEventsManagerConstants
