/*
 * Declares the command that sets up the lobby's service and its navigation entry.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Lobby {

class LobbyInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::Lobby
