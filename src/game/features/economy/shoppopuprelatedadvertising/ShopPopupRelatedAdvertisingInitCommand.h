/*
 * Declares the start-up command that binds the related advertising service and starts its failure
 * popup.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::ShopPopupRelatedAdvertising {

class ShopPopupRelatedAdvertisingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Features::ShopPopupRelatedAdvertising
