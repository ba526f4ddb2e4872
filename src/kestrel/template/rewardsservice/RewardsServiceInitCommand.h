/*
 * Declares the start-up step that makes the rewards feature's interfaces resolvable.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::RewardsService {

class RewardsServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Kestrel::Template::Features::RewardsService
