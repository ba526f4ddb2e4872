/*
 * Declares the start-up step that binds the shop popup's interfaces and registers its reward view.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::ShopPopup {

class ShopPopupInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Features::ShopPopup
