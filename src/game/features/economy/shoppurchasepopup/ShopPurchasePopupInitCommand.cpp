/*
 * Prepares the purchase popup at start-up: it declares the signals that drive it, binds its
 * system, adds its layer and registers what the view needs to draw rewards. The view later looks
 * up icons by reward type and containers by type and variant, so the keys registered here must be
 * the ones it asks for.
 */
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupInitCommand.h"

#include "engine/core/SignalBus.h"
#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupConstants.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSystem.h"
#include "game/features/progress/lives/LivesConstants.h"
#include "kestrel/template/permanentnoads/IPermanentNoAdsService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::ShopPurchasePopup {

using namespace ShopPurchasePopupConstants;
using namespace ShopPurchasePopupSignals;

namespace {

/// Whoever fires it may have declared it first.
template <class Signal>
void DeclareUnlessDeclared(SignalBus& signalBus)
{
    if (!signalBus.IsSignalDeclared<Signal>())
        signalBus.DeclareSignal<Signal>();
}

} // namespace

void ShopPurchasePopupInitCommand::BindDependencies()
{
    // The signal bus is resolved while bindings are still being made, so it has to be bound before
    // this command runs.
    auto& signalBus = Resolve<SignalBus>();
    DeclareUnlessDeclared<PurchaseStartedSignal>(signalBus);
    DeclareUnlessDeclared<PurchaseSuccessSignal>(signalBus);
    DeclareUnlessDeclared<PurchaseFailSignal>(signalBus);
    DeclareUnlessDeclared<ShopPurchasePopupClosedSignal>(signalBus);
    Bind<IShopPurchasePopupSystem>().To<ShopPurchasePopupSystem>();
}

Task<> ShopPurchasePopupInitCommand::InitServices()
{
    Resolve<Kestrel::Platform::PopupManager::IPopupManager>().AddLayer(ShopPurchaseLayer, ShopPurchaseLayerPriority);
    return {};
}

Task<> ShopPurchasePopupInitCommand::InitSystems()
{
    auto& rewards = Resolve<IRewardsSystem>();
    rewards[RewardSystemResourceType::Icon].RegisterResource(
        Kestrel::Template::Features::PermanentNoAds::PermanentNoAdsConstants::PermanentNoAdsRewardName,
        PermanentNoAdsIcon);

    // Only coins and infinity lives get a container registered for this variant; for other rewards
    // the view passes BoosterContainer directly instead of looking one up.
    auto& containers = rewards[RewardSystemResourceType::Container];
    containers.RegisterResource(
        CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName, CoinsContainer, RewardViewVariant);
    containers.RegisterResource(Lives::LivesConstants::InfinityLivesCurrencyName, LivesContainer, RewardViewVariant);
    return {};
}

} // namespace Features::ShopPurchasePopup
