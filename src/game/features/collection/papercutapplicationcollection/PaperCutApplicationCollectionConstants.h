#pragma once

namespace Features::PaperCutApplicationCollection::PaperCutApplicationCollectionConstants {

inline constexpr auto SceneName = "PaperCutApplications";
inline constexpr auto LobbyLeaveDestination = "PaperCutApplications";
inline constexpr auto ScenePath = "PaperCutApplications/Scenes/PaperCutApplications";
inline constexpr auto FeatureName = "PaperCutApplicationCollection";
inline constexpr auto RemoteConfigKey = "PaperCutApplicationCollections";
inline constexpr auto RemoteTutorialConfigKey = "PaperCutApplicationTutorial";
inline constexpr auto CurrencyName = "ApplicationPoints";
inline constexpr auto RewardReason = "Meta_reward";
inline constexpr auto ApplicationCollectionUsedReason = "Meta_used";
inline constexpr auto InitialAmountReason = "InitialAmount_reward";
inline constexpr auto RewardPopup = "PaperCutApplications/RewardPopup";
inline constexpr auto CollectionPopup = "PaperCutApplications/CollectionPopup";
inline constexpr auto GetStarsPopup = "PaperCutApplications/GetStarsPopup";
inline constexpr auto CurrencyRewardResourcePath = "Features/Rewards/ApplicationPoints";
inline constexpr auto CurrencyRewardContainerResourcePath = "Features/Rewards/ApplicationPointsContainer";
inline constexpr auto CurrencyRewardPlusContainerResourcePath = "Features/Rewards/ApplicationPointsPlusContainer";
inline constexpr auto CurrencyRewardContainerResourceTrailPath = "Features/Rewards/ApplicationPointsTrail";
inline constexpr int MinApplicationPointsForTutorial = 2;
/// Appended to a picture's `ResourcePath` for the keys of its two preview kinds.
inline constexpr auto PreviewAdd = "Preview";
inline constexpr auto FullSizePreviewAdd = "FullSizePreview";
inline constexpr auto LobbyBackgroundPath = "PaperCutApplications/Lobby/BackgroundPrefab";
/// A colour step offers this many colours on the panel; any other number is applied at once.
inline constexpr int AppliqueColorsCount = 3;
/// The uncoloured look of a colour group.
inline constexpr auto UncolouredKey = "0";

} // namespace Features::PaperCutApplicationCollection::PaperCutApplicationCollectionConstants
