/*
 * Declares the command that binds the bot's service and registers its screen for navigation.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MapBot {

class MapBotInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MapBot
