/*
 * Declares the startup step that registers the default container; it binds nothing of its own.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::DefaultCurrencyContainer {

class DefaultCurrencyContainerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    Task<> InitSystems() override;
};

} // namespace Features::DefaultCurrencyContainer
