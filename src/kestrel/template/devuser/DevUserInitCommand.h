/*
 * Declares the developer feature's start-up step, whose InitSystems resolves what BindDependencies
 * has bound.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::DevUser {

class DevUserInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Kestrel::Template::Features::DevUser
