/*
 * Sets up the advertising that belongs to the shop popup. BindDependencies ties the service
 * interface to its implementation and its saved storage. InitSystems creates the system that
 * listens for failed displays; that system takes the service by its interface, so the bindings
 * must be in place first.
 */
#include "game/features/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingInitCommand.h"

#include "game/features/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::ShopPopupRelatedAdvertising {

namespace {

using namespace Kestrel::Platform::PopupManager;

/// Tells the player when an advertisement that was to pay failed to show.
class ShopPopupRelatedAdvertisingSystem final : public Owner {
public:
    ShopPopupRelatedAdvertisingSystem(IShopPopupRelatedAdvertisingService& service, IPopupManager& popups)
    {
        // The lambda holds a reference to the popup manager, which must live as long as the
        // subscription.
        service.PlaceDisplayFailed.Subscribe(
            this, [&popups] { popups.ShowPopup("ShopPopup/NoAds", ShowParams::Silent(PopupLayers::System)); });
    }
};

} // namespace

void ShopPopupRelatedAdvertisingInitCommand::BindDependencies()
{
    BindUserModel<ShopPopupRelatedAdvertisingService, ShopPopupRelatedAdvertisingServiceStorage>();
    Bind<IShopPopupRelatedAdvertisingService>().To<ShopPopupRelatedAdvertisingService>();
}

Task<> ShopPopupRelatedAdvertisingInitCommand::InitSystems()
{
    Create<ShopPopupRelatedAdvertisingSystem>();
    return {};
}

} // namespace Features::ShopPopupRelatedAdvertising
