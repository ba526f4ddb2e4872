/*
 * Supplies the shop popup's remote settings from the config service.
 */
#pragma once

#include "game/features/economy/shoppopup/IShopPopupService.h"
#include "game/features/economy/shoppopup/ShopPopupConstants.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::ShopPopup {

class ShopPopupService final : public IShopPopupService {
public:
    explicit ShopPopupService(Kestrel::Template::Configs::IConfigService& config) : m_Config(config) {}

    ShopPopupRemoteConfig GetConfig() const override
    {
        // Asked of the config service on each call and not kept here, so a caller that stores the
        // result keeps the settings of that moment.
        return m_Config.GetDataOrDefault<ShopPopupRemoteConfig>(ShopPopupConstants::RemoteConfigKey);
    }

private:
    Kestrel::Template::Configs::IConfigService& m_Config;
};

} // namespace Features::ShopPopup
