/*
 * Keeps the config key, names, asset paths and numbers of the gold tile chest in one place.
 */
#pragma once

namespace Features::GoldDominoesChest::GoldDominoesChestConstants {

inline constexpr char GoldDominoesChestConfigKey[] = "GoldDominoesChest";
// The service collects a bag under this reason and recognises the result by it, so both sides have
// to use the same text.
inline constexpr char GoldDominoesChestRewardReason[] = "GoldDominoesChest_reward";
inline constexpr char SmallBagName[] = "Small";
inline constexpr char BigBagName[] = "Big";
/// The steps of a gold tile's countdown, and the segments of its ring.
inline constexpr int MaxViewGoldPart = 4;
inline constexpr float FlyAnimationTime = 0.8f;
inline constexpr char GoldDominoesChestFlyTriggerName[] = "TileFly";
inline constexpr char GoldDominoesChestAppearAnimationName[] = "GoldenReveal";
inline constexpr char GoldenIconTrailName[] = "GoldDominoesChest/Golden_icons/GoldenIcon_Trail";
// Loaded at start without a download, whereas the external path below serves as the download's key
// first and as the asset's key afterwards.
inline constexpr char GraphicsFactoryInternalConfigResourcePath[] = "GoldDominoesChest/GraphicsProviderInternalConfig";
inline constexpr char GraphicsFactoryExternalConfigResourcePath[] = "GoldDominoesChest/GraphicsProviderExternalConfig";
inline constexpr int GraphicsFactoryExternalDownloadPriority = 100;

namespace View {
inline constexpr auto WinPopupBigBagAssetName = "GoldDominoesChest/WinPopup/MultiplierIconPink";
inline constexpr auto WinPopupSmallBagAssetName = "GoldDominoesChest/WinPopup/MultiplierIconRed";
} // namespace View

} // namespace Features::GoldDominoesChest::GoldDominoesChestConstants
