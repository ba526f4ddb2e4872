/*
 * Ties the shop popup's service and system interfaces to their implementations, and registers the
 * view resource for the infinite lives currency with the rewards system.
 */
#include "game/features/economy/shoppopup/ShopPopupInitCommand.h"

#include "game/features/economy/shoppopup/ShopPopupService.h"
#include "game/features/economy/shoppopup/ShopPopupSystem.h"
#include "game/features/progress/lives/LivesConstants.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::ShopPopup {

void ShopPopupInitCommand::BindDependencies()
{
    Bind<IShopPopupService>().To<ShopPopupService>();
    Bind<IShopPopupSystem>().To<ShopPopupSystem>();
}

Task<> ShopPopupInitCommand::InitSystems()
{
    // The registration is complete when this method returns, as nothing here has to be awaited.
    Resolve<IRewardsSystem>()[RewardSystemResourceType::Container].RegisterResource(
        Lives::LivesConstants::InfinityLivesCurrencyName, ShopPopupConstants::RewardViewInfinityLivesResourcePath,
        ShopPopupConstants::RewardViewVariant);
    return {};
}

} // namespace Features::ShopPopup
