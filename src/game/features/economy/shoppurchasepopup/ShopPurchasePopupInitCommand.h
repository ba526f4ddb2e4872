/*
 * Start-up command of the purchase popup, with separate steps for bindings, the popup layer and
 * reward resources.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::ShopPurchasePopup {

class ShopPurchasePopupInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::ShopPurchasePopup
