/*
 * Declares the start-up step that binds the gold chest's classes and builds its service.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GoldDominoesChest {

class GoldDominoesChestInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::GoldDominoesChest
