/*
 * Gathers the asset paths, popup parameters, ids and limits that the profile's services, systems
 * and name rules share.
 */
#pragma once

namespace Features::Profile::ProfileConstants {

inline constexpr auto DefaultName = "Guest";
inline constexpr auto RemoteConfigKey = "ProfileAutoOpenConfig";
inline constexpr auto ProfileLiveOpsId = "Profile";
inline constexpr auto EnterNamePopup = "Profile/Prefabs/EnterNamePopup";
inline constexpr auto ProfilePopup = "Profile/Prefabs/ProfilePopup";
inline constexpr auto AvatarsAtlas = "Profile/Atlases/Avatars";
inline constexpr auto ProfileStateParam = "ProfileStateParam";
inline constexpr auto EditProfileTrigger = "Edit";
inline constexpr auto ProfileTrigger = "Profile";
inline constexpr auto AvatarBackgroundPath = "Configs/Profile/ProfileAvatarBackgroundConfigAsset";
inline constexpr auto ThemePath = "Configs/Profile/ProfileThemeConfigAsset";
inline constexpr auto EnterLobby = "EnterLobby";
// Counted in UTF-16 units by the name rules, so a character beyond U+FFFF would use two of the
// ten.
inline constexpr int MaxNameLength = 10;
/// Only the English text; the card shows the translated "Playing since {0}".
inline constexpr auto PlayingSinceText = "Playing since";
// Id 0 has a picture too but lies below this minimum; id 1 also replaces the Facebook picture when
// no account is signed in.
inline constexpr int MinAvatarId = 1;
inline constexpr int MinThemeId = 1;
// Negative, so it can't collide with an index into the list of pictures.
inline constexpr int FacebookAvatarId = -10;
inline constexpr auto FacebookNetwork = "Facebook";

} // namespace Features::Profile::ProfileConstants
