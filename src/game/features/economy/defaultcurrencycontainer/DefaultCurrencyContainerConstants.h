/*
 * Holds the resource path that the init command registers as the default reward container.
 */
#pragma once

namespace Features::DefaultCurrencyContainer::DefaultCurrencyContainerConstants {

inline constexpr auto ContainerResourcePath = "Features/Rewards/Containers/DefaultRewardContainer";

} // namespace Features::DefaultCurrencyContainer::DefaultCurrencyContainerConstants
