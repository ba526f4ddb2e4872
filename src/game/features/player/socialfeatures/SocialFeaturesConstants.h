/*
 * Keeps the fixed names of the social features in one place: the config key, the network id, the
 * popup names and the parameter keys, which must match wherever they are used.
 */
#pragma once

namespace Features::SocialFeatures {

namespace SocialFeaturesConstants {
inline constexpr auto RemoteConfigKey = "SocialFeatures";
inline constexpr auto FacebookNetworkId = "Facebook";
} // namespace SocialFeaturesConstants

namespace SocialFeaturesPopupsConstants {
inline constexpr auto SocialConnectPopupName = "Features/SocialPopups/ConnectPopup";
inline constexpr auto SocialConnectFailPopupName = "Features/SocialPopups/ConnectFailPopup";
inline constexpr auto ParamNetworkName = "network";
inline constexpr auto ParamCallbackName = "callback";
} // namespace SocialFeaturesPopupsConstants

} // namespace Features::SocialFeatures
