#pragma once

namespace Features::BoostersComponents {

namespace BoosterConstants {
inline constexpr auto InitialAmountReason = "InitialAmount_reward";
inline constexpr auto AddBoosterReason = "Advertising";
inline constexpr auto ContainerResourcePath = "Features/Rewards/Containers/HintCountContainer";
inline constexpr auto PlusContainerResourcePath = "Features/Rewards/Containers/HintCountPlusContainer";
inline constexpr auto PlusContainerVariant = "Plus";
inline constexpr int MaxDebugAmount = 250;
} // namespace BoosterConstants

/// The names that tell one booster from another.
struct BoosterNames {
    /// Its reward type.
    const char* CurrencyName;
    const char* RemoteConfigKey;
    const char* UsedReason;
    const char* IconResourcePath;
    const char* TrailResourcePath;
};

} // namespace Features::BoostersComponents
