/*
 * Binds the advertising service with its saved model, then starts a small system that reacts to
 * failed advertisements. The bindings come from BindDependencies, and InitSystems relies on them
 * when it creates the system, whose constructor takes the service.
 */
#include "game/features/economy/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingInitCommand.h"

#include "game/features/economy/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::ShopPopupRelatedAdvertising {

namespace {

using namespace Kestrel::Platform::PopupManager;

class ShopPopupRelatedAdvertisingSystem final : public IShopPopupRelatedAdvertisingSystem, public Owner {
public:
    ShopPopupRelatedAdvertisingSystem(IShopPopupRelatedAdvertisingService& service, IPopupManager& popups)
        : m_Service(service), m_Popups(popups)
    {
    }

    void Init() override
    {
        // The handler ignores the place it is given, so a failure at whichever place the service
        // reports brings up the same popup.
        m_Service.PlaceDisplayFailed.Subscribe(this, [this] {
            m_Popups.ShowPopup(
                ShopPopupRelatedAdvertisingConstants::NoAdsPopup, ShowParams::Silent(PopupLayers::System));
        });
    }

private:
    IShopPopupRelatedAdvertisingService& m_Service;
    IPopupManager& m_Popups;
};

} // namespace

void ShopPopupRelatedAdvertisingInitCommand::BindDependencies()
{
    BindUserModel<ShopPopupRelatedAdvertisingService, ShopPopupRelatedAdvertisingServiceStorage>();
    Bind<IShopPopupRelatedAdvertisingService>().To<ShopPopupRelatedAdvertisingService>();
}

Task<> ShopPopupRelatedAdvertisingInitCommand::InitSystems()
{
    Create<ShopPopupRelatedAdvertisingSystem>().Init();
    // Nothing here has to be waited for, as Init only subscribes.
    return {};
}

} // namespace Features::ShopPopupRelatedAdvertising
